#include "game/subsystems.h"

namespace game {

void registerAdsTypes(engine::TypeRegistry&) {}

}  // namespace game
