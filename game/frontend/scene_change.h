#pragma once
// Scene changes go through the fade service; without one (bad scene data) the
// lookup has logged why and nothing changes.
#include "game/frontend/fade_manager.h"

namespace game {

inline void changeScene(engine::Engine& run, const std::string& scene, float interval) {
    if (FadeManager* fade = FadeManager::Instance(run)) fade->LoadLevel(scene, interval);
}

}  // namespace game
