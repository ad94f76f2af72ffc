#include "game/puzzles/ending.h"
#include "game/room/moves.h"
#include "game/room/view_strip.h"
#include "game/subsystems.h"

namespace game {

void registerRoomTypes(engine::TypeRegistry& types) {
    auto moves = types.add<Moves>("Moves");
    moves.field("PanelRooms", &Moves::PanelRooms).field("PanelItems", &Moves::PanelItems);
    for (int n = 1; n <= 10; ++n)
        moves.objectSlot("Waku" + std::to_string(n), [n](Moves& m) -> engine::GameObject*& { return m.Waku[n - 1]; });
    for (int view = 1; view <= kViewCount; ++view)
        moves.handler(engine::familyName("STAGE%03d", view), [view](Moves& m) { m.STAGE(view); });
    moves.handler("Save", &Moves::Save);
    registerMovesEnding(moves);
}

}  // namespace game
