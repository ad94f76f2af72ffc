#include "app/scene_check.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/json_reader.h"
#include "engine/printable.h"
#include "engine/scene_data.h"
#include "game/room/room_rules.h"

namespace app {

namespace {
constexpr const char* kSceneFolder = "scenes";
// What the art generator writes into a picture it has not drawn yet.
constexpr const char* kPlaceholderMark = "data-placeholder";

// Whether each picture can be shown, and shown as drawn: asked once per name.
class PictureCheck {
public:
    explicit PictureCheck(engine::Platform& platform) : platform_(platform) {}

    // "" when the picture is fine, else what is wrong with it.
    const std::string& fault(const std::string& picture) {
        auto [it, fresh] = verdicts_.try_emplace(picture);
        if (fresh) it->second = judge(picture);
        return it->second;
    }

private:
    std::string judge(const std::string& picture) {
        if (!platform_.hasPicture(picture)) return "is missing";
        // The platform shows WebP, then PNG, then SVG: an SVG placeholder counts only when nothing shadows it.
        const std::string art = "art/" + picture;
        const std::optional<std::string> svg = platform_.readAsset(art + ".svg");
        if (!svg || svg->find(kPlaceholderMark) == std::string::npos) return "";
        if (platform_.readAsset(art + ".webp") || platform_.readAsset(art + ".png")) return "";
        return "is still a placeholder";
    }

