#include "engine/engine.h"
#include "game/ads/hide_banners.h"
#include "game/frontend/scene_change.h"
#include "game/frontend/scene_names.h"
#include "game/puzzles/ending.h"
#include "game/room/moves.h"
#include "game/sound/audio_manager.h"

namespace game {
namespace {

constexpr float kEscapeFadeSeconds = 2;
constexpr int kEscapeSound = 39;

}  // namespace

void escape(engine::Component& room, const std::string& scene) {
    changeScene(room.engine(), scene, kEscapeFadeSeconds);
    playSE(room.engine(), kEscapeSound);
    hideBanners(room.engine());
    room.engine().destroy(room);
}

void GameEnding1(Moves& moves) { escape(moves, kEndingScene); }

void registerMovesEnding(engine::TypeBuilder<Moves>& moves) {
    moves.handler("GameEnding1", [](Moves& m) { GameEnding1(m); });
}

}  // namespace game
