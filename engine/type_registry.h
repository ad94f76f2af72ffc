#pragma once
// Component types by name: a factory, the fields that scene data may set and
// the methods that buttons and delayed calls may name.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset_reader.h"
#include "engine/component.h"
#include "engine/run_context.h"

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
    // A text field naming level data that its component reads itself: the
    // component's reader, so that the scene check refuses what it would refuse
    // (the data's text and asset name in; "" or the fault line out).
    std::function<std::string(const std::string& text, const std::string& asset)> levelData;
    // Level data the scene leaves out lies beside the scene, as its rules do: scenes/NAME plus
    // this (".hints.json"), so every room that shares the menus reads its own. "" for none.
    std::string besideScene;
};

// The asset a level-data field of a component names in scene NAME: the scene's own text, or
// the file beside the scene; "" when it names none.
std::string levelDataAsset(const FieldInfo& field, const nlohmann::json& fields, const std::string& scene);

enum class ArgKind { None, Int, Float };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool isPublic = true;  // public methods may be bound to buttons
    std::function<void(Component&, double)> call;
    std::string origin;  // where it was registered ("game/room/register.cpp:20", or a row of level data)
};

// Handlers and fields that level data names rather than code: asked when the
// registered ones hold no such name.
// They are found in the run's level data: two runs may play different rooms.
struct DataMembers {
    std::function<const MethodInfo*(const RunContext&, const std::string&)> method;
    std::function<const FieldInfo*(const RunContext&, const std::string&)> field;
    std::function<std::vector<const FieldInfo*>(const RunContext&)> fields;  // every data field, for inspection
};

// The handlers ("Type.Handler") that a scene object's button calls; none when it has no button.
using ButtonCalls = std::function<std::vector<std::string>(const std::string& object)>;
// Faults a type alone can see in its scene data, across the objects it names (a
// lock's code against its dials, its dials' buttons): "" or the fault line. The
// scene check asks it with the type's name (one reader serves every type level
// data declares from it); the component reads the same facts when it is created.
using SceneFaults = std::function<std::string(const RunContext& run, const std::string& type,
                                              const nlohmann::json& fields, const ButtonCalls& calls)>;

struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    bool hasUpdate = false;
    bool hasGui = false;
    DataMembers data;
    SceneFaults sceneFaults;
    std::string origin;  // where the type was registered

    // The registered member of that name, else the one the run's level data gives.
    const FieldInfo* field(const std::string& n, const RunContext& run) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return data.field ? data.field(run, n) : nullptr;
    }
    const MethodInfo* method(const std::string& n, const RunContext& run) const {
        auto it = methods.find(n);
        if (it != methods.end()) return &it->second;
        return data.method ? data.method(run, n) : nullptr;
    }
    // The registered fields, then those of the run's level data.
    std::vector<const FieldInfo*> everyField(const RunContext& run) const {
        std::vector<const FieldInfo*> out;
        for (const auto& f : fields) out.push_back(&f);
        if (data.fields)
            for (const FieldInfo* f : data.fields(run)) out.push_back(f);
        return out;
    }
};

// Level data read with a scene (a room's rules, beside its scene file), kept
// in the run that reads it. open() reads the data of the scene at scenePath and
// returns a one-line fault or ""; close(kept) ends the read: kept, the data is
// in force from then on; not kept (the scene failed to read), the data in
// force before stays so.
struct SceneData {
    std::function<std::string(const std::string& sceneAsset, const AssetReader& read, const class TypeRegistry& types,
                              RunContext& run)>
        open;
    std::function<void(bool kept, RunContext& run)> close;
};

class TypeRegistry;

