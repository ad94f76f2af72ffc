#include "engine/engine.h"

#include <algorithm>

#include "engine/draw_list_builder.h"
#include "engine/printable.h"
#include "engine/scene_data.h"
#include "engine/web_address.h"

namespace engine {
namespace {
// Game time is a sum of frame steps; this absorbs the rounding of that sum.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool Component::destroying() const { return destroying_ || object_->destroying(); }

bool Component::live() const { return enabled && !destroying() && object_->activeInHierarchy(); }

void Component::invoke(const std::string& method, double delaySeconds) {
    engine().invoke(*this, method, delaySeconds);
}

void Component::startRoutine(RoutineStep step) { engine().startRoutine(*this, std::move(step)); }

void GameObject::drawChanged() { ++engine_->drawVersion_; }

void GameObject::placeChanged() {
    ++engine_->drawVersion_;
    engine_->drawRecords_.refresh(*this);
}

Vec2 GameObject::canvasCentre() const {
    Vec2 c{kCanvasWidth / 2, kCanvasHeight / 2};
    for (const GameObject* o = this; o; o = o->parent_) c.x += o->localPosition.x, c.y += o->localPosition.y;
    return c;
}

Engine::Engine(const TypeRegistry& types, Platform& platform, Preferences& prefs)
    : types_(types), platform_(platform), prefs_(prefs) {
    device_ = platform_.deviceInfo();
}

Engine::~Engine() {
    // Components end with their objects; the kept ones too.
    for (auto& root : roots_) forgetTree(*root);
    roots_.clear();
    prefs_.commit();
    if (adsHandedOut_) platform_.ads().reportTo(nullptr);
}

// ---------------------------------------------------------------- scenes

std::string Engine::sceneAsset(const std::string& name) { return "scenes/" + name + ".json"; }

void Engine::requestLoad(const std::string& name) {
    trace_.record("loads", name);
    pendingLoad_ = name;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos) {
        logError("scene '" + name + "': not a scene name");
        return false;
    }
    const Result<SceneDesc> read = readScene(
        sceneAsset(name), types_, [this](const std::string& asset) { return platform_.readAsset(asset); }, run_);
    if (!read) {
        logError(read.error());
        return false;
    }
    // Everything not kept goes, in creation order, before the new scene is built.
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& root : roots_) {
        if (root->keepAcrossLoads_) {
            kept.push_back(std::move(root));
        } else {
            forgetTree(*root);
        }
    }
    roots_ = std::move(kept);
    removeDeadComponents();
    sceneName_ = read->name;
    instantiate(*read);
    return true;
}

void Engine::instantiate(const SceneDesc& scene) {
    std::unordered_map<std::string, GameObject*> byName;
    struct Pending {
        Component* component;
        const ComponentDesc* desc;
    };
    std::vector<Pending> created;

    auto build = [&](auto&& self, const ObjectDesc& d, GameObject* parent) -> void {
        auto obj = std::make_unique<GameObject>(*this, nextId_++, d.name);
        GameObject* o = obj.get();
        o->parent_ = parent;
        o->position_ = d.position;
        o->rotation_ = d.rotation;
        o->layer = d.layer;
        o->size_ = d.size;
        o->active_ = d.active;
        o->image_ = d.image;
        o->text_ = d.text;
        o->button_ = d.button;
        o->slider_ = d.slider;
        o->dropdown_ = d.dropdown;
        o->audio = d.audio;
        byId_[o->id_] = o;
        byName.emplace(d.name, o);
        for (const auto& cd : d.components) {
            auto c = cd.type->create();
            c->object_ = o;
            c->engine_ = this;
            c->type_ = cd.type;
            created.push_back({c.get(), &cd});
            o->components_.push_back(std::move(c));
        }
        if (parent) {
            parent->children_.push_back(std::move(obj));
        } else {
            roots_.push_back(std::move(obj));
        }
        for (const auto& child : d.children) self(self, child, o);
    };
    for (const auto& root : scene.roots) build(build, root, nullptr);
    std::stable_sort(roots_.begin(), roots_.end(), [](const auto& a, const auto& b) { return a->layer < b->layer; });
    shapeChanged();

    ObjectResolver resolve = [&](const std::string& name) {
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    };
    for (auto& p : created) {
        for (const auto& [key, value] : p.desc->fields.items()) p.desc->type->field(key, run_)->assign(*p.component, value, resolve);
        for (const FieldInfo* f : p.desc->type->everyField(run_))
            if (!f->besideScene.empty() && !p.desc->fields.contains(f->name))
                f->assign(*p.component, levelDataAsset(*f, p.desc->fields, scene.name), resolve);
        components_.push_back(p.component);
        if (p.desc->type->hasUpdate) updaters_.push_back(p.component);
        if (p.desc->type->hasGui) guiPass_.push_back(p.component);
        unstarted_.push_back(p.component);
    }
    for (auto& p : created)
        if (!p.component->destroying_) p.component->awake();
    auto playOnAwake = [&](auto&& self, GameObject& o) -> void {
        if (o.audio && o.audio->playOnAwake && o.activeInHierarchy()) play(*o.audio);
        for (auto& c : o.children_) self(self, *c);
    };
    for (auto& root : roots_) playOnAwake(playOnAwake, *root);
    runStarts();
}

