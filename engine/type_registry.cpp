#include "engine/type_registry.h"

#include <nlohmann/json.hpp>

namespace engine {

TypeInfo& TypeRegistry::addInfo(std::unique_ptr<TypeInfo> info) {
    TypeInfo& ref = *info;
    if (auto it = byName_.find(info->name); it != byName_.end()) {
        fault("component type " + info->name + " is registered twice: at " + it->second->origin + " and at " +
              info->origin);
        refused_.push_back(std::move(info));
        return ref;
    }
    byType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
    return ref;
}

std::string TypeRegistry::openScene(const std::string& sceneAsset, const AssetReader& read, RunContext& run) const {
    if (!faults_.empty()) return faults_.front();
    for (const auto& d : sceneData_) {
        std::string fault = d.open ? d.open(sceneAsset, read, *this, run) : "";
        if (!fault.empty()) {
            closeScene(false, run);
            return fault;
        }
    }
    return "";
}

void TypeRegistry::closeScene(bool kept, RunContext& run) const {
    for (const auto& d : sceneData_)
        if (d.close) d.close(kept, run);
}

std::string TypeRegistry::place(const Where& at) {
    std::string file = at.file_name();
    // Trim the checkout's own path: the place reads the same on every machine, even
    // in a checkout whose own path holds a top folder's name (/work/engine/game/...).
    size_t start = std::string::npos;
    for (const char* top : {"/engine/", "/game/", "/app/", "/tests/", "/platform/", "/bench/"})
        if (auto i = file.rfind(top); i != std::string::npos && (start == std::string::npos || i > start)) start = i;
    if (start != std::string::npos) file = file.substr(start + 1);
    return file + ":" + std::to_string(at.line());
}

const TypeInfo* TypeRegistry::registered(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(const std::string& name, const RunContext& run) const {
    if (const TypeInfo* t = registered(name)) return t;
    for (const auto& declared : dataTypes_)
        if (const TypeInfo* t = declared(run, name)) return t;
    return nullptr;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : byName_) out.push_back(name);
    return out;
}

std::string familyName(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::string levelDataAsset(const FieldInfo& field, const nlohmann::json& fields, const std::string& scene) {
    if (fields.contains(field.name)) return fields[field.name].is_string() ? fields[field.name].get<std::string>() : "";
    return field.besideScene.empty() ? "" : "scenes/" + scene + field.besideScene;
}

}  // namespace engine
