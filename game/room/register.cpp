#include "game/puzzles/ending.h"
#include "game/room/moves.h"
#include "game/room/room_images.h"
#include "game/room/tap_finder.h"
#include "game/subsystems.h"

namespace game {
namespace {

void registerMoves(engine::TypeRegistry& types) {
    auto moves = addRuleType<Moves>(types, "Moves");
    moves.field("PanelRooms", &Moves::PanelRooms).field("PanelItems", &Moves::PanelItems);
    moves.handler("Save", &Moves::Save);
    registerMovesEnding(moves);
}

}  // namespace

void registerRoomTypes(engine::TypeRegistry& types) {
    // Every scene's rules are read with it, before its bindings are checked.
    types.addSceneData(roomRulesSceneData());
    types.addDataTypes(roomRulesType);
    registerMoves(types);
    registerRoomImages(types);
    registerTapFinder(types);
}

}  // namespace game