// ---------------------------------------------------------------- the frame

void Engine::frame(double dt) {
    dt_ = dt;
    time_ += dt;
    ++frameCount_;

    pollDevice();
    input_ = std::move(queued_);
    queued_.clear();
    platform_.pollInput(input_);
    if (input_.quitRequested) quit();
    if (input_.paused) setPaused(true);
    if (input_.resumed) setPaused(false);
    inputState_.backKeyDown = input_.backKey;

    runStarts();
    dispatchInput(input_);  // 1
    for (size_t i = 0; i < updaters_.size(); ++i)  // 2
        if (Component* c = updaters_[i]; c && c->started_ && c->live()) c->update();
    stepTweens();
    runDueCalls();    // 3
    stepRoutines();   // 4
    gui_.clear();     // 5
    for (size_t i = 0; i < guiPass_.size(); ++i)
        if (Component* c = guiPass_[i]; c && c->started_ && c->live()) c->onGui();
    runDestructions();  // 6
    if (!pendingLoad_.empty()) {  // 7
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        loadSceneNow(name);
    }
    prefs_.commit();  // 8
    rebuildDrawList();
    platform_.present(*this);
    inputState_.backKeyDown = false;
}

void Engine::runStarts() {
    if (unstarted_.empty()) return;
    // start() may create or activate more; those wait for the next pass. Components on inactive objects
    // wait in every frame, so the pass swaps two vectors whose storage is kept, rather than making one;
    // a pass started from inside a start() (a scene loaded there) takes a vector of its own.
    std::vector<Component*> own;
    const bool nested = startsRunning_;
    std::vector<Component*>& batch = nested ? own : startBatch_;
    startsRunning_ = true;
    batch.clear();
    batch.swap(unstarted_);
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (!c || c->destroying()) continue;
        if (c->live()) {
            c->started_ = true;
            c->start();
        } else {
            unstarted_.push_back(c);
        }
    }
    batch.clear();
    startsRunning_ = nested;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::find(const std::string& name) const {
    auto search = [&](auto&& self, GameObject& o) -> GameObject* {
        if (o.destroying_) return nullptr;
        if (o.name_ == name) return &o;
        for (auto& c : o.children_)
            if (GameObject* hit = self(self, *c)) return hit;
        return nullptr;
    };
    for (auto& root : roots_)
        if (GameObject* hit = search(search, *root)) return hit;
    return nullptr;
}

GameObject* Engine::findById(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->destroying_ ? nullptr : it->second;
}

Component* Engine::findFirst(std::type_index type) const {
    for (Component* c : components_)
        if (c && c->type_->cppType == type && c->live()) return c;
    return nullptr;
}

Component* Engine::findFirst(const std::string& typeName) const {
    for (Component* c : components_)
        if (c && c->type_->name == typeName && c->live()) return c;
    return nullptr;
}

