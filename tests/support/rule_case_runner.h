#pragma once
// Runs one rule case against a room scene loaded from an asset folder: the
// flags before, the dial values, the call, and what came of it: the view and
// close-up shown, the sounds in order, the flags set and cleared, the
// component's objects hidden and shown, the pictures changed, and for cases
// that run on, every frame in which something changed.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "game/game.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"

namespace rulecases {

using nlohmann::json;

// Where the strips wait before a call: on no view and no close-up, so that
// "unchanged" and "parked" both show.
constexpr engine::Vec3 kStripsAside{123, 0, 0};
constexpr float kPitch = 2500;

// Headless, and keeps the names of the pictures the engine asked to decode ahead.
class PreparingPlatform : public platform::HeadlessPlatform {
public:
    explicit PreparingPlatform(const std::string& assetRoot) : HeadlessPlatform({assetRoot, true}) {}
    void preparePictures(const std::vector<engine::PictureRequest>& pictures) override {
        for (const auto& p : pictures) prepared.emplace(p.picture);
    }
    std::set<std::string> prepared;
};

class RoomUnderTest {
public:
    RoomUnderTest(const std::string& assetRoot, std::string scene, const engine::TypeRegistry& types = game::gameTypes())
        : scene_(std::move(scene)), platform_(assetRoot), prefs_(engine::makeMemoryPreferences()) {
        engine_ = std::make_unique<engine::Engine>(types, platform_, *prefs_);
        engine_->trace().enabled = true;
        if (!engine_->loadSceneNow("services")) throw std::runtime_error("services did not load");
        reload();
    }

    engine::Engine& engine() { return *engine_; }
    PreparingPlatform& platform() { return platform_; }

    void reload() {
        if (!engine_->loadSceneNow(scene_)) throw std::runtime_error(scene_ + " did not load");
        remember();
        engine_->trace().take("sounds");
        engine_->trace().take("log");
    }

    json run(const json& c, bool objectsShown) {
        const std::string call = c["call"];
        const auto sep = call.find_first_of(".:");
        const std::string type = call.substr(0, sep), method = call.substr(sep + 1);
        setFlags(c["flags"]);
        if (c.value("reload", false)) {
            reload();
            json out = json::object();
            out["view"] = view();
            out["sounds"] = engine_->trace().take("sounds");
            diffFlags(c["flags"], out);
            return out;
        }
        restore();
        strip("PanelRooms").setLocalPosition(kStripsAside);
        strip("PanelItems").setLocalPosition(kStripsAside);
        engine::Component* component = engine_->findFirst(type);
        if (!component) throw std::runtime_error("no live " + type);
        const std::vector<engine::GameObject*> objects = objectsOf(*component);
        for (engine::GameObject* o : objects) o->setActive(objectsShown);
        std::vector<std::string> pictures;
        for (engine::GameObject* o : objects) pictures.push_back(o->image ? o->image->picture : "");

        const std::vector<int> dials = c.contains("dials") ? c["dials"].get<std::vector<int>>() : std::vector<int>{};
        for (size_t d = 0; d < dials.size(); ++d)
            for (int k = 0; k < dials[d]; ++k) callOrThrow(type, "PushBotton" + std::to_string(d + 1));
        engine_->trace().take("sounds");

        callOrThrow(type, method);
        json out = json::object();
        out["view"] = view();
        out["closeup"] = closeup();
        out["sounds"] = engine_->trace().take("sounds");
        diffFlags(c["flags"], out);
        diffObjects(objects, objectsShown, out);
        json changed = json::object();
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->image && objects[i]->image->picture != pictures[i])
                changed[objects[i]->name()] = objects[i]->image->picture;
        if (!changed.empty()) out["pictures"] = changed;

        if (c.contains("seconds")) out["timeline"] = runOn(c["seconds"].get<double>(), objects, objectsShown);

        // Turn the dials on round to 0, so the next case finds them there.
        if (c.contains("values")) {
            const int values = c["values"];
            std::vector<int> turned = dials;
            const std::string pushed = "PushBotton";
            if (method.rfind(pushed, 0) == 0) {
                const size_t d = std::stoul(method.substr(pushed.size())) - 1;
                if (turned.size() <= d) turned.resize(d + 1, 0);
                ++turned[d];
            }
            for (size_t d = 0; d < turned.size(); ++d)
                for (int k = turned[d] % values; k != 0 && k < values; ++k)
                    callOrThrow(type, "PushBotton" + std::to_string(d + 1));
            engine_->trace().take("sounds");
        }
        const json log = engine_->trace().take("log");
        if (!log.empty()) out["log"] = log;
        return out;
    }

    // Both runs of a case: the component's objects all shown first (what hides
    // shows), then all hidden (what shows shows).
    json result(const json& c) {
        json out = run(c, true);
        if (!c.value("reload", false)) {
            json second = run(c, false);
            if (second.contains("shown")) out["shown"] = second["shown"];
            else out.erase("shown");
        }
        return out;
    }

private:
    void callOrThrow(const std::string& type, const std::string& method) {
        const engine::Result<void> called = engine_->callHandler({type, method, std::nullopt, ""}, nullptr, std::nullopt);
        if (!called) throw std::runtime_error(type + "." + method + ": " + called.error());
    }

