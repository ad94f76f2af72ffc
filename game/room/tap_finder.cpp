#include "game/room/tap_finder.h"

#include <functional>

#include "engine/engine.h"
#include "engine/type_registry.h"
#include "game/inventory/closeup_strip.h"
#include "game/room/view_strip.h"
#include "game/sound/audio_manager.h"

namespace game {
namespace {

constexpr float kStartAlpha = 0.6f;
constexpr int kClickSound = 8;

// What is on the screen of a strip: the child the strip has moved into view, if any.
const engine::GameObject* shownChild(const engine::GameObject* strip, int index) {
    if (!strip || index < 0 || index >= static_cast<int>(strip->children().size())) return nullptr;
    return strip->children()[index].get();
}

const engine::GameObject* onScreen(const engine::GameObject* views, const engine::GameObject* closeups) {
    // A close-up lies over the view while its strip is not parked (x >= 0).
    if (closeups && closeups->localPosition.x >= 0)
        return shownChild(closeups, static_cast<int>(closeups->localPosition.x / kCloseupPitch + 0.5f));
    if (views) return shownChild(views, static_cast<int>(-views->localPosition.x / kViewPitch + 0.5f));
    return nullptr;
}

}  // namespace

void TapFinder::start() { fade(0); }

void TapFinder::Show() {
    playSE(engine(), kClickSound);
    lit_ = 0;
    const engine::GameObject* place = onScreen(PanelRooms, PanelItems);
    const engine::Vec2 middle{engine::kCanvasWidth / 2, engine::kCanvasHeight / 2};
    std::function<void(const engine::GameObject&)> light = [&](const engine::GameObject& o) {
        if (!o.activeSelf()) return;
        if (o.button && lit_ < static_cast<int>(Glow.size()) && Glow[lit_]) {
            engine::GameObject& g = *Glow[lit_++];
            const engine::Vec2 at = o.canvasCentre();
            g.setLocalPosition({at.x - middle.x, at.y - middle.y, 0});
            g.setSize(o.size);
        }
        for (const auto& child : o.children()) light(*child);
    };
    if (place) light(*place);
    left_ = seconds;
    fade(kStartAlpha);
}

void TapFinder::update() {
    if (left_ <= 0) return;
    left_ -= engine().deltaTime();
    fade(left_ > 0 && seconds > 0 ? kStartAlpha * static_cast<float>(left_ / static_cast<double>(seconds)) : 0);
}

void TapFinder::fade(float alpha) {
    for (size_t i = 0; i < Glow.size(); ++i) {
        engine::GameObject* g = Glow[i];
        if (!g) continue;
        const bool on = alpha > 0 && static_cast<int>(i) < lit_;
        g->setActive(on);
        if (on && g->image) {
            engine::Color c = g->image->color;
            c.a = alpha;
            g->setImageColor(c);
        }
    }
}

void registerTapFinder(engine::TypeRegistry& types) {
    types.add<TapFinder>("TapFinder")
        .field("PanelRooms", &TapFinder::PanelRooms)
        .field("PanelItems", &TapFinder::PanelItems)
        .field("Glow", &TapFinder::Glow)
        .field("seconds", &TapFinder::seconds)
        .handler("Show", &TapFinder::Show);
}

}  // namespace game
