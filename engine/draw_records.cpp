/*
 * Flattens the object tree into parallel arrays that share one index, parents before children. A
 * full rebuild recurses over the tree, while a single changed object is patched in place and its
 * reach is passed up the parent indices. Each object remembers its index, which is how a patch
 * finds its record.
 */
#include "engine/draw_records.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

namespace {

DrawRecord recordOf(const GameObject& o, uint32_t end) {
    uint8_t flags = 0;
    if (o.activeSelf() && !o.destroying()) flags |= DrawRecord::kShown;
    if (o.image || o.text || o.button || o.slider || o.dropdown) flags |= DrawRecord::kParts;
    if (o.dropdown) flags |= DrawRecord::kDropdown | DrawRecord::kWalkAlways;
    return {{o.localPosition.x, o.localPosition.y}, o.size, o.rotation, end, flags};
}

// o's own rect about its centre; a turned one may reach as far as its diagonal.
DrawReach ownReach(const GameObject& o) {
    Vec2 half{o.size.x / 2, o.size.y / 2};
    // A 30 by 40 rect has a diagonal of 50, so once turned it is given 25 on every side instead of
    // 15 and 20.
    if (o.rotation != 0) half.x = half.y = std::hypot(o.size.x, o.size.y) / 2;
    return {-half.x, -half.y, half.x, half.y};
}

// Widens into to take in what, placed at offset; whether it grew.
bool grow(DrawReach& into, const DrawReach& what, Vec2 offset) {
    const DrawReach was = into;
    into.left = std::min(into.left, what.left + offset.x);
    into.top = std::min(into.top, what.top + offset.y);
    into.right = std::max(into.right, what.right + offset.x);
    into.bottom = std::max(into.bottom, what.bottom + offset.y);
    return into.left != was.left || into.top != was.top || into.right != was.right || into.bottom != was.bottom;
}

}  // namespace

void DrawRecords::update(const std::vector<std::unique_ptr<GameObject>>& roots) {
    if (!stale_) return;
    records_.clear();
    objects_.clear();
    reaches_.clear();
    parents_.clear();
    for (const auto& root : roots) add(*root, kNoParent);
    stale_ = false;
}

uint32_t DrawRecords::add(GameObject& o, uint32_t parent) {
    const auto index = static_cast<uint32_t>(records_.size());
    o.drawRecord_ = index;
    // Holds the parent's place ahead of its children; it is filled in after them, when the
    // subtree's end is known.
    records_.emplace_back();
    objects_.push_back(&o);
    reaches_.push_back(ownReach(o));
    parents_.push_back(parent);
    uint8_t inherited = 0;
    for (const auto& child : o.children()) {
        const uint32_t c = add(*child, index);
        // Indexed afresh for each child, since the recursion may have moved the arrays.
        grow(reaches_[index], reaches_[c], records_[c].position);
        inherited |= records_[c].flags & DrawRecord::kWalkAlways;
    }
    // A root with two leaves gets the ends 3, 2 and 3.
    records_[index] = recordOf(o, static_cast<uint32_t>(records_.size()));
    records_[index].flags |= inherited;
    return index;
}

void DrawRecords::refresh(const GameObject& o) {
    // An index left from an earlier build may now belong to another object, hence the pointer
    // comparison.
    if (stale_ || o.drawRecord_ >= objects_.size() || objects_[o.drawRecord_] != &o) return;
    const uint32_t index = o.drawRecord_;
    DrawRecord& r = records_[index];
    // recordOf() sees only o itself, so a bit that came from a drop-down further down would be
    // lost.
    const uint8_t inherited = r.flags & DrawRecord::kWalkAlways;
    r = recordOf(o, r.end);
    r.flags |= inherited;
    grow(reaches_[index], ownReach(o), {});
    // Its ancestors take in its reach where it now lies; those that hold it already hold the rest.
    for (uint32_t c = index; parents_[c] != kNoParent; c = parents_[c])
        if (!grow(reaches_[parents_[c]], reaches_[c], records_[c].position)) break;
}

}  // namespace engine
