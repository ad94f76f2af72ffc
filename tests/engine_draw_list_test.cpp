// The frame's draw list: what each element puts in it, in draw order, which
// items take touches, the open drop-down and the GUI pass above all, the
// digest that tells an unchanged frame, and the list kept between frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/script_player.h"
#include "engine/draw_list.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::DrawItem;
using enginetest::World;
using nlohmann::json;
using Kind = DrawItem::Kind;

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Picture: return "Picture";
    case Kind::Text: return "Text";
    case Kind::Fill: return "Fill";
    case Kind::Outline: return "Outline";
    case Kind::Disc: return "Disc";
    case Kind::Triangle: return "Triangle";
    case Kind::Clip: return "Clip";
    case Kind::Unclip: return "Unclip";
    case Kind::Gui: return "Gui";
    case Kind::Area: return "Area";
    }
    return "?";
}

// "Name:Kind" per item, "*" marking those that take touches.
std::string describe(engine::Engine& e, bool names = true) {
    std::string out;
    for (const DrawItem& d : e.drawList().items) {
        const engine::GameObject* o = e.findById(d.object);
        if (!out.empty()) out += ' ';
        if (names) out += (o ? o->name() : std::string("-")) + ":";
        out += kindName(d.kind);
        if (d.has(DrawItem::kTouch)) out += '*';
    }
    return out;
}

const DrawItem* firstOf(engine::Engine& e, Kind kind) {
    for (const DrawItem& d : e.drawList().items)
        if (d.kind == kind) return &d;
    return nullptr;
}

