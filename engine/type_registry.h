#pragma once
// Component types by name: a factory, the fields that scene data may set and
// the methods that buttons and delayed calls may name.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"

namespace engine {

class GameObject;

enum class FieldKind { Object, ObjectList, Int, Float, Bool, Text, TextList, IntList };

// What a referenced object must carry for the field to make sense.
enum class Needs { Nothing, Image, Text, Button, Slider, Dropdown, Audio };

// Maps an object name of the scene being loaded to the created object.
using ObjectResolver = std::function<GameObject*(const std::string& name)>;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    Needs needs = Needs::Nothing;
    size_t exactLength = 0;  // lists only; 0: any length
    std::function<void(Component&, const nlohmann::json&, const ObjectResolver&)> assign;
    // The objects the field refers to (Object and ObjectList fields), for inspection.
    std::function<std::vector<GameObject*>(const Component&)> objects;
};

enum class ArgKind { None, Int, Float };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool isPublic = true;  // public methods may be bound to buttons
    std::function<void(Component&, double)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    bool hasUpdate = false;
    bool hasGui = false;

    const FieldInfo* field(const std::string& n) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MethodInfo* method(const std::string& n) const {
        auto it = methods.find(n);
        return it == methods.end() ? nullptr : &it->second;
    }
};

class TypeRegistry;

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeBuilder& field(const std::string& name, GameObject* T::*member, Needs needs = Needs::Nothing);
    TypeBuilder& field(const std::string& name, std::vector<GameObject*> T::*member, Needs needs = Needs::Nothing,
                       size_t exactLength = 0);
    // An object field stored somewhere other than a plain member, such as one element of an array.
    TypeBuilder& objectSlot(const std::string& name, std::function<GameObject*&(T&)> slot, Needs needs = Needs::Nothing);
    TypeBuilder& field(const std::string& name, int T::*member);
    TypeBuilder& field(const std::string& name, float T::*member);
    TypeBuilder& field(const std::string& name, bool T::*member);
    TypeBuilder& field(const std::string& name, std::string T::*member);
    TypeBuilder& field(const std::string& name, std::vector<std::string> T::*member, size_t exactLength = 0);
    TypeBuilder& field(const std::string& name, std::vector<int> T::*member, size_t exactLength = 0);

    // Public handlers: bindable from buttons and callable by the scripted player.
    TypeBuilder& handler(const std::string& name, void (T::*fn)()) { return add(name, ArgKind::None, true, wrap(fn)); }
    TypeBuilder& handler(const std::string& name, void (T::*fn)(int));
    TypeBuilder& handler(const std::string& name, void (T::*fn)(float));
    TypeBuilder& handler(const std::string& name, std::function<void(T&)> fn);
    // Private methods: reachable by delayed calls only.
    TypeBuilder& method(const std::string& name, void (T::*fn)()) { return add(name, ArgKind::None, false, wrap(fn)); }
    TypeBuilder& method(const std::string& name, std::function<void(T&)> fn);

private:
    static std::function<void(Component&, double)> wrap(void (T::*fn)()) {
        return [fn](Component& c, double) { (static_cast<T&>(c).*fn)(); };
    }
    TypeBuilder& add(const std::string& name, ArgKind arg, bool isPublic, std::function<void(Component&, double)> call);
    TypeInfo& info_;
};

class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> add(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->cppType = typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        info->hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        info->hasGui = !std::is_same_v<decltype(&T::onGui), void (Component::*)()>;
        TypeInfo& ref = *info;
        addInfo(std::move(info));
        return TypeBuilder<T>(ref);
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    void addInfo(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

// Formats a family member name, for example familyName("STAGE%03d", 7) is "STAGE007".
std::string familyName(const char* pattern, int n);

}  // namespace engine

#include "engine/type_builder.inl"
