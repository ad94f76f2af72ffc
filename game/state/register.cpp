#include "game/state/flag_stores.h"
#include "game/subsystems.h"

namespace game {

void registerStateTypes(engine::TypeRegistry& types) {
    types.add<FlagManager>("FlagManager")
        .field("room", &FlagManager::room)
        .handler("ResetFlags", &FlagManager::ResetFlags);
    types.add<GdManager>("GdManager").handler("ResetFlags", &GdManager::ResetFlags);
}

}  // namespace game