TEST(EngineDrawList, OneObjectsItemsFollowItsElements) {
    struct Case {
        const char* what;
        json object;  // one object of 200 × 100 at the canvas centre, plus these keys
        const char* items;
    };
    const json options = json::array({{{"text", "a"}}, {{"text", "b"}}});
    const Case cases[] = {
        {"a picture", {{"image", {{"picture", "p"}}}}, "Picture*"},
        {"an image without a picture is a panel", {{"image", json::object()}}, "Fill*"},
        {"a picture that blocks no touches", {{"image", {{"picture", "p"}, {"raycast", false}}}}, "Picture"},
        {"a hidden picture", {{"image", {{"picture", "p"}, {"drawn", false}}}}, ""},
        {"a clear cover draws nothing and still blocks", {{"image", {{"color", "#00000000"}}}}, "Area*"},
        {"a button without a picture", {{"button", json::object()}}, "Area*"},
        {"a button whose picture is hidden", {{"button", json::object()}, {"image", {{"drawn", false}}}}, ""},
        {"a button with a picture and a label",
         {{"button", json::object()}, {"image", {{"picture", "p"}}}, {"text", {{"text", "Go"}}}},
         "Picture* Text"},
        {"an empty text", {{"text", {{"text", ""}}}}, ""},
        {"a clear text", {{"text", {{"text", "Hi"}, {"color", "#00000000"}}}}, ""},
        {"a slider part way", {{"slider", {{"value", 0.5}}}}, "Area* Fill Fill Disc Disc"},
        {"a slider at its minimum has no filled track", {{"slider", {{"value", 0}}}}, "Area* Fill Disc Disc"},
        {"a drop-down shows its choice", {{"dropdown", {{"options", options}}}, {"text", {{"text", "x"}}}},
         "Area* Triangle Text Text"},
        {"unless a caption object shows it",
         {{"dropdown", {{"options", options}, {"caption", "Self"}}}, {"text", {{"text", "x"}}}},
         "Area* Triangle Text"},
        {"off the canvas", {{"pos", {700, 0}}, {"image", {{"picture", "p"}}}}, ""},
        {"turned, its corner reaches onto the canvas",
         {{"pos", {650, 0}}, {"size", {200, 200}}, {"rot", 45}, {"image", {{"picture", "p"}}}},
         "Picture*"},
        {"inactive", {{"active", false}, {"image", {{"picture", "p"}}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json o = {{"name", "Self"}, {"size", {200, 100}}};
        o.update(c.object);
        World w;
        w.scene("s", json::array({o}));
        w.load("s");
        w.frames();
        EXPECT_EQ(describe(w.engine(), false), c.items);
    }
}

TEST(EngineDrawList, ItemsComeInDrawOrderFromWhatReachesTheCanvas) {
    World w;
    w.scene("s", json::array({
                     {{"name", "Back"}, {"size", {1080, 1920}}, {"image", {{"color", "#336699"}}}},
                     // The view strip lies off the canvas; its second view is in sight.
                     {{"name", "Strip"},
                      {"pos", {-2500, 0}},
                      {"size", {1080, 1920}},
                      {"children",
                       {{{"name", "Far"}, {"size", {1080, 1920}}, {"image", {{"picture", "room/v001"}}}},
                        {{"name", "View"},
                         {"pos", {2500, 0}},
                         {"size", {1080, 1920}},
                         {"image", {{"picture", "room/v002"}}},
                         {"children", {{{"name", "Spot"}, {"size", {100, 100}}, {"button", json::object()}}}}}}}},
                     // Layers first: the advert is written before the label but lies above it.
                     {{"name", "Advert"}, {"layer", 1}, {"pos", {0, 900}}, {"size", {1080, 120}},
                      {"image", {{"picture", "ads/banner"}}}},
                     {{"name", "Label"}, {"pos", {0, 300}}, {"size", {400, 80}}, {"text", {{"text", "Hello"}}}},
                 }));
    w.load("s");
    engine::Engine& e = w.engine();
    w.frames();
    EXPECT_EQ(describe(e), "Back:Fill* View:Picture* Spot:Area* Label:Text Advert:Picture*");
    const DrawItem& view = e.drawList().items[1];
    EXPECT_EQ(view.text, "room/v002");
    EXPECT_FLOAT_EQ(view.rect.x, 0);
    EXPECT_FLOAT_EQ(view.rect.w, 1080);
    // Texts are the object's own, not copies.
    const DrawItem* label = firstOf(e, Kind::Text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text.data(), e.find("Label")->text->text.data());
    EXPECT_TRUE(label->has(DrawItem::kWrap));
}

TEST(EngineDrawList, APressedControlLooksPressed) {
    World w;
    w.scene("s", json::array({
                     {{"name", "Pic"}, {"pos", {-300, 0}}, {"size", {200, 200}}, {"button", json::object()},
                      {"image", {{"picture", "p"}, {"color", "#ffffff"}}}},
                     {{"name", "Spot"}, {"pos", {0, 0}}, {"size", {200, 200}}, {"button", json::object()}},
                     {{"name", "Off"}, {"pos", {300, 0}}, {"size", {200, 200}},
                      {"button", {{"interactable", false}}}, {"image", {{"picture", "p"}}}},
                 }));
    w.load("s");
    engine::Engine& e = w.engine();
    auto press = [&](float x) {
        e.queuePointer({engine::PointerEvent::Kind::Down, {x, 960}});
        w.frames();
    };
    press(240);
    const DrawItem* pic = firstOf(e, Kind::Picture);
    ASSERT_NE(pic, nullptr);
    EXPECT_FLOAT_EQ(pic->color.r, 0.75f);
    EXPECT_FLOAT_EQ(pic->size, 0.75f);
    EXPECT_TRUE(pic->has(DrawItem::kWhiteImage));  // a missing picture shows its name's colour, shaded alike

    e.queuePointer({engine::PointerEvent::Kind::Up, {0, 0}});
    press(540);
    EXPECT_EQ(describe(e), "Pic:Picture* Spot:Fill* Off:Picture*");
    EXPECT_FLOAT_EQ(e.drawList().items[1].color.a, 0.18f);

    e.queuePointer({engine::PointerEvent::Kind::Up, {0, 0}});
    press(840);  // not interactable: it covers, but does not answer
    EXPECT_FLOAT_EQ(e.drawList().items.back().color.r, 1);
}

TEST(EngineDrawList, AnOpenListLiesAboveTheSceneAndTheGuiPassAboveAll) {
    World w;
    json options = json::array();
    for (int i = 0; i < 40; ++i) options.push_back({{"text", std::to_string(i)}});
    w.scene("s", json::array({{{"name", "List"}, {"pos", {0, -800}}, {"size", {600, 100}},
                               {"dropdown", {{"options", options}, {"value", 3}}}},
                              {{"name", "Later"}, {"pos", {0, 200}}, {"size", {100, 100}}, {"button", json::object()}}}));
    w.load("s");
    engine::Engine& e = w.engine();
    w.frames();
    EXPECT_EQ(e.drawList().openDropdown, 0u);
    w.tap(540, 160);
    ASSERT_TRUE(e.find("List")->dropdown->open);
    const auto& items = e.drawList().items;
    EXPECT_EQ(e.drawList().openDropdown, e.find("List")->id());

    // After the later root: the list, cut to its rect, a row per visible option around the chosen one.
    size_t later = 0, clip = 0, unclip = 0;
    std::vector<std::string> rows;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].object == e.find("Later")->id()) later = i;
        if (items[i].kind == Kind::Clip) clip = i;
        if (items[i].kind == Kind::Unclip) unclip = i;
        if (clip && !unclip && items[i].kind == Kind::Text) rows.emplace_back(items[i].text);
    }
    EXPECT_LT(later, clip);
    EXPECT_LT(clip, unclip);
    // Shown from the choice (row 3) at the top, seven rows and a part row below.
    EXPECT_EQ(rows, (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(items.back().kind, Kind::Outline);

    // The GUI pass's textures come last, in screen pixels.
    engine::Texture black(2, 2);
    e.guiDrawTexture({0, 0, 1080, 1920}, black, {0, 0, 0, 0.5f});
    const engine::DrawList& now = e.rebuildDrawList();
    EXPECT_EQ(now.items.back().kind, Kind::Gui);
    EXPECT_EQ(now.items.back().texture, &black);
}

TEST(EngineDrawList, TheDigestChangesExactlyWhenTheLookDoes) {
    World w;
    w.scene("s", json::array({
                     {{"name", "Dial"}, {"size", {200, 100}}, {"text", {{"text", "1"}}}},
                     {{"name", "Away"}, {"pos", {3000, 0}}, {"size", {200, 100}}, {"image", {{"picture", "p"}}}},
                     {{"name", "Pic"}, {"pos", {0, 400}}, {"size", {200, 100}}, {"image", {{"picture", "p"}}}},
                 }));
    w.load("s");
    engine::Engine& e = w.engine();
    w.frames();
    const uint64_t first = e.drawList().digest;
    w.frames();
    EXPECT_EQ(e.drawList().digest, first) << "an idle frame";

    struct Case {
        const char* what;
        std::function<void()> change, undo;
        bool seen;
    };
    engine::GameObject& dial = *e.find("Dial");
    engine::GameObject& away = *e.find("Away");
    engine::GameObject& pic = *e.find("Pic");
    const Case cases[] = {
        {"a text of the same length", [&] { dial.setText("2"); }, [&] { dial.setText("1"); }, true},
        {"a picture's name", [&] { pic.setPicture("q"); }, [&] { pic.setPicture("p"); }, true},
        {"a tint", [&] { pic.setImageColor({1, 1, 1, 0.5f}); }, [&] { pic.setImageColor({1, 1, 1, 1}); }, true},
        {"half a point of movement", [&] { pic.setLocalPosition({0.5f, 400, 0}); },
         [&] { pic.setLocalPosition({0, 400, 0}); }, true},
        {"a turn", [&] { pic.setRotation(10); }, [&] { pic.setRotation(0); }, true},
        {"hidden", [&] { pic.setActive(false); }, [&] { pic.setActive(true); }, true},
        {"an object off the canvas moves", [&] { away.setLocalPosition({3100, 0, 0}); },
         [&] { away.setLocalPosition({3000, 0, 0}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        w.frames();
        EXPECT_EQ(e.drawList().digest != first, c.seen);
        c.undo();
        w.frames();
        EXPECT_EQ(e.drawList().digest, first);
    }
}

TEST(EngineDrawList, TouchesReadTheSceneAsItIsNow) {
    World w;
    w.scene("s", json::array({
                     {{"name", "Under"}, {"size", {400, 400}}, {"button", json::object()}},
                     {{"name", "Over"}, {"size", {400, 400}}, {"button", json::object()}},
                     // Turned, it still takes touches in its upright rect, as it always has.
                     {{"name", "Turned"}, {"pos", {0, 600}}, {"size", {400, 100}}, {"rot", 45},
                      {"button", json::object()}},
                 }));
    w.load("s");
    engine::Engine& e = w.engine();
    w.frames();
    EXPECT_EQ(e.hitTest({540, 960})->name(), "Over");
    // Changed between frames, as a script's call would: the touch sees it at once.
    e.find("Over")->setActive(false);
    EXPECT_EQ(e.hitTest({540, 960})->name(), "Under");
    e.find("Under")->setLocalPosition({1000, 0, 0});
    EXPECT_EQ(e.hitTest({540, 960}), nullptr);
    ASSERT_NE(e.hitTest({540 + 190, 960 + 600 + 45}), nullptr);
    EXPECT_EQ(e.hitTest({540 + 190, 960 + 600 + 45})->name(), "Turned");
    EXPECT_EQ(e.hitTest({540, 960 + 600 + 60}), nullptr);
}

TEST(EngineDrawList, IsMadeAgainOnlyWhenWhatItShowsChanged) {
    World w;
    w.scene("s", json::array({
                     {{"name", "Pic"}, {"size", {200, 100}}, {"image", {{"picture", "p"}}}},
                     {{"name", "Box"}, {"active", false}, {"children", {{{"name", "Inner"}, {"size", {50, 50}},
                                                                          {"text", {{"text", "in"}}}}}}},
                 }));
    w.load("s");
    engine::Engine& e = w.engine();
    w.frames();
    engine::GameObject& pic = *e.find("Pic");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool made;
    };
    const Case cases[] = {
        {"an idle frame", [] {}, false},
        {"shown as it is", [&] { pic.setActive(true); }, false},
        {"its own picture again", [&] { pic.setPicture("p"); }, false},
        {"put where it is", [&] { pic.setLocalPosition(pic.localPosition); }, false},
        {"a text on an object without one", [&] { pic.setText("x"); }, false},
        {"moved", [&] { pic.setLocalPosition({10, 0, 0}); }, true},
        {"its parent shown", [&] { e.find("Box")->setActive(true); }, true},
        {"the screen turned", [&] { w.platform().setScreenSize({1920, 1080}); }, true},
        {"destroyed", [&] { e.destroy(pic); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = e.drawListsMade();
        c.change();
        w.frames();
        EXPECT_EQ(e.drawListsMade() - before, c.made ? 1u : 0u);
    }
    // What the last changes brought, in the kept list.
    EXPECT_EQ(describe(e), "Inner:Text");
}

TEST(EngineDrawList, ASubtreeOffTheCanvasIsPassedOverUntilSomeOfItReachesIt) {
    World w;
    const json picture = {{"picture", "p"}};
    w.scene("s", json::array({{{"name", "Far"}, {"pos", {5000, 0}}, {"size", {100, 100}},
                               {"children", {{{"name", "Kid"}, {"size", {100, 100}}, {"image", picture}},
                                             {{"name", "Deep"},
                                              {"children", {{{"name", "Grand"}, {"size", {100, 100}},
                                                             {"image", picture}}}}}}}}}));
    w.load("s");
    engine::Engine& e = w.engine();
    engine::GameObject& kid = *e.find("Kid");
    engine::GameObject& grand = *e.find("Grand");
    struct Case {
        const char* what;
        std::function<void()> change, undo;
        const char* items;
    };
    const Case cases[] = {
        {"none of it in sight", [] {}, [] {}, ""},
        {"a child moved into sight", [&] { kid.setLocalPosition({-5000, 0, 0}); },
         [&] { kid.setLocalPosition({}); }, "Kid:Picture*"},
        {"a child grown into sight", [&] { kid.setSize({10000, 100}); }, [&] { kid.setSize({100, 100}); },
         "Kid:Picture*"},
        {"a long child turned until its end reaches it",
         [&] { kid.setSize({100, 9000}), kid.setRotation(45); },
         [&] { kid.setRotation(0), kid.setSize({100, 100}); }, "Kid:Picture*"},
        {"a grandchild moved into sight", [&] { grand.setLocalPosition({-5000, 0, 0}); },
         [&] { grand.setLocalPosition({}); }, "Grand:Picture*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        w.frames();
        EXPECT_EQ(describe(e), c.items);
        c.undo();
        w.frames();
        EXPECT_EQ(describe(e), "");
    }
}

TEST(EngineDrawList, AChangePastTheSettersIsCaughtWhenChecked) {
    World w;  // checked, as every test's engine is
    w.scene("s", json::array({{{"name", "Pic"}, {"size", {200, 100}}, {"image", {{"picture", "p"}}}}}));
    w.load("s");
    w.frames();
    engine::GameObject& pic = *w.engine().find("Pic");
    // What the setters would have told the engine.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* said;
    } cases[] = {
        {"a picture's colour", [&] { const_cast<engine::Image&>(*pic.image).color.a = 0.5f; },
         "item 0 of 1 (Pic) differs"},
        {"a picture's name", [&] { const_cast<engine::Image&>(*pic.image).picture = "q"; },
         "a picture's name or a text changed in place"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        try {
            w.frames();
            ADD_FAILURE() << "the stale list was not seen";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
        pic.edit<engine::Image>([](engine::Image&) {});  // told at last
        w.frames();
    }
}

// Every scripted-player script (the walkthrough among them) with the kept list
// held against the tree's at every frame and touch: a setter that a game
// component bypasses, or a change of shape the records miss, fails here.
TEST(EngineDrawList, EveryScriptKeepsTheListTheTreeMakes) {
    const std::filesystem::path folder = std::filesystem::path(ONEROOM_ASSET_ROOT).parent_path() / "tests" / "scripts";
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".script") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_TRUE(std::count(scripts.begin(), scripts.end(), folder / "walkthrough.script"));
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        platform::HeadlessPlatform platform({ONEROOM_ASSET_ROOT, true});
        std::unique_ptr<app::GameRun> run = app::createGame(platform, engine::makeMemoryPreferences());
        run->engine->setDrawListUpkeep(engine::DrawListUpkeep::Checked);
        std::ostringstream out, err;
        app::ScriptPlayer player(*run->engine, out);
        player.allowShotsUnder(folder);
        std::ifstream in(script);
        try {
            EXPECT_EQ(player.run(in, script.string(), err), 0) << err.str();
        } catch (const std::logic_error& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The room at rest: its per-frame components change nothing, so its frames make no list.
TEST(EngineDrawList, TheRoomAtRestMakesNoList) {
    platform::HeadlessPlatform platform({ONEROOM_ASSET_ROOT, true});
    std::unique_ptr<app::GameRun> run = app::createGame(platform, engine::makeMemoryPreferences());
    engine::Engine& e = *run->engine;
    ASSERT_TRUE(e.loadSceneNow("services") && e.loadSceneNow("room1"));
    for (int i = 0; i < 600; ++i) e.frame(1.0 / 60);  // past the opening windows' slides and the first advert
    const uint64_t before = e.drawListsMade();
    for (int i = 0; i < 60; ++i) e.frame(1.0 / 60);
    EXPECT_EQ(e.drawListsMade(), before);
}

}  // namespace
