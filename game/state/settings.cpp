#include "game/state/settings.h"

#include <optional>

#include "engine/engine.h"
#include "engine/json_reader.h"

namespace game {
namespace {

constexpr const char* kSettingsAsset = "config/settings.json";

std::optional<nlohmann::json>& loaded() {
    static std::optional<nlohmann::json> values;
    return values;
}

const nlohmann::json& values() {
    auto& v = loaded();
    if (!v) {
        engine::Engine& e = engine::Engine::current();
        const std::optional<std::string> text = e.platform().readAsset(kSettingsAsset);
        const engine::JsonRead read = text ? engine::readJson(*text) : engine::JsonRead{{}, "cannot be read"};
        if (!read.ok() || !read.value.is_object()) {
            e.logError(std::string(kSettingsAsset) + ": cannot be read as settings (" +
                       (read.ok() ? "expected an object" : read.error) + "); using built-in fallbacks");
            v = nlohmann::json::object();
        } else {
            v = read.value;
        }
    }
    return *v;
}

const nlohmann::json* find(const std::string& path) {
    try {
        const auto& root = values();
        auto pointer = nlohmann::json::json_pointer("/" + path);
        return root.contains(pointer) ? &root.at(pointer) : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

template <class T, class Check>
T get(const std::string& path, T fallback, Check isKind) {
    const nlohmann::json* v = find(path);
    if (v && isKind(*v)) return v->get<T>();
    engine::Engine::current().logError("setting '" + path + "' is missing or of the wrong kind");
    return fallback;
}

}  // namespace

std::string settingText(const std::string& path, const std::string& fallback) {
    return get<std::string>(path, fallback, [](const nlohmann::json& j) { return j.is_string(); });
}

double settingNumber(const std::string& path, double fallback) {
    return get<double>(path, fallback, [](const nlohmann::json& j) { return j.is_number(); });
}

bool settingFlag(const std::string& path, bool fallback) {
    return get<bool>(path, fallback, [](const nlohmann::json& j) { return j.is_boolean(); });
}

void overrideSettings(nlohmann::json v) { loaded() = std::move(v); }

void reloadSettings() { loaded().reset(); }

}  // namespace game
