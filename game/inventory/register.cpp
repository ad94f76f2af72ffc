#include "game/subsystems.h"

namespace game {

void registerInventoryTypes(engine::TypeRegistry&) {}

}  // namespace game
