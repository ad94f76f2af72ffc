#pragma once
// A scene object: a name, a place in the hierarchy, a local position, an
// active flag, optional user-interface parts and its components.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace engine {

class Component;
class Engine;

class GameObject {
public:
    GameObject(Engine& engine, uint64_t id, std::string name) : engine_(&engine), id_(id), name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    Engine& engine() const { return *engine_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (!o->active_) return false;
        return true;
    }
    void setActive(bool active) { active_ = active; }
    bool destroying() const { return destroying_; }

    Vec3 localPosition;
    float rotation = 0;  // degrees about the screen's normal
    // Top-level objects are drawn by layer, then in order: adverts and covers lie above the scene.
    int layer = 0;
    Vec2 size;           // extent in points, centred on the position

    std::optional<Image> image;
    std::optional<Text> text;
    std::optional<Button> button;
    std::optional<Slider> slider;
    std::optional<Dropdown> dropdown;
    std::optional<AudioSource> audio;

    // Position of the centre in canvas points, adding the parents' offsets.
    Vec2 canvasCentre() const;
    Rect canvasRect() const {
        Vec2 c = canvasCentre();
        return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }

private:
    friend class Engine;
    Engine* engine_;
    uint64_t id_;
    std::string name_;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    bool destroying_ = false;
    bool keepAcrossLoads_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
