#include "game/inventory/closeup_viewer.h"
#include "game/inventory/inventory_bar.h"
#include "game/subsystems.h"

namespace game {

void registerInventoryTypes(engine::TypeRegistry& types) {
    registerInventoryBar(types);
    registerCloseupViewer(types);
}

}  // namespace game