void Engine::destroy(GameObject& object, double delaySeconds) {
    // Gone from lookups, touches and the rest of the frame at once; freed in step 6.
    auto mark = [](auto&& self, GameObject& o) -> void {
        o.destroying_ = true;
        for (auto& child : o.children_) self(self, *child);
    };
    if (delaySeconds <= 0) mark(mark, object), shapeChanged();
    destroyQueue_.push_back({object.id_, time_ + delaySeconds});
}

void Engine::destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    componentDestroyQueue_.push_back(&component);
}

void Engine::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->keepAcrossLoads_ = true;
}

void Engine::runDestructions() {
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* c : components) {
        GameObject& o = *c->object_;
        forget(*c);
        auto& list = o.components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }

    std::vector<uint64_t> due;
    for (auto it = destroyQueue_.begin(); it != destroyQueue_.end();) {
        if (it->due <= time_ + kTimeSlack) {
            due.push_back(it->objectId);
            it = destroyQueue_.erase(it);
        } else {
            ++it;
        }
    }
    for (uint64_t id : due) {
        auto it = byId_.find(id);
        if (it != byId_.end()) destroyNow(*it->second);
    }
    removeDeadComponents();
}

void Engine::destroyNow(GameObject& object) {
    forgetTree(object);
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; }),
                   siblings.end());
}

void Engine::forget(Component& c) {
    c.destroying_ = true;
    c.onDestroy();
    run_.forget(c);
    std::erase(componentDestroyQueue_, &c);
    for (auto& list : {&components_, &updaters_, &guiPass_, &unstarted_})
        std::replace(list->begin(), list->end(), &c, static_cast<Component*>(nullptr));
    for (auto& call : calls_)
        if (call.target == &c) call.target = nullptr;
    for (auto& r : routines_)
        if (r.owner == &c) r.owner = nullptr;
    componentsDirty_ = true;
}

void Engine::forgetTree(GameObject& object) {
    object.destroying_ = true;
    shapeChanged();
    for (auto& c : object.components_) forget(*c);
    for (auto& child : object.children_) forgetTree(*child);
    if (object.audio) platform_.audio().release(*object.audio);
    byId_.erase(object.id_);
    inputState_.forget(object.id_);
}

void Engine::removeDeadComponents() {
    if (!componentsDirty_) return;
    for (auto& list : {&components_, &updaters_, &guiPass_, &unstarted_}) std::erase(*list, nullptr);
    std::erase_if(calls_, [](const DelayedCall& c) { return !c.target; });
    std::erase_if(routines_, [](const Routine& r) { return !r.owner; });
    componentsDirty_ = false;
}

// ---------------------------------------------------------------- calls

void Engine::invoke(Component& component, const std::string& method, double delaySeconds) {
    const MethodInfo* m = component.type().method(method, run_);
    if (!m) {
        logError(component.type().name + ": no method '" + method + "' to call later");
        return;
    }
    if (calls_.size() >= kMostDelayedCalls) {
        // Said once until the queue has half drained: a flood would otherwise log a line per call.
        if (!callsOverflowed_)
            logError(component.type().name + ": more than " + std::to_string(kMostDelayedCalls) +
                     " delayed calls waiting; '" + method + "' and those after it are dropped");
        callsOverflowed_ = true;
        return;
    }
    if (calls_.size() < kMostDelayedCalls / 2) callsOverflowed_ = false;
    calls_.push_back({&component, m, time_ + delaySeconds, callSeq_++});
}

bool Engine::hasPendingCalls(const Component& component) const {
    for (const DelayedCall& c : calls_)
        if (c.target == &component) return true;
    return false;
}

void Engine::runDueCalls() {
    // Calls scheduled while these run wait for the next frame, even with no delay.
    const uint64_t seqLimit = callSeq_;
    // Those beyond the frame's share stay due and run first next frame.
    for (size_t ran = 0; ran < kMostCallsPerFrame; ++ran) {
        auto next = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (!it->target || it->seq >= seqLimit || it->due > time_ + kTimeSlack) continue;
            if (next == calls_.end() || it->due < next->due || (it->due == next->due && it->seq < next->seq)) next = it;
        }
        if (next == calls_.end()) break;
        DelayedCall call = *next;
        calls_.erase(next);
        if (call.target && !call.target->destroying()) call.method->call(*call.target, 0);
    }
}

