#pragma once
// Base of the long-lived services: Instance finds the one live component of
// T on first use and keeps it in the run's cache until it is destroyed.
#include "engine/engine.h"

namespace game {

template <class T>
class SingletonComponent : public engine::Component {
public:
    // The live T of this run, or null with "<Type>is nothing" logged (again on every call while none lives).
    static T* Instance(engine::Engine& e) {
        engine::Component*& cached = e.run().instance<T>();
        if (cached && cached->destroying()) cached = nullptr;
        if (!cached) {
            cached = e.template findFirst<T>();
            if (!cached) e.logError(typeName(e) + "is nothing");
        }
        return static_cast<T*>(cached);
    }

    // Like Instance, without the lookup's log line: for inspection tools.
    static T* Peek(engine::Engine& e) {
        engine::Component* cached = e.run().instance<T>();
        if (cached && !cached->destroying()) return static_cast<T*>(cached);
        return e.template findFirst<T>();
    }

private:
    static std::string typeName(const engine::Engine& e) {
        const engine::TypeInfo* info = e.types().find(typeid(T));
        return info ? info->name : "?";
    }
};

}  // namespace game
