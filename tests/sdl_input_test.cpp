// Window events as the engine's input: mouse and fingers as one pointer in
// canvas points (also on high-density screens and with letterbox bars), the
// back key, and pause and resume; and a click in a window reaching the button
// drawn under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_input.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::InputBatch;
using engine::PointerEvent;
using platform::EventTranslator;
using platform::WindowGeometry;
using Kind = PointerEvent::Kind;

// A high-density portrait window: 540 × 960 window units, twice as many pixels.
const WindowGeometry kRetina = WindowGeometry::of({540, 960}, {1080, 1920});
// A landscape window: the canvas in the middle, bars at the sides.
const WindowGeometry kLandscape = WindowGeometry::of({1920, 1080}, {1920, 1080});

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code, e.key.repeat = repeat, e.key.keysym.mod = mod;
    return e;
}

SDL_Event window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

InputBatch translate(EventTranslator& t, const std::vector<SDL_Event>& events, const WindowGeometry& at = kRetina) {
    InputBatch batch;
    for (const SDL_Event& e : events) t.translate(e, at, batch);
    return batch;
}

TEST(SdlInput, MouseAndFingersLandOnCanvasPoints) {
    struct Case {
        const char* what;
        SDL_Event event;
        WindowGeometry at;
        float x, y;
    };
    const Case cases[] = {
        {"mouse on a high-density screen: window units are half pixels", mouse(SDL_MOUSEBUTTONDOWN, 270, 480), kRetina,
         540, 960},
        {"mouse in the corner", mouse(SDL_MOUSEBUTTONDOWN, 0, 0), kRetina, 0, 0},
        {"mouse in a landscape window", mouse(SDL_MOUSEBUTTONDOWN, 960, 540), kLandscape, 540, 960},
        {"finger: SDL gives the window fraction", finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), kRetina, 270, 1440},
        {"finger in the left bar is left of the canvas", finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f), kLandscape,
         (192 - 656.25f) / 0.5625f, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventTranslator t;
        InputBatch batch = translate(t, {c.event}, c.at);
        ASSERT_EQ(batch.pointers.size(), 1u);
        EXPECT_EQ(batch.pointers[0].kind, Kind::Down);
        EXPECT_NEAR(batch.pointers[0].point.x, c.x, 0.01);
        EXPECT_NEAR(batch.pointers[0].point.y, c.y, 0.01);
    }
}

TEST(SdlInput, OnePointerAtATime) {
    EventTranslator t;
    InputBatch batch = translate(t, {
                                        mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // a touch's echo
                                        finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
                                        finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),  // a second finger
                                        finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f),
                                        mouse(SDL_MOUSEBUTTONDOWN, 10, 10),  // the mouse while a finger is down
                                        finger(SDL_FINGERMOTION, 1, 0.5f, 0.6f),
                                        finger(SDL_FINGERUP, 2, 0.2f, 0.2f),
                                        finger(SDL_FINGERUP, 1, 0.5f, 0.6f),
                                        mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                                        mouse(SDL_MOUSEMOTION, 20, 20),  // moving with no button down
                                        mouse(SDL_MOUSEBUTTONDOWN, 100, 100),
                                        mouse(SDL_MOUSEMOTION, 110, 100),
                                        mouse(SDL_MOUSEBUTTONUP, 110, 100),
                                    });
    std::vector<Kind> kinds;
    for (const PointerEvent& p : batch.pointers) kinds.push_back(p.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Down, Kind::Move, Kind::Up, Kind::Down, Kind::Move, Kind::Up}));
    EXPECT_NEAR(batch.pointers[1].point.y, 1152, 0.01);  // the first finger's move, not the second's
    EXPECT_NEAR(batch.pointers[5].point.x, 220, 0.01);
}

TEST(SdlInput, KeysAndQuit) {
    EventTranslator t;
    EXPECT_TRUE(translate(t, {key(SDLK_ESCAPE)}).backKey);
    EXPECT_TRUE(translate(t, {key(SDLK_AC_BACK)}).backKey);
    EXPECT_FALSE(translate(t, {key(SDLK_ESCAPE, 1)}).backKey);  // held down: once is enough
    EXPECT_FALSE(translate(t, {key(SDLK_a)}).backKey);
    EXPECT_TRUE(translate(t, {plain(SDL_QUIT)}).quitRequested);

    InputBatch batch;
    EXPECT_EQ(t.translate(key(SDLK_F11), kRetina, batch), EventTranslator::Request::ToggleFullScreen);
    EXPECT_EQ(t.translate(key(SDLK_RETURN, 0, KMOD_LALT), kRetina, batch), EventTranslator::Request::ToggleFullScreen);
    EXPECT_EQ(t.translate(key(SDLK_RETURN), kRetina, batch), EventTranslator::Request::None);
}

