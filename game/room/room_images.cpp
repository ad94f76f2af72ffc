#include "game/room/room_images.h"

namespace game {

void ImageDel::update() {
    if (rules_) runEveryHandler(rules_->family, ruleContext());
}

void registerRoomImages(engine::TypeRegistry& types) { addRuleType<ImageDel>(types, "ImageDel"); }

}  // namespace game
