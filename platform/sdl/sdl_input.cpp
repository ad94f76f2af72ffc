/*
 * Turns SDL events into the engine's input batch: pointer events in canvas coordinates, the back
 * key, quitting, and changes between paused and running. A single holder, mouse or finger, owns
 * the pointer from its press to its release, and presses from others are ignored meanwhile. Window
 * and app events go through setState, which also cancels a held press when the app pauses.
 * Full-screen switching is not put in the batch but returned as a request to the caller.
 */
#include "platform/sdl/sdl_input.h"

namespace platform {

using engine::PointerEvent;

namespace {
// Where a cancelled touch is lifted: on nothing, so no button fires.
constexpr engine::Vec2 kNowhere{-1e6f, -1e6f};
}  // namespace

EventTranslator::Request EventTranslator::translate(const SDL_Event& e, const WindowGeometry& at,
                                                    engine::InputBatch& into) {
    // Mouse coordinates are in window units; high-density screens have more pixels than units.
    auto mousePixel = [&](int x, int y) {
        // A window 800 units wide with 1600 pixels gives a scale of 2, so x = 100 becomes pixel
        // 200. A zero size falls back to 1 to avoid dividing by zero.
        float sx = at.windowUnits.x > 0 ? at.pixels.x / at.windowUnits.x : 1;
        float sy = at.windowUnits.y > 0 ? at.pixels.y / at.windowUnits.y : 1;
        return engine::Vec2{static_cast<float>(x) * sx, static_cast<float>(y) * sy};
    };
    // SDL gives finger positions as fractions of the window, so 0.5 across 1600 pixels is pixel
    // 800.
    auto fingerPixel = [&](const SDL_TouchFingerEvent& f) { return engine::Vec2{f.x * at.pixels.x, f.y * at.pixels.y}; };

    switch (e.type) {
    case SDL_QUIT: into.quitRequested = true; break;
    case SDL_APP_WILLENTERBACKGROUND: setState(backgrounded_, true, into); break;
    case SDL_APP_DIDENTERFOREGROUND: setState(backgrounded_, false, into); break;
    case SDL_WINDOWEVENT: windowEvent(e.window, into); break;
    case SDL_KEYDOWN:
        // A key held down acts once, so full screen does not flicker back and forth.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) into.backKey = true;
        if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
            return Request::ToggleFullScreen;
        break;
    // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || holder_ != Holder::None) break;
        holder_ = Holder::Mouse;
        pointer(PointerEvent::Kind::Down, mousePixel(e.button.x, e.button.y), at, into);
        break;
    case SDL_MOUSEMOTION:
        // Movement counts only while the left button holds the pointer; plain hovering produces no
        // events.
        if (e.motion.which == SDL_TOUCH_MOUSEID || holder_ != Holder::Mouse) break;
        pointer(PointerEvent::Kind::Move, mousePixel(e.motion.x, e.motion.y), at, into);
        break;
    case SDL_MOUSEBUTTONUP:
        // After a pause has cancelled the press, the real release finds no holder and is dropped,
        // so the engine gets one Up per Down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || holder_ != Holder::Mouse) break;
        holder_ = Holder::None;
        pointer(PointerEvent::Kind::Up, mousePixel(e.button.x, e.button.y), at, into);
        break;
    // One finger at a time: the engine follows a single pointer.
    case SDL_FINGERDOWN:
        if (holder_ != Holder::None) break;
        holder_ = Holder::Finger;
        // Later events must match this id. A second finger is ignored, and does not take over when
        // the first one lifts.
        finger_ = e.tfinger.fingerId;
        pointer(PointerEvent::Kind::Down, fingerPixel(e.tfinger), at, into);
        break;
    case SDL_FINGERMOTION:
        if (holder_ != Holder::Finger || e.tfinger.fingerId != finger_) break;
        pointer(PointerEvent::Kind::Move, fingerPixel(e.tfinger), at, into);
        break;
    case SDL_FINGERUP:
        if (holder_ != Holder::Finger || e.tfinger.fingerId != finger_) break;
        holder_ = Holder::None;
        pointer(PointerEvent::Kind::Up, fingerPixel(e.tfinger), at, into);
        break;
    default: break;
    }
    return Request::None;
}

void EventTranslator::pointer(PointerEvent::Kind kind, engine::Vec2 pixel, const WindowGeometry& at,
                              engine::InputBatch& into) {
    into.pointers.push_back({kind, at.box.toCanvas(pixel)});
}

void EventTranslator::windowEvent(const SDL_WindowEvent& w, engine::InputBatch& into) {
    switch (w.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setState(minimised_, true, into); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setState(minimised_, false, into); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setState(unfocused_, true, into); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setState(unfocused_, false, into); break;
    default: break;
    }
}

// Compares paused() before and after writing the flag, so only a change in the overall result
// reaches the batch. Repeating an event with the same value reports nothing.
void EventTranslator::setState(bool& which, bool value, engine::InputBatch& into) {
    bool before = paused();
    which = value;
    bool after = paused();
    if (!before && after) {
        // A finger still down when the app leaves is lifted on nothing: no click.
        if (holder_ != Holder::None) into.pointers.push_back({PointerEvent::Kind::Up, kNowhere});
        holder_ = Holder::None;
        // Back and gone again within one frame: the engine never saw it come back.
        if (into.resumed) {
            // For an app paused before this frame, a resume followed by a pause cancels out and
            // leaves neither flag set. If the pause also began in this frame, its flag stays set.
            into.resumed = false;
        } else {
            into.paused = true;
        }
    } else if (before && !after) {
        into.resumed = true;
    }
}

}  // namespace platform
