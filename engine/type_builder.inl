#pragma once
// Template bodies of TypeBuilder. Values reaching assign() were checked by the
// scene loader against the field's kind, so they convert without surprises.
#include <nlohmann/json.hpp>

namespace engine {

namespace detail {
template <class T, class V>
FieldInfo plainField(const std::string& name, FieldKind kind, V T::*member, size_t exactLength = 0) {
    FieldInfo f;
    f.name = name;
    f.kind = kind;
    f.exactLength = exactLength;
    f.assign = [member](Component& c, const nlohmann::json& v, const ObjectResolver&) {
        static_cast<T&>(c).*member = v.get<V>();
    };
    return f;
}
}  // namespace detail

template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, GameObject* T::*member, Needs needs) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Object;
    f.needs = needs;
    f.assign = [member](Component& c, const nlohmann::json& v, const ObjectResolver& resolve) {
        static_cast<T&>(c).*member = v.is_null() ? nullptr : resolve(v.get<std::string>());
    };
    f.objects = [member](const Component& c) {
        return std::vector<GameObject*>{static_cast<const T&>(c).*member};
    };
    info_.fields.push_back(std::move(f));
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::objectSlot(const std::string& name, std::function<GameObject*&(T&)> slot, Needs needs) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Object;
    f.needs = needs;
    f.assign = [slot](Component& c, const nlohmann::json& v, const ObjectResolver& resolve) {
        slot(static_cast<T&>(c)) = v.is_null() ? nullptr : resolve(v.get<std::string>());
    };
    f.objects = [slot](const Component& c) {
        return std::vector<GameObject*>{slot(const_cast<T&>(static_cast<const T&>(c)))};
    };
    info_.fields.push_back(std::move(f));
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, std::vector<GameObject*> T::*member, Needs needs,
                                      size_t exactLength) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::ObjectList;
    f.needs = needs;
    f.exactLength = exactLength;
    f.assign = [member](Component& c, const nlohmann::json& v, const ObjectResolver& resolve) {
        auto& list = static_cast<T&>(c).*member;
        list.clear();
        for (const auto& item : v) list.push_back(item.is_null() ? nullptr : resolve(item.get<std::string>()));
    };
    f.objects = [member](const Component& c) { return static_cast<const T&>(c).*member; };
    info_.fields.push_back(std::move(f));
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, int T::*member) {
    info_.fields.push_back(detail::plainField(name, FieldKind::Int, member));
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, float T::*member) {
    info_.fields.push_back(detail::plainField(name, FieldKind::Float, member));
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, bool T::*member) {
    info_.fields.push_back(detail::plainField(name, FieldKind::Bool, member));
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, std::string T::*member) {
    info_.fields.push_back(detail::plainField(name, FieldKind::Text, member));
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::levelData(
    const std::string& name, std::string T::*member,
    std::function<std::string(const std::string& text, const std::string& asset)> reader,
    const std::string& besideScene) {
    info_.fields.push_back(detail::plainField(name, FieldKind::Text, member));
    info_.fields.back().levelData = std::move(reader);
    info_.fields.back().besideScene = besideScene;
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, std::vector<std::string> T::*member,
                                      size_t exactLength) {
    info_.fields.push_back(detail::plainField(name, FieldKind::TextList, member, exactLength));
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::field(const std::string& name, std::vector<int> T::*member, size_t exactLength) {
    info_.fields.push_back(detail::plainField(name, FieldKind::IntList, member, exactLength));
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::handler(const std::string& name, void (T::*fn)(int), Where at) {
    return add(name, ArgKind::Int, true,
               [fn](Component& c, double a) { (static_cast<T&>(c).*fn)(static_cast<int>(a)); }, at);
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::handler(const std::string& name, void (T::*fn)(float), Where at) {
    return add(name, ArgKind::Float, true,
               [fn](Component& c, double a) { (static_cast<T&>(c).*fn)(static_cast<float>(a)); }, at);
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::handler(const std::string& name, std::function<void(T&)> fn, Where at) {
    return add(name, ArgKind::None, true, [fn = std::move(fn)](Component& c, double) { fn(static_cast<T&>(c)); }, at);
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::method(const std::string& name, std::function<void(T&)> fn, Where at) {
    return add(name, ArgKind::None, false, [fn = std::move(fn)](Component& c, double) { fn(static_cast<T&>(c)); },
               at);
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::add(const std::string& name, ArgKind arg, bool isPublic,
                                    std::function<void(Component&, double)> call, Where at) {
    const std::string where = TypeRegistry::place(at);
    auto [it, fresh] = info_.methods.try_emplace(name, MethodInfo{name, arg, isPublic, std::move(call), where});
    if (!fresh)
        registry_.fault(info_.name + "." + name + " is registered twice: at " + it->second.origin + " and at " +
                        where);
    return *this;
}

}  // namespace engine
