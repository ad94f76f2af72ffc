#include "game/inventory/closeup_strip.h"
#include "game/inventory/item_rules.h"
#include "game/puzzles/ending.h"
#include "game/room/moves.h"
#include "game/room/movement_rules.h"
#include "game/room/room_images.h"
#include "game/room/view_strip.h"
#include "game/subsystems.h"

namespace game {
namespace {

void registerMoves(engine::TypeRegistry& types) {
    auto moves = types.add<Moves>("Moves");
    moves.field("PanelRooms", &Moves::PanelRooms).field("PanelItems", &Moves::PanelItems);
    for (int n = 1; n <= 10; ++n)
        moves.objectSlot("Waku" + std::to_string(n), [n](Moves& m) -> engine::GameObject*& { return m.Waku[n - 1]; });
    for (int view = 1; view <= kViewCount; ++view)
        moves.handler(engine::familyName("STAGE%03d", view), [view](Moves& m) { m.STAGE(view); });
    for (int c = 0; c < static_cast<int>(kCloseupNames.size()); ++c)
        moves.handler(std::string(kCloseupNames[c]), [c](Moves& m) { m.ITEM(c); });
    moves.handler("Save", &Moves::Save);
    registerRules(moves, movementRules());
    registerRules(moves, pickUpRules());
    registerRules(moves, useRules());
    registerMovesEnding(moves);
}

}  // namespace

void registerRoomTypes(engine::TypeRegistry& types) {
    registerMoves(types);
    registerRoomImages(types);
}

}  // namespace game
