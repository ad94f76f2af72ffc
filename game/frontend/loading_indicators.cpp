#include "game/frontend/loading_indicators.h"

#include "engine/engine.h"

namespace game {

void load_icon::start() {
    rotateAngle = 0;
    rotateSpeed = 80;
}

void load_icon::update() {
    rotateAngle += static_cast<float>(engine().deltaTime()) * static_cast<float>(rotateSpeed);
    gameObject().setRotation(rotateAngle);
}

void nowload::start() {
    engine::GameObject* cover = engine().find("NowLoading");
    loadingImg = cover ? cover->id() : 0;
}

void nowload::update() {
    time += static_cast<float>(engine().deltaTime());
    if (time <= Del_time) return;
    if (engine::GameObject* cover = engine().findById(loadingImg)) cover->setActive(false);
}

}  // namespace game
