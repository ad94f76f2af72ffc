#pragma once
// What one run holds beyond its scene: the single-instance services found so
// far, and the game's run-wide values (its settings, banner handles, lines told
// once, level data read). The engine owns one and ends it with the run, after
// every component; two engines in one process share nothing.
#include <memory>
#include <vector>

namespace engine {

class Component;

class RunContext {
public:
    RunContext() = default;
    // Values end in the reverse order of their making, as members do.
    ~RunContext() {
        while (!values_.empty()) values_.pop_back();
    }
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // This run's value of type T, made empty on first use.
    template <class T>
    T& get() {
        for (const Value& v : values_)
            if (v.key == key<T>()) return *static_cast<T*>(v.value.get());
        values_.push_back({key<T>(), Owned(new T(), [](void* p) { delete static_cast<T*>(p); })});
        return *static_cast<T*>(values_.back().value.get());
    }

    // This run's value of type T, or null while none has been made.
    template <class T>
    const T* find() const {
        for (const Value& v : values_)
            if (v.key == key<T>()) return static_cast<const T*>(v.value.get());
        return nullptr;
    }

    // The cached single instance of T: null until one is cached, and again
    // once the engine has let it go (forget).
    template <class T>
    Component*& instance() {
        for (auto& [k, c] : instances_)
            if (k == key<T>()) return c;
        return instances_.emplace_back(key<T>(), nullptr).second;
    }
    // The component ends: no cache may point at it any more.
    void forget(const Component& component) {
        for (auto& entry : instances_)
            if (entry.second == &component) entry.second = nullptr;
    }

private:
    // One address per type, the same in every run: a key that needs no registration.
    template <class T>
    static const void* key() {
        static constexpr char unique = 0;
        return &unique;
    }
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Value {
        const void* key;
        Owned value;
    };
    std::vector<Value> values_;
    std::vector<std::pair<const void*, Component*>> instances_;
};

}  // namespace engine
