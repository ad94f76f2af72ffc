#include "engine/draw_records.h"

#include "engine/object.h"

namespace engine {

namespace {

DrawRecord recordOf(const GameObject& o, uint32_t end) {
    uint8_t flags = 0;
    if (o.activeSelf() && !o.destroying()) flags |= DrawRecord::kShown;
    if (o.image || o.text || o.button || o.slider || o.dropdown) flags |= DrawRecord::kParts;
    if (o.dropdown) flags |= DrawRecord::kDropdown;
    return {{o.localPosition.x, o.localPosition.y}, o.size, o.rotation, end, flags};
}

}  // namespace

void DrawRecords::update(const std::vector<std::unique_ptr<GameObject>>& roots) {
    if (!stale_) return;
    records_.clear();
    objects_.clear();
    for (const auto& root : roots) add(*root);
    stale_ = false;
}

void DrawRecords::add(GameObject& o) {
    const auto index = static_cast<uint32_t>(records_.size());
    o.drawRecord_ = index;
    records_.emplace_back();
    objects_.push_back(&o);
    for (const auto& child : o.children()) add(*child);
    records_[index] = recordOf(o, static_cast<uint32_t>(records_.size()));
}

void DrawRecords::refresh(const GameObject& o) {
    if (stale_ || o.drawRecord_ >= objects_.size() || objects_[o.drawRecord_] != &o) return;
    DrawRecord& r = records_[o.drawRecord_];
    r = recordOf(o, r.end);
}

}  // namespace engine