    engine::Platform& platform_;
    std::unordered_map<std::string, std::string> verdicts_;
};

// Component fields that hold picture names (a lock's "boxPicture" list) say so in their name.
bool namesPictures(const engine::FieldInfo& field) {
    return (field.kind == engine::FieldKind::Text || field.kind == engine::FieldKind::TextList) &&
           (field.name.find("picture") != std::string::npos || field.name.find("Picture") != std::string::npos);
}

using PictureVisit = std::function<void(const engine::ObjectDesc& object, const std::string& picture)>;

void forEachPicture(const engine::ObjectDesc& object, const engine::RunContext& run, const PictureVisit& visit) {
    if (object.image && !object.image->picture.empty()) visit(object, object.image->picture);
    if (object.dropdown)
        for (const auto& option : object.dropdown->options)
            if (!option.picture.empty()) visit(object, option.picture);
    for (const auto& component : object.components) {
        for (const auto& [name, value] : component.fields.items()) {
            const engine::FieldInfo* field = component.type->field(name, run);
            if (!field || !namesPictures(*field)) continue;
            if (value.is_string()) visit(object, value.get<std::string>());
            if (value.is_array())
                for (const auto& item : value)
                    if (item.is_string()) visit(object, item.get<std::string>());
        }
    }
    for (const auto& child : object.children) forEachPicture(child, run, visit);
}

// The first picture of the scene that cannot be shown as drawn, as one line; "" when none.
std::string pictureFault(const std::string& asset, const engine::SceneDesc& scene, const engine::RunContext& run,
                         PictureCheck& check) {
    std::string line;
    for (const auto& root : scene.roots)
        forEachPicture(root, run, [&](const engine::ObjectDesc& object, const std::string& picture) {
            if (!line.empty()) return;
            if (const std::string& fault = check.fault(picture); !fault.empty())
                line = engine::printable(asset + ": " + object.name + ": picture " + picture + " " + fault);
        });
    return line;
}

// The first fault of the level data that the scene's components read themselves; "" when none.
std::string levelDataFault(const std::string& asset, const engine::SceneDesc& scene, const engine::RunContext& run,
                           engine::Platform& platform) {
    std::string line;
    std::function<void(const engine::ObjectDesc&)> visit = [&](const engine::ObjectDesc& object) {
        for (const auto& component : object.components)
            for (const engine::FieldInfo* field : component.type->everyField(run)) {
                if (!line.empty() || !field->levelData) continue;
                // A field the scene leaves out names the file beside the scene, or none, as the component finds.
                const std::string data = engine::levelDataAsset(*field, component.fields, scene.name);
                const std::optional<std::string> text = platform.readAsset(data);
                const std::string fault = text ? field->levelData(*text, data) : data + ": no such asset";
                if (!fault.empty())
                    line = asset + ": " + object.name + ": " + component.type->name + "." + field->name + ": " + fault;
            }
        for (const auto& child : object.children) visit(child);
    };
    for (const auto& root : scene.roots) visit(root);
    return line;
}

// The first fault a component type finds in its own scene data (see SceneFaults); "" when none.
std::string typeFault(const std::string& asset, const engine::SceneDesc& scene, const engine::RunContext& run) {
    std::unordered_map<std::string, const engine::ObjectDesc*> byName;
    std::vector<const engine::ObjectDesc*> inOrder;
    std::function<void(const engine::ObjectDesc&)> index = [&](const engine::ObjectDesc& object) {
        byName.emplace(object.name, &object);
        inOrder.push_back(&object);
        for (const auto& child : object.children) index(child);
    };
    for (const auto& root : scene.roots) index(root);
    const engine::ButtonCalls calls = [&](const std::string& name) {
        std::vector<std::string> out;
        auto it = byName.find(name);
        if (it != byName.end() && it->second->button)
            for (const auto& b : it->second->button->onClick) out.push_back(b.type + "." + b.method);
        return out;
    };
    for (const engine::ObjectDesc* object : inOrder)
        for (const auto& component : object->components)
            if (component.type->sceneFaults)
                if (std::string fault = component.type->sceneFaults(run, component.type->name, component.fields, calls); !fault.empty())
                    return asset + ": " + object->name + ": " + fault;
    return "";
}
}  // namespace

int checkScenes(engine::Platform& platform, const engine::TypeRegistry& types, std::ostream& out, std::ostream& err,
                const std::vector<std::string>& required) {
    const std::vector<std::string> files = platform.listAssets(kSceneFolder);
    if (files.empty()) {
        err << kSceneFolder << ": no scene files\n";
        return 1;
    }
    auto read = [&](const std::string& asset) { return platform.readAsset(asset); };
    for (const std::string& name : required)
        if (std::find(files.begin(), files.end(), name + ".json") == files.end()) {
            err << kSceneFolder << "/" << engine::printable(name) << ".json: missing or not a file; the game loads it\n";
            return 1;
        }
    PictureCheck pictures(platform);
    engine::RunContext run;  // the check's own: each scene's rules are read into it as a run would
    int scenes = 0;
    for (const auto& file : files) {
        if (!file.ends_with(".json")) continue;
        const std::string asset = std::string(kSceneFolder) + "/" + file;
        const std::optional<std::string> text = read(asset);
        if (!text) {
            err << engine::printable(asset) << ": cannot be read\n";
            return 1;
        }
        const engine::Result<nlohmann::json> head = engine::readJson(*text);
        if (!head) {
            err << engine::printable(asset) << ": not valid JSON: " << head.error() << '\n';
            return 1;
        }
        // The engine would refuse to load anything else, so the check does too.
        if (!head->is_object()) {
            err << engine::printable(asset) << ": expected an object (a scene, a fragment or level data)\n";
            return 1;
        }
        if (!head->contains("scene")) continue;  // fragments and level data: read with their scenes
        const engine::Result<engine::SceneDesc> scene = engine::readScene(asset, types, read, run);
        if (!scene) {
            err << scene.error() << '\n';
            return 1;
        }
        if (const std::string fault = pictureFault(asset, *scene, run, pictures); !fault.empty()) {
            err << fault << '\n';
            return 1;
        }
        if (const std::string fault = levelDataFault(asset, *scene, run, platform); !fault.empty()) {
            err << engine::printable(fault) << '\n';
            return 1;
        }
        if (const std::string fault = typeFault(asset, *scene, run); !fault.empty()) {
            err << engine::printable(fault) << '\n';
            return 1;
        }
        // The rules just read are this scene's: where its exits lead must be a scene.
        if (const game::RoomRules* rules = game::roomRules(run))
            for (const auto& [where, to] : rules->exits)
                if (std::find(files.begin(), files.end(), to + ".json") == files.end()) {
                    err << engine::printable(where + ": 'exit " + to + "' leads to no scene (" + kSceneFolder + "/" + to +
                                             ".json)")
                        << '\n';
                    return 1;
                }
        ++scenes;
    }
    out << scenes << " scenes checked, no faults\n";
    return 0;
}

}  // namespace app