TEST(SdlInput, PauseAndResumeFollowWhetherTheAppCanBeSeenAndUsed) {
    struct Step {
        std::vector<SDL_Event> events;
        bool paused, resumed;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"minimised and restored",
         {{{window(SDL_WINDOWEVENT_MINIMIZED)}, true, false}, {{window(SDL_WINDOWEVENT_RESTORED)}, false, true}}},
        {"focus lost and found", {{{window(SDL_WINDOWEVENT_FOCUS_LOST)}, true, false},
                                  {{window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, true}}},
        {"a phone's background", {{{plain(SDL_APP_WILLENTERBACKGROUND)}, true, false},
                                  {{plain(SDL_APP_DIDENTERFOREGROUND)}, false, true}}},
        {"minimising also takes the focus: one pause; back only once both return",
         {{{window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_LOST)}, true, false},
          {{window(SDL_WINDOWEVENT_RESTORED)}, false, false},
          {{window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, true}}},
        {"away and back within one frame: both, in that order",
         {{{window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)}, true, true}}},
        {"back and away again within one frame: still away",
         {{{window(SDL_WINDOWEVENT_FOCUS_LOST)}, true, false},
          {{window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST)}, false, false}}},
        {"gaining focus it never lost changes nothing", {{{window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventTranslator t;
        for (const Step& s : c.steps) {
            InputBatch batch = translate(t, s.events);
            EXPECT_EQ(batch.paused, s.paused);
            EXPECT_EQ(batch.resumed, s.resumed);
        }
    }
}

// A button drawn at the canvas centre, in a landscape window with bars.
class SdlHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene("s", nlohmann::json::array({enginetest::probed(
                             "Btn", "B", {{"size", {200, 100}}, {"button", {{"onClick", {"Probe.Click"}}}}})}));
        world.load("s");
    }
    // Feeds the window's events to the engine for one frame; true when the button fired.
    bool clicked(const std::vector<SDL_Event>& events) {
        enginetest::events().clear();
        for (const PointerEvent& p : translate(translator, events, kLandscape).pointers) world.engine().queuePointer(p);
        world.frames();
        const auto& log = enginetest::events();
        return std::find(log.begin(), log.end(), "B.click") != log.end();
    }
    enginetest::World world;
    EventTranslator translator;
};

TEST_F(SdlHitTest, AClickReachesTheButtonDrawnUnderIt) {
    // The button spans canvas x 440..640, y 910..1010: pixels 903.75..1016.25 across, 511.9..568.1 down.
    EXPECT_TRUE(clicked({mouse(SDL_MOUSEBUTTONDOWN, 960, 540), mouse(SDL_MOUSEBUTTONUP, 960, 540)}));
    EXPECT_TRUE(clicked({mouse(SDL_MOUSEBUTTONDOWN, 906, 514), mouse(SDL_MOUSEBUTTONUP, 1014, 566)}));
    EXPECT_FALSE(clicked({mouse(SDL_MOUSEBUTTONDOWN, 900, 540), mouse(SDL_MOUSEBUTTONUP, 900, 540)}));
    EXPECT_FALSE(clicked({mouse(SDL_MOUSEBUTTONDOWN, 960, 570), mouse(SDL_MOUSEBUTTONUP, 960, 570)}));
    // In the bar beside the canvas, level with the button.
    EXPECT_FALSE(clicked({mouse(SDL_MOUSEBUTTONDOWN, 300, 540), mouse(SDL_MOUSEBUTTONUP, 300, 540)}));
    EXPECT_TRUE(clicked({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}));
}

TEST_F(SdlHitTest, LeavingTheAppWithAFingerDownIsNoClick) {
    EXPECT_FALSE(clicked({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)}));
    EXPECT_TRUE(world.engine().find("Btn")->button->pressed);
    EXPECT_FALSE(clicked({window(SDL_WINDOWEVENT_MINIMIZED), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}));
    EXPECT_FALSE(world.engine().find("Btn")->button->pressed);
}

}  // namespace
