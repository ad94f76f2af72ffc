#pragma once
// The base of every behaviour. A component lives on one scene object; the
// engine calls its life-cycle hooks in the frame order of engine.h.
#include <functional>
#include <string>

namespace engine {

class Engine;
class GameObject;
struct TypeInfo;

// One step of a routine: returns true to run again next frame, false when done.
using RoutineStep = std::function<bool()>;

class Component {
public:
    virtual ~Component() = default;

    // Created, fields set from scene data.
    virtual void awake() {}
    // First active, before its first frame.
    virtual void start() {}
    virtual void update() {}
    // Immediate-mode GUI pass.
    virtual void onGui() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onDestroy() {}

    GameObject& gameObject() const { return *object_; }
    // Inline: game code reaches its run's services through it many times a frame.
    Engine& engine() const { return *engine_; }
    const TypeInfo& type() const { return *type_; }
    // Destroyed, or on an object that is being destroyed.
    bool destroying() const;
    // Active in the hierarchy, enabled and not being destroyed.
    bool live() const;

    bool enabled = true;

    // Calls this component's method registered under name after delay seconds of game time.
    void invoke(const std::string& method, double delaySeconds);
    // Runs step once now and then once every frame while it returns true.
    void startRoutine(RoutineStep step);

private:
    friend class Engine;
    GameObject* object_ = nullptr;
    Engine* engine_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace engine
