#include "game/state/settings.h"

#include <optional>

#include "engine/engine.h"
#include "engine/json_reader.h"

namespace game {
namespace {

constexpr const char* kSettingsAsset = "config/settings.json";

// The run's settings, read on first use.
struct LoadedSettings {
    std::optional<nlohmann::json> values;
};

std::optional<nlohmann::json>& loaded(engine::Engine& e) { return e.run().get<LoadedSettings>().values; }

const nlohmann::json& values(engine::Engine& e) {
    auto& v = loaded(e);
    if (!v) {
        const std::optional<std::string> text = e.platform().readAsset(kSettingsAsset);
        const engine::Result<nlohmann::json> read =
            text ? engine::readJson(*text) : engine::Result<nlohmann::json>(engine::Error{"cannot be read"});
        if (!read || !read->is_object()) {
            e.logError(std::string(kSettingsAsset) + ": cannot be read as settings (" +
                       (read ? "expected an object" : read.error()) + "); using built-in fallbacks");
            v = nlohmann::json::object();
        } else {
            v = *read;
        }
    }
    return *v;
}

const nlohmann::json* find(engine::Engine& e, const std::string& path) {
    try {
        const auto& root = values(e);
        auto pointer = nlohmann::json::json_pointer("/" + path);
        return root.contains(pointer) ? &root.at(pointer) : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

template <class T, class Check>
T get(engine::Engine& e, const std::string& path, T fallback, Check isKind) {
    const nlohmann::json* v = find(e, path);
    if (v && isKind(*v)) return v->get<T>();
    e.logError("setting '" + path + "' is missing or of the wrong kind");
    return fallback;
}

}  // namespace

std::string settingText(engine::Engine& run, const std::string& path, const std::string& fallback) {
    return get<std::string>(run, path, fallback, [](const nlohmann::json& j) { return j.is_string(); });
}

double settingNumber(engine::Engine& run, const std::string& path, double fallback) {
    return get<double>(run, path, fallback, [](const nlohmann::json& j) { return j.is_number(); });
}

bool settingFlag(engine::Engine& run, const std::string& path, bool fallback) {
    return get<bool>(run, path, fallback, [](const nlohmann::json& j) { return j.is_boolean(); });
}

void overrideSettings(engine::Engine& run, nlohmann::json v) { loaded(run) = std::move(v); }

void reloadSettings(engine::Engine& run) { loaded(run).reset(); }

}  // namespace game
