#include "engine/type_registry.h"

#include <stdexcept>

namespace engine {

void TypeRegistry::addInfo(std::unique_ptr<TypeInfo> info) {
    if (byName_.count(info->name)) throw std::logic_error("component type registered twice: " + info->name);
    byType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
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

}  // namespace engine
