// Touches: hit testing on the draw list, front to back, and the button,
// slider and drop-down behaviour that follows from them.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui_layout.h"

namespace engine {
namespace {

float sliderValueAt(const GameObject& o, Vec2 p) {
    Rect r = o.canvasRect();
    float u = r.w > 0 ? std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f) : 0;
    return o.slider->min + u * (o.slider->max - o.slider->min);
}

}  // namespace

// A touch is rare: making the list again for it costs one walk, and it sees
// whatever ran since the frame was drawn (handlers, starts, script calls).
GameObject* Engine::hitTest(Vec2 point) const { return findById(touchList().touchedAt(point)); }

void Engine::dispatchInput(const InputBatch& input) {
    for (const PointerEvent& e : input.pointers) {
        switch (e.kind) {
        case PointerEvent::Kind::Down: pointerDown(e.point); break;
        case PointerEvent::Kind::Move: pointerMove(e.point); break;
        case PointerEvent::Kind::Up: pointerUp(e.point); break;
        }
    }
    if (dt_ <= 0) return;
    // While a finger drags a list, follow its speed; once it lets go, the list glides on and slows.
    if (GameObject* held = findById(inputState_.pressedId); held && held->dropdown && held->dropdown->open) {
        inputState_.followList(held->dropdown->scroll, dt_);
        return;
    }
    GameObject* flung = findById(inputState_.flungId);
    if (!flung || !flung->dropdown || !flung->dropdown->open || flung->destroying()) {
        inputState_.flungId = 0;
        return;
    }
    float wanted = inputState_.glideTo(flung->dropdown->scroll, dt_);
    flung->setDropdownScroll(clampDropdownScroll(*flung, wanted));
    inputState_.glided(wanted, flung->dropdown->scroll, dt_);
}

void Engine::pointerDown(Vec2 p) {
    inputState_.pressedId = inputState_.draggedSliderId = 0;
    // An open list lies over everything and takes every touch until it closes.
    const DrawList& list = touchList();
    if (GameObject* dd = findById(list.openDropdown)) {
        inputState_.grabList(dd->id(), p, dd->dropdown->scroll);
        return;
    }
    // The touch goes to the first control at or above the picture it landed on.
    GameObject* hit = findById(list.touchedAt(p));
    while (hit && !(hit->button || hit->slider || hit->dropdown)) hit = hit->parent();
    if (!hit) return;
    inputState_.pressedId = hit->id();
    if (hit->button && hit->button->interactable) hit->setPressed(true);
    if (hit->slider) {
        inputState_.draggedSliderId = hit->id();
        pointerMove(p);
    }
}

void Engine::pointerMove(Vec2 p) {
    if (GameObject* s = findById(inputState_.draggedSliderId); s && s->slider) {
        float v = sliderValueAt(*s, p);
        if (v != s->slider->value) {
            s->setSliderValue(v);
            fire(*s, s->slider->onValueChanged, v);
        }
        return;
    }
    if (GameObject* dd = findById(inputState_.pressedId); dd && dd->dropdown && dd->dropdown->open) {
        float dy = p.y - inputState_.dropdownGrab.y;
        if (std::fabs(dy) > kDragSlop) inputState_.dropdownDragged = true;
        if (inputState_.dropdownDragged)
            dd->setDropdownScroll(clampDropdownScroll(*dd, inputState_.dropdownGrabScroll - dy));
    }
}

void Engine::pointerUp(Vec2 p) {
    GameObject* o = findById(inputState_.pressedId);
    inputState_.pressedId = 0;
    inputState_.draggedSliderId = 0;
    if (!o) return;
    o->setPressed(false);
    if (o->dropdown && o->dropdown->open) {
        if (inputState_.dropdownDragged) {
            inputState_.flungId = o->id();
            return;
        }
        int index = dropdownOptionAt(*o, p);
        o->setDropdownOpen(false);
        if (index >= 0) chooseOption(*o, index);
        return;
    }
    if (!o->activeInHierarchy()) return;
    // Lifting the finger elsewhere cancels, unless it is still over one of the control's own pictures.
    GameObject* under = hitTest(p);
    while (under && under != o) under = under->parent();
    if (!under) return;
    if (o->button && o->button->interactable) {
        fire(*o, o->button->onClick, std::nullopt);
    } else if (o->dropdown) {
        o->setDropdownOpen(true);
        o->setDropdownScroll(clampDropdownScroll(*o, dropdownScrollToShow(*o, o->dropdown->value)));
    }
}

void Engine::chooseOption(GameObject& o, int index) {
    const Dropdown& d = *o.dropdown;
    if (index < 0 || index >= static_cast<int>(d.options.size())) return;
    o.setDropdownValue(index);
    if (!d.caption.empty())
        if (GameObject* cap = find(d.caption)) cap->setText(d.options[index].text);
    fire(o, d.onValueChanged, index);
}

void Engine::fire(GameObject& source, const std::vector<HandlerBinding>& bindings, std::optional<double> value) {
    uint64_t id = source.id();
    for (const auto& b : bindings) {
        // Scene data was checked when it loaded, so a call fails only when its component has
        // gone since (a title that removed itself after starting): a stale tap does nothing.
        (void)callHandler(b, &source, value);
        if (!findById(id)) return;  // the handler destroyed its own button
    }
}

}  // namespace engine
