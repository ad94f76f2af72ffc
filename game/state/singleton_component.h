#pragma once
// Base of the long-lived services: Instance finds the one live component of
// T on first use and keeps it until it is destroyed.
#include "engine/engine.h"

namespace game {

template <class T>
class SingletonComponent : public engine::Component {
public:
    ~SingletonComponent() override {
        if (instance == this) instance = nullptr;
    }

    // The live T, or null with "<Type>is nothing" logged (again on every call while none lives).
    static T* Instance() {
        if (instance && instance->destroying()) instance = nullptr;
        if (!instance) {
            engine::Engine& e = engine::Engine::current();
            instance = e.template findFirst<T>();
            if (!instance) e.logError(typeName() + "is nothing");
        }
        return instance;
    }

    // Like Instance, without the lookup's log line: for inspection tools.
    static T* Peek() {
        if (instance && !instance->destroying()) return instance;
        return engine::Engine::current().template findFirst<T>();
    }

private:
    static std::string typeName() {
        const engine::TypeInfo* info = engine::Engine::current().types().find(typeid(T));
        return info ? info->name : "?";
    }
    static inline T* instance = nullptr;
};

}  // namespace game
