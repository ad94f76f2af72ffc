#pragma once
// The engine: one scene of objects at a time (plus the objects kept across
// loads), and the frame that drives them. One frame, in this order (after
// reading the device from the platform):
//   1. input events to handlers (buttons, sliders, drop-downs)
//   2. update() of every live component, then the running tweens
//   3. delayed calls that are due
//   4. one step of every routine
//   5. the GUI pass
//   6. pending destructions
//   7. a requested scene load
//   8. the frame's preference writes committed, then drawing: the scene's draw
//      list (draw_list.h), kept from the last frame unless something it shows
//      changed, which the platform presents
// start() runs before a component's first update and GUI pass: right after
// its scene loads, or at the top of the first frame in which it is active.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/draw_records.h"
#include "engine/input_state.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/result.h"
#include "engine/run_context.h"
#include "engine/texture.h"
#include "engine/trace.h"
#include "engine/type_registry.h"

namespace engine {

struct SceneDesc;

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Delayed calls that schedule more calls can double every frame: the queue and
// each frame's share of it are bounded (a room schedules a handful at a time).
constexpr size_t kMostDelayedCalls = 1024;
constexpr size_t kMostCallsPerFrame = 256;

// How the draw list is kept. Kept: made again only when an object's setter,
// the tree's shape, the GUI pass or the screen changed since it was made, from
// the dense records. FromTree: made from the object tree on every read, as a
// measure to hold Kept against. Checked: kept, and also made from the tree on
// every read; a difference throws std::logic_error naming the first item that
// differs (a change made past the setters), so tests catch what Kept would miss.
enum class DrawListUpkeep { Kept, FromTree, Checked };

class Engine {
public:
    Engine(const TypeRegistry& types, Platform& platform, Preferences& prefs);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- scenes
    // Replaces the current scene at once; on bad data logs one line and keeps the old one.
    bool loadSceneNow(const std::string& name);
    // Loads at the end of this frame (step 7).
    void requestLoad(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // The asset that holds scene name: scenes/NAME.json.
    static std::string sceneAsset(const std::string& name);

    // ---- the frame
    void frame(double dt);
    uint64_t frameCount() const { return frameCount_; }
    double time() const { return time_; }
    double deltaTime() const { return dt_; }
    // dt used by calls made between frames (the scripted player's call command).
    void setDeltaTime(double dt) { dt_ = dt; }

    // ---- objects
    // The first object named name that is not being destroyed, active or not.
    GameObject* find(const std::string& name) const;
    GameObject* findById(uint64_t id) const;
    Component* findFirst(std::type_index type) const;
    Component* findFirst(const std::string& typeName) const;
    template <class T>
    T* findFirst() const {
        return static_cast<T*>(findFirst(std::type_index(typeid(T))));
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    void destroy(GameObject& object, double delaySeconds = 0);
    void destroy(Component& component);
    void keepAcrossLoads(GameObject& object);

    // ---- calls
    void invoke(Component& component, const std::string& method, double delaySeconds);
    // Whether component has delayed calls still to run (a tool waits for them to settle).
    bool hasPendingCalls(const Component& component) const;
    void startRoutine(Component& component, RoutineStep step);
    // Runs a bound handler now. source: the object whose event it is. Refused,
    // with the reason, when the target does not live.
    Result<void> callHandler(const HandlerBinding& binding, GameObject* source, std::optional<double> eventValue);

    // ---- tweening: moves a local position to target with ease-out; 0 s puts it there at once.
    void moveLocal(GameObject& object, Vec3 target, double durationSeconds);

    // ---- input
    void queuePointer(PointerEvent event) { queued_.pointers.push_back(event); }
    void queueBackKey() { queued_.backKey = true; }
    bool backKeyDown() const { return inputState_.backKeyDown; }
    void setPaused(bool paused);
    // Topmost object that takes a touch at point, or null: the draw list read front to back.
    GameObject* hitTest(Vec2 point) const;
    // Selects option index of the drop-down on object, as a finger would.
    void chooseOption(GameObject& object, int index);

    // ---- services
    Preferences& prefs() { return prefs_; }
    // What this run holds beyond the scene (run_context.h).
    RunContext& run() { return run_; }
    const RunContext& run() const { return run_; }
    // The device as read from the platform at the top of this frame.
    const DeviceInfo& device() const { return device_; }
    // Reads the device again now: a change made between frames (the scripted player's) shows at once.
    void pollDevice() { device_ = platform_.deviceInfo(); }
    Platform& platform() { return platform_; }
    AdSdk& ads();
    const TypeRegistry& types() const { return types_; }
    Trace& trace() { return trace_; }
    // Opens only a web address (web_address.h); anything else is one log line.
    void openUrl(const std::string& url);
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void logError(const std::string& line);
    Vec2 screenSize() const { return platform_.screenSize(); }
    void setFullScreen(bool on) { platform_.setFullScreen(on); }

    // ---- audio
    void play(AudioSource& source);
    void stop(AudioSource& source);
    void setVolume(AudioSource& source, float volume);
    void playOneShot(const AudioSource& source, const std::string& clip);

    // ---- pictures: every picture in subtree (shown or not) is decoded ahead by a drawing platform
    void preparePictures(const GameObject& subtree);

    // ---- GUI pass
    void guiDrawTexture(Rect pixels, const Texture& texture, Color tint);
    const std::vector<GuiCommand>& guiCommands() const { return gui_; }

    // ---- drawing (draw_list.h): the frame's look, brought up to date just before present.
    // Its texts point into the scene: read it before the scene changes again.
    const DrawList& drawList() const { return drawList_; }
    // Brought up to date with the scene as it is now, so that a screenshot sees
    // every change made since the frame was drawn (touches do the same).
    const DrawList& rebuildDrawList() const;
    void setDrawListUpkeep(DrawListUpkeep upkeep) { upkeep_ = upkeep; }
    // How many times the list has been made: an unchanged frame makes none.
    uint64_t drawListsMade() const { return drawListsMade_; }

private:
    friend class GameObject;  // its setters tell the kept draw list

    struct DelayedCall {
        Component* target;
        const MethodInfo* method;
        double due;
        uint64_t seq;
    };
    struct Routine {
        Component* owner;
        RoutineStep step;
        uint64_t startedFrame;
    };
    struct Tween {
        uint64_t objectId;
        Vec3 from, to;
        double duration, elapsed;
    };
    struct PendingDestroy {
        uint64_t objectId;
        double due;
    };

    void instantiate(const SceneDesc& scene);
    void runStarts();
    void dispatchInput(const InputBatch& input);
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void fire(GameObject& source, const std::vector<HandlerBinding>& bindings, std::optional<double> value);
    void stepTweens();
    void runDueCalls();
    void stepRoutines();
    void runDestructions();
    void destroyNow(GameObject& object);
    void forget(Component& component);
    void forgetTree(GameObject& object);
    void removeDeadComponents();
    // The draw list as the scene is now; made again without the GUI pass, which
    // takes no touches and whose textures may have gone with their owners since it ran.
    const DrawList& touchList() const;
    // Objects came or went: the records are made again, and then the list.
    void shapeChanged() {
        drawRecords_.markStale();
        ++drawVersion_;
    }
    void makeDrawList(const std::vector<GuiCommand>& gui, uint64_t guiDigest) const;
    void checkDrawList(const std::vector<GuiCommand>& gui) const;

    const TypeRegistry& types_;
    Platform& platform_;
    Preferences& prefs_;
    RunContext run_;  // ends after every component, which may hold pointers into it
    DeviceInfo device_;
    Trace trace_;

    std::string sceneName_;
    std::string pendingLoad_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unordered_map<uint64_t, GameObject*> byId_;
    uint64_t nextId_ = 1;

    std::vector<Component*> components_;  // creation order; null once destroyed
    std::vector<Component*> updaters_, guiPass_, unstarted_;
    std::vector<Component*> startBatch_;  // runStarts' pass, its storage kept: waiting components cost nothing
    bool startsRunning_ = false;
    bool componentsDirty_ = false;

    std::vector<DelayedCall> calls_;
    uint64_t callSeq_ = 0;
    bool callsOverflowed_ = false;
    std::vector<Routine> routines_;
    std::vector<Tween> tweens_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GuiCommand> gui_;
    std::vector<PictureRequest> prepare_;  // reused: asking ahead allocates nothing once warm
    mutable DrawList drawList_;           // the scene's look, kept; storage reused
    mutable DrawRecords drawRecords_;
    mutable DrawList treeList_;  // Checked: the same made from the tree
    DrawListUpkeep upkeep_ = DrawListUpkeep::Kept;
    uint64_t drawVersion_ = 1;  // moves with every change of what the list shows
    mutable uint64_t madeVersion_ = 0, madeGui_ = 0;
    mutable uint64_t drawListsMade_ = 0;

    InputBatch queued_, input_;
    InputState inputState_;
    bool quitRequested_ = false;
    bool adsHandedOut_ = false;

    double time_ = 0, dt_ = 1.0 / 60;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
