#pragma once
// SDL's events turned into the engine's input: mouse and the first finger as
// one pointer in canvas points, Escape and the Android back key as the back
// key, and the window's visibility as pause and resume.
#include <SDL2/SDL.h>

#include "engine/platform.h"
#include "engine/letterbox.h"

namespace platform {

// Where the window lies: its size in SDL's window units (mouse coordinates),
// its drawable size in pixels, and the canvas fitted into those pixels.
struct WindowGeometry {
    engine::Vec2 windowUnits;
    engine::Vec2 pixels;
    engine::Letterbox box;

    static WindowGeometry of(engine::Vec2 windowUnits, engine::Vec2 pixels) {
        return {windowUnits, pixels, engine::Letterbox::fit(pixels.x, pixels.y)};
    }
};

class EventTranslator {
public:
    enum class Request { None, ToggleFullScreen };

    // Adds what e means to into; some keys ask something of the window instead.
    Request translate(const SDL_Event& e, const WindowGeometry& at, engine::InputBatch& into);

    // Minimised, hidden or sent to the background: nothing is seen, frames may rest.
    bool unseen() const { return minimised_ || backgrounded_; }
    bool paused() const { return minimised_ || backgrounded_ || unfocused_; }

private:
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 pixel, const WindowGeometry& at,
                 engine::InputBatch& into);
    void windowEvent(const SDL_WindowEvent& w, engine::InputBatch& into);
    void setState(bool& which, bool value, engine::InputBatch& into);

    enum class Holder { None, Mouse, Finger };
    Holder holder_ = Holder::None;
    SDL_FingerID finger_ = 0;
    bool minimised_ = false, unfocused_ = false, backgrounded_ = false;
};

}  // namespace platform