void Engine::startRoutine(Component& component, RoutineStep step) {
    if (!step()) return;
    routines_.push_back({&component, std::move(step), frameCount_});
}

void Engine::stepRoutines() {
    const size_t count = routines_.size();  // routines started by these steps begin next frame
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].owner || routines_[i].startedFrame == frameCount_) continue;
        // The step may start routines, which can move the vector: call through a copy.
        RoutineStep step = routines_[i].step;
        if (!step()) routines_[i].owner = nullptr;
    }
    std::erase_if(routines_, [](const Routine& r) { return !r.owner; });
}

Result<void> Engine::callHandler(const HandlerBinding& b, GameObject* source, std::optional<double> eventValue) {
    const TypeInfo* type = b.boundType ? b.boundType : types_.find(b.type, run_);
    if (!type) return Error{"unknown component type '" + b.type + "'"};
    const MethodInfo* m = b.boundMethod ? b.boundMethod : type->method(b.method, run_);
    if (!m) return Error{"unknown handler '" + b.type + "." + b.method + "'"};
    Component* target = nullptr;
    GameObject* holder = b.target.empty() ? source : find(b.target);
    if (holder) {
        for (auto& c : holder->components_)
            if (c->type_ == type && !c->destroying()) target = c.get();
    }
    // By the type itself: types that level data declares share one C++ class.
    if (!target && b.target.empty())
        for (Component* c : components_)
            if (c && c->type_ == type && c->live()) {
                target = c;
                break;
            }
    if (!target) return Error{"no live " + b.type + " for " + b.type + "." + b.method};
    if (m->arg != ArgKind::None && !b.arg && !eventValue) return Error{b.type + "." + b.method + " needs an argument"};
    m->call(*target, b.arg ? *b.arg : eventValue.value_or(0));
    return {};
}

// ---------------------------------------------------------------- tweens

void Engine::moveLocal(GameObject& object, Vec3 target, double durationSeconds) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.objectId == object.id_; });
    if (durationSeconds <= 0) {
        object.setLocalPosition(target);
        return;
    }
    tweens_.push_back({object.id_, object.localPosition, target, durationSeconds, 0});
}

void Engine::stepTweens() {
    for (auto& t : tweens_) {
        GameObject* o = findById(t.objectId);
        if (!o) {
            t.duration = -1;
            continue;
        }
        t.elapsed += dt_;
        double u = t.elapsed + kTimeSlack >= t.duration ? 1.0 : t.elapsed / t.duration;
        double e = 1 - (1 - u) * (1 - u);  // ease-out
        auto lerp = [e](float a, float b) { return static_cast<float>(a + (b - a) * e); };
        o->setLocalPosition(u >= 1 ? t.to : Vec3{lerp(t.from.x, t.to.x), lerp(t.from.y, t.to.y), lerp(t.from.z, t.to.z)});
        if (u >= 1) t.duration = -1;
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.duration < 0; });
}

// ---------------------------------------------------------------- services

void Engine::setPaused(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->live()) c->onPause(paused);  // as for updates: live ones only
}

AdSdk& Engine::ads() {
    AdSdk& sdk = platform_.ads();
    sdk.reportTo(this);
    adsHandedOut_ = true;
    return sdk;
}

void Engine::openUrl(const std::string& url) {
    if (const std::string fault = webAddressFault(url); !fault.empty()) {
        logError("link '" + url + "' is not opened: " + fault);
        return;
    }
    trace_.record("links", url);
    platform_.openUrl(url);
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    trace_.record("quit", true);
    platform_.quit();
}

void Engine::logError(const std::string& raw) {
    // A line may quote damaged input; it must stay one valid line for terminals and dumps.
    const std::string line = printable(raw);
    trace_.record("log", line);
    platform_.logLine(line);
}

void Engine::play(AudioSource& s) {
    s.playing = true;
    platform_.audio().play(s);
}

void Engine::stop(AudioSource& s) {
    s.playing = false;
    platform_.audio().stop(s);
}

