#pragma once
#include "engine/type_registry.h"

namespace game {

void registerStateTypes(engine::TypeRegistry& types);      // state/
void registerSoundTypes(engine::TypeRegistry& types);      // sound/
void registerRoomTypes(engine::TypeRegistry& types);       // room/
void registerInventoryTypes(engine::TypeRegistry& types);  // inventory/
void registerPuzzleTypes(engine::TypeRegistry& types);     // puzzles/: locks, animations
void registerEndingTypes(engine::TypeRegistry& types);     // puzzles/: the ending scene
void registerFrontendTypes(engine::TypeRegistry& types);   // frontend/
void registerAdsTypes(engine::TypeRegistry& types);        // ads/

}  // namespace game
