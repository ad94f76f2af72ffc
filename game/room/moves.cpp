#include "game/room/moves.h"

#include "engine/engine.h"
#include "game/state/saved_flags.h"

namespace game {
namespace {

// The view and close-up objects are the children of their strips, in strip order.
const engine::GameObject* placeObject(const engine::GameObject* strip, int index) {
    if (!strip || index < 0 || index >= static_cast<int>(strip->children().size())) return nullptr;
    return strip->children()[index].get();
}

}  // namespace

void Moves::start() {
    if (!rules_) return;
    runMoment(rules_->family, "start", ruleContext());
}

void Moves::Save() { saveProgress(engine()); }

void Moves::shown(PlaceKind kind, int n) {
    const RoomRules* room = roomRules(engine().run());
    if (!room || n < 0) return;
    const std::vector<Neighbours>& all = kind == PlaceKind::View ? room->viewNeighbours : room->closeupNeighbours;
    const size_t at = kind == PlaceKind::View ? n - 1 : n;
    if (at >= all.size()) return;
    for (int view : all[at].views)
        if (const engine::GameObject* o = placeObject(PanelRooms, view - 1)) engine().preparePictures(*o);
    for (int closeup : all[at].closeups)
        if (const engine::GameObject* o = placeObject(PanelItems, closeup)) engine().preparePictures(*o);
}

}  // namespace game