void Engine::setVolume(AudioSource& s, float volume) {
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    platform_.audio().setVolume(s);
}

void Engine::playOneShot(const AudioSource& s, const std::string& clip) { platform_.audio().playOneShot(clip, s.volume); }

void Engine::preparePictures(const GameObject& subtree) {
    prepare_.clear();
    auto collect = [this](auto& self, const GameObject& o) -> void {
        if (o.destroying()) return;
        if (o.image && !o.image->picture.empty()) prepare_.push_back({o.image->picture, o.size});
        for (const auto& child : o.children()) self(self, *child);
    };
    collect(collect, subtree);
    if (!prepare_.empty()) platform_.preparePictures(prepare_);
}

void Engine::guiDrawTexture(Rect pixels, const Texture& texture, Color tint) { gui_.push_back({pixels, &texture, tint}); }

const DrawList& Engine::rebuildDrawList() const {
    const Vec2 pixels = platform_.screenSize();
    if (upkeep_ == DrawListUpkeep::FromTree) {
        buildDrawListFromTree(drawList_, roots_, gui_, pixels);
        ++drawListsMade_;
        return drawList_;
    }
    const uint64_t gui = guiDigest(gui_);
    if (madeVersion_ != drawVersion_ || madeGui_ != gui || !(drawList_.pixels == pixels)) makeDrawList(gui_, gui);
    if (upkeep_ == DrawListUpkeep::Checked) checkDrawList(gui_);
    return drawList_;
}

const DrawList& Engine::touchList() const {
    static const std::vector<GuiCommand> kNoGui;
    static const uint64_t kNoGuiDigest = guiDigest(kNoGui);
    const Vec2 pixels = platform_.screenSize();
    if (upkeep_ == DrawListUpkeep::FromTree) {
        buildDrawListFromTree(drawList_, roots_, kNoGui, pixels);
        ++drawListsMade_;
        return drawList_;
    }
    if (madeVersion_ != drawVersion_ || !(drawList_.pixels == pixels)) makeDrawList(kNoGui, kNoGuiDigest);
    if (upkeep_ == DrawListUpkeep::Checked) checkDrawList(madeGui_ == kNoGuiDigest ? kNoGui : gui_);
    return drawList_;
}

void Engine::makeDrawList(const std::vector<GuiCommand>& gui, uint64_t guiDigest) const {
    drawRecords_.update(roots_);
    buildDrawList(drawList_, drawRecords_, gui, platform_.screenSize());
    madeVersion_ = drawVersion_;
    madeGui_ = guiDigest;
    ++drawListsMade_;
}

void Engine::checkDrawList(const std::vector<GuiCommand>& gui) const {
    buildDrawListFromTree(treeList_, roots_, gui, platform_.screenSize());
    if (treeList_.digest == drawList_.digest) return;
    const std::vector<DrawItem>& kept = drawList_.items;
    const std::vector<DrawItem>& tree = treeList_.items;
    size_t i = 0;
    auto alike = [](const DrawItem& a, const DrawItem& b) {
        return a.kind == b.kind && a.flags == b.flags && a.object == b.object && a.part == b.part &&
               a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w && a.rect.h == b.rect.h &&
               a.color == b.color && a.rotation == b.rotation && a.size == b.size && a.text == b.text;
    };
    while (i < kept.size() && i < tree.size() && alike(kept[i], tree[i])) ++i;
    // Items alike but digests not: a name or text changed in place, under the kept list's own view of it.
    const std::string where =
        i == kept.size() && i == tree.size() ? std::string("a picture's name or a text changed in place")
        : [&] {
              const uint64_t id = i < tree.size() ? tree[i].object : kept[i].object;
              const GameObject* o = findById(id);
              return "item " + std::to_string(i) + " of " + std::to_string(tree.size()) + " (" +
                     (o ? o->name() : std::string("no object")) + ") differs";
          }();
    throw std::logic_error("frame " + std::to_string(frameCount_) + ": the kept draw list is not the scene's: " + where +
                           " (a change past the setters, or one the records missed)");
}

}  // namespace engine
