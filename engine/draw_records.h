#pragma once
// What the draw walk reads of every object, in one dense array in draw order,
// so that making the list again touches a few bytes an object rather than the
// objects themselves. Made from the tree when its shape changes (a scene
// loads, an object goes); an object's setters write through to its record.
// Each record also knows how far its subtree reaches, so the walk passes over
// a subtree that lies wholly off the canvas (the views of the strip not in sight).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

struct DrawRecord {
    static constexpr uint8_t kShown = 1;     // active and not being destroyed
    static constexpr uint8_t kParts = 2;     // has something to draw or touch: the walk reads the object
    static constexpr uint8_t kDropdown = 4;  // its list may be open
    // Its subtree is walked wherever it lies: it holds a drop-down, whose open
    // list is drawn wherever the drop-down is.
    static constexpr uint8_t kWalkAlways = 8;

    Vec2 position;  // local x, y
    Vec2 size;
    float rotation = 0;
    uint32_t end = 0;  // one past the last record of its subtree
    uint8_t flags = 0;

    bool has(uint8_t flag) const { return (flags & flag) != 0; }
};

// How far an object's subtree reaches about the object's centre, in points,
// hidden objects too. It only grows as objects move or grow, until the records
// are made again: a walk that trusts it may visit too much, never too little.
struct DrawReach {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class DrawRecords {
public:
    // The tree changed shape: the records are made again before their next walk.
    void markStale() { stale_ = true; }
    // Makes them again from the tree when stale; the storage is kept.
    void update(const std::vector<std::unique_ptr<GameObject>>& roots);
    // Copies o's place into its record, while the records are current.
    void refresh(const GameObject& o);

    const std::vector<DrawRecord>& records() const { return records_; }
    // The object of each record, read only for records with kParts.
    const std::vector<const GameObject*>& objects() const { return objects_; }
    // The reach of each record's subtree.
    const std::vector<DrawReach>& reaches() const { return reaches_; }
    // The walk's open parents, its storage kept between walks.
    struct Open {
        uint32_t end;
        Vec2 centre;
    };
    std::vector<Open>& walkStack() { return walkStack_; }

private:
    static constexpr uint32_t kNoParent = UINT32_MAX;
    uint32_t add(GameObject& o, uint32_t parent);

    std::vector<DrawRecord> records_;
    std::vector<const GameObject*> objects_;
    std::vector<DrawReach> reaches_;
    std::vector<uint32_t> parents_;
    std::vector<Open> walkStack_;
    bool stale_ = true;
};

}  // namespace engine
