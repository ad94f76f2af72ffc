#pragma once
// A scene object: a name, a place in the hierarchy, a local position, an
// active flag, optional user-interface parts and its components.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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
    bool destroying() const { return destroying_; }

    // What the draw list shows is read here and changed only through the
    // setters below: the engine keeps the list between frames and makes it
    // again only when one of them has changed something.
    const Vec3& localPosition = position_;
    const float& rotation = rotation_;  // degrees about the screen's normal
    const Vec2& size = size_;           // extent in points, centred on the position
    const std::optional<Image>& image = image_;
    const std::optional<Text>& text = text_;
    const std::optional<Button>& button = button_;
    const std::optional<Slider>& slider = slider_;
    const std::optional<Dropdown>& dropdown = dropdown_;

    // Top-level objects are drawn by layer, then in order: adverts and covers lie above the scene.
    int layer = 0;
    std::optional<AudioSource> audio;

    void setActive(bool active) {
        if (active_ != active) active_ = active, placeChanged();
    }
    void setLocalPosition(Vec3 p) {
        if (position_ != p) position_ = p, placeChanged();
    }
    void setRotation(float degrees) {
        if (rotation_ != degrees) rotation_ = degrees, placeChanged();
    }
    void setSize(Vec2 s) {
        if (size_ != s) size_ = s, placeChanged();
    }
    // The setters of parts do nothing on an object without that part.
    void setPicture(const std::string& name) { set(image_, &Image::picture, name); }
    void setDrawn(bool drawn) { set(image_, &Image::drawn, drawn); }
    void setImageColor(Color c) { set(image_, &Image::color, c); }
    void setText(const std::string& words) { set(text_, &Text::text, words); }
    void setSliderValue(float value) { set(slider_, &Slider::value, value); }
    void setPressed(bool pressed) { set(button_, &Button::pressed, pressed); }
    void setDropdownOpen(bool open) { set(dropdown_, &Dropdown::open, open); }
    void setDropdownScroll(float scroll) { set(dropdown_, &Dropdown::scroll, scroll); }
    void setDropdownValue(int index) { set(dropdown_, &Dropdown::value, index); }
    // Any other change of a part: f changes it, and the draw list is made again.
    template <class Part, class F>
    void edit(F&& f) {
        if (auto& part = partOf<Part>()) f(*part), drawChanged();
    }

    // Position of the centre in canvas points, adding the parents' offsets.
    Vec2 canvasCentre() const;
    Rect canvasRect() const {
        Vec2 c = canvasCentre();
        return {c.x - size_.x / 2, c.y - size_.y / 2, size_.x, size_.y};
    }

private:
    friend class Engine;
    friend class DrawRecords;

    template <class Part, class V>
    void set(std::optional<Part>& part, V Part::*field, const V& value) {
        if (part && (*part).*field != value) (*part).*field = value, drawChanged();
    }
    template <class Part>
    std::optional<Part>& partOf() {
        if constexpr (std::is_same_v<Part, Image>) return image_;
        else if constexpr (std::is_same_v<Part, Text>) return text_;
        else if constexpr (std::is_same_v<Part, Button>) return button_;
        else if constexpr (std::is_same_v<Part, Slider>) return slider_;
        else {
            static_assert(std::is_same_v<Part, Dropdown>, "an object's parts: Image, Text, Button, Slider, Dropdown");
            return dropdown_;
        }
    }
    // The look changed: the draw list is made again before it is next read.
    void drawChanged();
    // The same, for what the walk reads of every object (its record): position, size, turn, shown.
    void placeChanged();

    Engine* engine_;
    uint64_t id_;
    std::string name_;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    bool destroying_ = false;
    bool keepAcrossLoads_ = false;
    uint32_t drawRecord_ = 0;  // its record in the engine's DrawRecords while they are current
    Vec3 position_;
    float rotation_ = 0;
    Vec2 size_;
    std::optional<Image> image_;
    std::optional<Text> text_;
    std::optional<Button> button_;
    std::optional<Slider> slider_;
    std::optional<Dropdown> dropdown_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