    engine::GameObject& strip(const std::string& name) {
        engine::GameObject* o = engine_->find(name);
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }

    static std::vector<engine::GameObject*> objectsOf(const engine::Component& c) {
        std::vector<engine::GameObject*> out;
        for (const engine::FieldInfo* f : c.type().everyField(c.engine().run())) {
            if (!f->objects || f->name == "PanelRooms" || f->name == "PanelItems") continue;
            for (engine::GameObject* o : f->objects(c))
                if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
        }
        return out;
    }

    void setFlags(const json& flags) {
        game::FlagManager::Instance(engine())->ResetFlags();
        for (int f : flags) game::setFlag(engine(), f, true);
    }

    void diffFlags(const json& before, json& out) {
        const std::set<int> given = before.get<std::set<int>>();
        json set = json::array(), cleared = json::array();
        for (int i = 0; i < game::kProgressFlagCount; ++i) {
            if (game::flag(engine(), i) && !given.count(i)) set.push_back(i);
            if (!game::flag(engine(), i) && given.count(i)) cleared.push_back(i);
        }
        out["set"] = set;
        out["cleared"] = cleared;
    }

    static void diffObjects(const std::vector<engine::GameObject*>& objects, bool wereShown, json& out) {
        json changed = json::array();
        for (engine::GameObject* o : objects)
            if (o->activeSelf() != wereShown) changed.push_back(o->name());
        if (!changed.empty()) out[wereShown ? "hidden" : "shown"] = changed;
    }

    json view() {
        const engine::Vec3 p = strip("PanelRooms").localPosition;
        const float n = -p.x / kPitch + 1;
        if (p.y != 0 || p.z != 0 || n != static_cast<float>(static_cast<int>(n)) || n < 1) return nullptr;
        return static_cast<int>(n);
    }

    json closeup() {
        const engine::Vec3 p = strip("PanelItems").localPosition;
        if (p == kStripsAside) return nullptr;
        if (p == engine::Vec3{-kPitch, 0, 0}) return "parked";
        const float c = p.x / kPitch;
        if (p.y != 0 || p.z != 0 || c != static_cast<float>(static_cast<int>(c)) || c < 0) return "elsewhere";
        return static_cast<int>(c);
    }

    // Every frame for seconds after the call in which something changed.
    json runOn(double seconds, const std::vector<engine::GameObject*>& objects, bool shown) {
        json timeline = json::array();
        const double t0 = engine_->time();
        json lastView = view(), lastCloseup = closeup();
        std::set<int> lastFlags = flagSet();
        std::vector<bool> lastActive;
        for (engine::GameObject* o : objects) lastActive.push_back(o->activeSelf());
        (void)shown;
        while (engine_->time() < t0 + seconds) {
            engine_->frame(1.0 / 60);
            json entry = json::object();
            if (json v = view(); v != lastView) entry["view"] = lastView = v;
            if (json c = closeup(); c != lastCloseup) entry["closeup"] = lastCloseup = c;
            if (json s = engine_->trace().take("sounds"); !s.empty()) entry["sounds"] = s;
            const std::set<int> now = flagSet();
            json set = json::array(), cleared = json::array();
            for (int f : now)
                if (!lastFlags.count(f)) set.push_back(f);
            for (int f : lastFlags)
                if (!now.count(f)) cleared.push_back(f);
            if (!set.empty()) entry["set"] = set;
            if (!cleared.empty()) entry["cleared"] = cleared;
            lastFlags = now;
            json hidden = json::array(), appeared = json::array();
            for (size_t i = 0; i < objects.size(); ++i) {
                const bool a = objects[i]->activeSelf();
                if (a != lastActive[i]) (a ? appeared : hidden).push_back(objects[i]->name());
                lastActive[i] = a;
            }
            if (!hidden.empty()) entry["hidden"] = hidden;
            if (!appeared.empty()) entry["shown"] = appeared;
            if (!entry.empty()) {
                entry["ms"] = static_cast<int>((engine_->time() - t0) * 1000 + 0.5);
                timeline.push_back(entry);
            }
        }
        return timeline;
    }

    std::set<int> flagSet() {
        std::set<int> out;
        for (int i = 0; i < game::kProgressFlagCount; ++i)
            if (game::flag(engine(), i)) out.insert(i);
        return out;
    }

    // The room's own objects as loaded, to put back between cases.
    void remember() {
        saved_.clear();
        auto walk = [&](auto&& self, engine::GameObject& o) -> void {
            saved_.push_back({&o, o.activeSelf(), o.image ? o.image->picture : ""});
            for (const auto& child : o.children()) self(self, *child);
        };
        for (const auto& root : engine_->roots()) walk(walk, *root);
    }
    void restore() {
        for (auto& s : saved_) {
            s.object->setActive(s.active);
            s.object->setPicture(s.picture);
        }
    }

    struct Saved {
        engine::GameObject* object;
        bool active;
        std::string picture;
    };
    std::string scene_;
    PreparingPlatform platform_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<Saved> saved_;
};

}  // namespace rulecases
