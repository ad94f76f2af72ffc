#pragma once
// A headless engine over scene files written to a temporary asset folder, with
// a test-only component that writes every life-cycle event it sees into one
// shared log. The platform and the preferences store log their frame steps to
// the same log, so a test can read the order of a whole frame.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace enginetest {

inline std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
}

// Writes "<label>.<what>" for every hook; a test steers it through `hook`.
class Probe : public engine::Component {
public:
    std::string label;
    engine::GameObject* other = nullptr;
    engine::GameObject* picture = nullptr;
    std::vector<int> three;
    std::vector<engine::GameObject*> sounds;
    int number = 0;
    float ratio = 0;

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onGui() override { note("gui"); }
    void onDestroy() override { note("destroy"); }
    void Click() { note("click"); }
    void Hidden() { note("hidden"); }
    void Count(int n) { note("count" + std::to_string(n)); }

    void note(const std::string& what) {
        events().push_back(label + "." + what);
        if (hook) hook(*this, what);
    }
    // Runs after every note; (probe, event) such as (A, "update").
    static inline std::function<void(Probe&, const std::string&)> hook;
};

inline const engine::TypeRegistry& probeTypes() {
    static const engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        auto b = t.add<Probe>("Probe");
        b.field("label", &Probe::label)
            .field("other", &Probe::other)
            .field("picture", &Probe::picture, engine::Needs::Image)
            .field("three", &Probe::three, 3)
            .field("sounds", &Probe::sounds, engine::Needs::Audio)
            .field("number", &Probe::number)
            .field("ratio", &Probe::ratio)
            .handler("Click", &Probe::Click)
            .handler("Count", &Probe::Count)
            .method("Hidden", &Probe::Hidden);
        for (int n = 1; n <= 3; ++n)
            b.method(engine::familyName("Step%d", n), [n](Probe& p) { p.note("step" + std::to_string(n)); });
        return t;
    }();
    return types;
}

class RecordingPlatform : public platform::HeadlessPlatform {
public:
    explicit RecordingPlatform(std::string assetRoot) : HeadlessPlatform({std::move(assetRoot), true}) {}
    // Runs at the start of a frame's input step, as a platform's events would.
    std::function<void()> onPoll;
    void pollInput(engine::InputBatch&) override {
        if (onPoll) onPoll();
    }
    void present(const engine::Engine&) override { events().push_back("present"); }
};

class RecordingPreferences : public engine::Preferences {
public:
    int getInt(const std::string& key, int fallback) const override { return inner_->getInt(key, fallback); }
    bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }
    void setInt(const std::string& key, int value) override {
        inner_->setInt(key, value);
        pending_ = true;
    }
    engine::SaveOutcome commit() override {
        if (pending_) events().push_back("commit");
        pending_ = false;
        return inner_->commit();
    }

private:
    std::unique_ptr<engine::Preferences> inner_ = engine::makeMemoryPreferences();
    bool pending_ = false;
};

class World {
public:
    explicit World(const engine::TypeRegistry& types = probeTypes())
        : types_(types), root_(makeTempDir()), platform_(root_.string()) {
        std::filesystem::create_directories(root_ / "scenes");
        events().clear();
        Probe::hook = nullptr;
    }
    ~World() {
        engine_.reset();
        Probe::hook = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Writes scenes/NAME.json holding objects.
    void scene(const std::string& name, const nlohmann::json& objects) {
        file(name + ".json", nlohmann::json{{"scene", name}, {"objects", objects}}.dump());
    }
    void file(const std::string& name, const std::string& text) { std::ofstream(root_ / "scenes" / name) << text; }
    std::string path(const std::string& name) const { return (root_ / "scenes" / name).string(); }

    engine::Engine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<engine::Engine>(types_, platform_, prefs_);
            engine_->trace().enabled = true;
            // Every test also holds the kept draw list against the one the tree makes.
            engine_->setDrawListUpkeep(engine::DrawListUpkeep::Checked);
        }
        return *engine_;
    }
    RecordingPlatform& platform() { return platform_; }

    void load(const std::string& name) {
        if (!engine().loadSceneNow(name)) throw std::runtime_error("fixture scene did not load: " + name);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine().frame(engine().deltaTime());
    }
    void tap(float x, float y) {
        engine().queuePointer({engine::PointerEvent::Kind::Down, {x, y}});
        engine().queuePointer({engine::PointerEvent::Kind::Up, {x, y}});
        frames();
    }
    Probe* probe(const std::string& object) {
        engine::GameObject* o = engine().find(object);
        if (!o || o->components().empty()) return nullptr;
        return dynamic_cast<Probe*>(o->components().front().get());
    }
    nlohmann::json take(const std::string& channel) { return engine().trace().take(channel); }

    // The events whose label is label, without it: {"awake", "start", ...}.
    static std::vector<std::string> of(const std::string& label) {
        std::vector<std::string> out;
        for (const auto& e : events())
            if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
        return out;
    }

private:
    static std::filesystem::path makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "oneroom-engine-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    const engine::TypeRegistry& types_;
    std::filesystem::path root_;
    RecordingPlatform platform_;
    RecordingPreferences prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

// An object holding one Probe labelled label.
inline nlohmann::json probed(const std::string& name, const std::string& label, nlohmann::json extra = {}) {
    nlohmann::json o = {{"name", name}, {"components", {{{"type", "Probe"}, {"fields", {{"label", label}}}}}}};
    if (extra.is_object()) o.update(extra);
    return o;
}

}  // namespace enginetest