using Where = std::source_location;

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, TypeRegistry& registry) : info_(info), registry_(registry) {}

    TypeBuilder& field(const std::string& name, GameObject* T::*member, Needs needs = Needs::Nothing);
    TypeBuilder& field(const std::string& name, std::vector<GameObject*> T::*member, Needs needs = Needs::Nothing,
                       size_t exactLength = 0);
    // An object field stored somewhere other than a plain member, such as one element of an array.
    TypeBuilder& objectSlot(const std::string& name, std::function<GameObject*&(T&)> slot, Needs needs = Needs::Nothing);
    TypeBuilder& field(const std::string& name, int T::*member);
    TypeBuilder& field(const std::string& name, float T::*member);
    TypeBuilder& field(const std::string& name, bool T::*member);
    TypeBuilder& field(const std::string& name, std::string T::*member);
    // A text naming an asset of level data, and the reader that finds its faults.
    TypeBuilder& levelData(const std::string& name, std::string T::*member,
                           std::function<std::string(const std::string& text, const std::string& asset)> reader,
                           const std::string& besideScene = "");
    TypeBuilder& field(const std::string& name, std::vector<std::string> T::*member, size_t exactLength = 0);
    TypeBuilder& field(const std::string& name, std::vector<int> T::*member, size_t exactLength = 0);

    // Public handlers: bindable from buttons and callable by the scripted player.
    // A name registered twice on one type is a fault naming both places.
    TypeBuilder& handler(const std::string& name, void (T::*fn)(), Where at = Where::current()) {
        return add(name, ArgKind::None, true, wrap(fn), at);
    }
    TypeBuilder& handler(const std::string& name, void (T::*fn)(int), Where at = Where::current());
    TypeBuilder& handler(const std::string& name, void (T::*fn)(float), Where at = Where::current());
    TypeBuilder& handler(const std::string& name, std::function<void(T&)> fn, Where at = Where::current());
    // Private methods: reachable by delayed calls only.
    TypeBuilder& method(const std::string& name, void (T::*fn)(), Where at = Where::current()) {
        return add(name, ArgKind::None, false, wrap(fn), at);
    }
    TypeBuilder& method(const std::string& name, std::function<void(T&)> fn, Where at = Where::current());
    // Handlers and fields named by level data.
    TypeBuilder& fromData(DataMembers data) {
        info_.data = std::move(data);
        return *this;
    }
    TypeBuilder& sceneFaults(SceneFaults faults) {
        info_.sceneFaults = std::move(faults);
        return *this;
    }

private:
    static std::function<void(Component&, double)> wrap(void (T::*fn)()) {
        return [fn](Component& c, double) { (static_cast<T&>(c).*fn)(); };
    }
    TypeBuilder& add(const std::string& name, ArgKind arg, bool isPublic, std::function<void(Component&, double)> call,
                     Where at);
    TypeInfo& info_;
    TypeRegistry& registry_;
};

class TypeRegistry {
public:
    // A type name registered twice is a fault naming both places; the first registration stays.
    template <class T>
    TypeBuilder<T> add(const std::string& name, Where at = Where::current()) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->origin = place(at);
        info->cppType = typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        info->hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        info->hasGui = !std::is_same_v<decltype(&T::onGui), void (Component::*)()>;
        return TypeBuilder<T>(addInfo(std::move(info)), *this);
    }

    // A registered type, else one that the run's level data in force declares.
    const TypeInfo* find(const std::string& name, const RunContext& run) const;
    const TypeInfo* registered(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    // Types that level data declares by name (a room's locks and animations), asked after the registered ones.
    void addDataTypes(std::function<const TypeInfo*(const RunContext& run, const std::string& name)> find) {
        dataTypes_.push_back(std::move(find));
    }
    std::vector<std::string> names() const;

    // Registration faults (names registered twice), one line each; a scene read fails on the first.
    const std::vector<std::string>& faults() const { return faults_; }
    void fault(std::string line) { faults_.push_back(std::move(line)); }

    // Level data read with every scene (see SceneData).
    void addSceneData(SceneData data) { sceneData_.push_back(std::move(data)); }
    // Called by the scene reader: the first fault, or "" once every reader has read.
    std::string openScene(const std::string& sceneAsset, const AssetReader& read, RunContext& run) const;
    void closeScene(bool kept, RunContext& run) const;

    // "game/room/register.cpp:20": a registration's place, from the source tree's top folder.
    static std::string place(const Where& at);

private:
    TypeInfo& addInfo(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::vector<std::unique_ptr<TypeInfo>> refused_;  // a second registration of a name, kept so its builder works
    std::vector<std::string> faults_;
    std::vector<SceneData> sceneData_;
    std::vector<std::function<const TypeInfo*(const RunContext&, const std::string&)>> dataTypes_;
};

// Formats a family member name, for example familyName("STAGE%03d", 7) is "STAGE007".
std::string familyName(const char* pattern, int n);

}  // namespace engine

#include "engine/type_builder.inl"
