#pragma once
// Scene files: JSON read and checked as a whole before anything is created,
// so a bad file changes nothing and is reported in one line naming the file,
// the object and the field.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/asset_reader.h"
#include "engine/object.h"
#include "engine/result.h"
#include "engine/type_registry.h"

namespace engine {

struct ComponentDesc {
    const TypeInfo* type = nullptr;
    nlohmann::json fields;  // checked against the type's fields
};

struct ObjectDesc {
    std::string name;
    Vec3 position;
    float rotation = 0;
    Vec2 size;
    bool active = true;
    int layer = 0;
    std::optional<Image> image;
    std::optional<Text> text;
    std::optional<Button> button;
    std::optional<Slider> slider;
    std::optional<Dropdown> dropdown;
    std::optional<AudioSource> audio;
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

struct SceneDesc {
    std::string name;
    std::vector<ObjectDesc> roots;
};

// Reads asset ("scenes/room1.json") and the fragments it includes (assets in
// the same folder) through read, and checks every type, field, handler and
// reference. Messages name the asset. The level data read with it (a room's
// rules) goes into run, in force there once the scene has read whole.
Result<SceneDesc> readScene(const std::string& asset, const TypeRegistry& types, const AssetReader& read,
                           RunContext& run);

}  // namespace engine
