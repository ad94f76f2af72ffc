#pragma once
// A small room scene for the handler tests: the two strips, the frames, the
// slots, icon variants, room pictures, dials and animated parts, with every
// room component wired to them, over the long-lived services. Cases run
// handlers as buttons would and read back flags, sounds, views and objects.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "game/inventory/closeup_strip.h"
#include "game/room/view_strip.h"
#include "game/state/flag_stores.h"
#include "tests/support/engine_fixture.h"

namespace roomtest {

using nlohmann::json;

// Dial codes of the fixture's locks (level data of the real scene differs).
inline const std::vector<int> kLock1Code = {1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1};
inline const std::vector<int> kLock2Code = {3, 1, 4, 1};
inline const std::vector<int> kLock3Code = {2, 7, 1};
inline const std::vector<int> kLock4Code = {5, 0, 3};
inline const std::vector<int> kLock6Code = {0, 0, 9};

// The real room's rules file, which the fixture's room is played with.
inline const std::string& room1RulesText() {
    static const std::string text = [] {
        std::ifstream in(std::string(ONEROOM_ASSET_ROOT) + "/scenes/room1.rules.json");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    return text;
}
inline const json& room1Rules() {
    static const json rules = json::parse(room1RulesText());
    return rules;
}
// The objects a type's rules name, in the rules' order (Icon1_1 …).
inline std::vector<std::string> ruleObjects(const std::string& type) {
    for (const auto& t : room1Rules()["types"])
        if (t["type"] == type) return t.value("objects", std::vector<std::string>{});
    return {};
}
inline std::vector<std::string> closeupNames() { return room1Rules()["closeups"]; }
inline int viewCount() { return room1Rules()["views"]; }

inline json object(const std::string& name, bool active = true) {
    return {{"name", name}, {"active", active}};
}

inline json pictureObject(const std::string& name, const std::string& picture) {
    return {{"name", name}, {"image", {{"picture", picture}}}};
}

inline json component(const std::string& type, json fields) {
    return {{"name", type}, {"components", {{{"type", type}, {"fields", std::move(fields)}}}}};
}

inline json services() {
    json clips = json::array();
    for (int n = 0; n < 46; ++n) clips.push_back("se/se" + std::to_string(n));
    return json::array({
        {{"name", "FlagManager"}, {"components", {{{"type", "FlagManager"}}}}},
        {{"name", "AudioManager"},
         {"audio", {{"volume", 1.0}}},
         {"components",
          {{{"type", "AudioManager"}, {"fields", {{"AudioSource_SE", "AudioManager"}, {"clip", clips}}}}}}},
    });
}

// One dial lock: its dial objects LockN_Dial1 … showing value pictures "lockN/v0" ….
inline void addDialLock(json& objects, int lock, int dials, int values, const std::vector<int>& code) {
    json buttons = json::array(), pictures = json::array();
    for (int v = 0; v < values; ++v) pictures.push_back("lock" + std::to_string(lock) + "/v" + std::to_string(v));
    for (int d = 1; d <= dials; ++d) {
        const std::string name = "Lock" + std::to_string(lock) + "_Dial" + std::to_string(d);
        objects.push_back(pictureObject(name, pictures[0]));
        buttons.push_back(name);
    }
    json fields = {{"PanelRooms", "PanelRooms"}, {"boxButton", buttons}, {"boxPicture", pictures}};
    if (!code.empty()) fields["code"] = code;
    objects.push_back(component("Zarnbox" + std::to_string(lock) + "Answer", fields));
}

// Animated parts are named after their animation: Anime3_hikari1 ….
inline void addAnimation(json& objects, const std::string& type, const std::string& tag,
                         const std::vector<std::string>& parts) {
    json fields = {{"PanelRooms", "PanelRooms"}};
    for (const auto& part : parts) {
        objects.push_back(object(tag + "_" + part));
        fields[part] = tag + "_" + part;
    }
    objects.push_back(component(type, fields));
}

struct LockCodes {
    std::vector<int> lock1 = kLock1Code, lock2 = kLock2Code, lock3 = kLock3Code, lock4 = kLock4Code,
                     lock6 = kLock6Code;
};

// Where the view strip waits between cases: on no view, so "unchanged" shows.
constexpr engine::Vec3 kOffView{123, 0, 0};

inline json room(const LockCodes& codes = {}) {
    json objects = json::array({{{"name", "PanelRooms"}, {"pos", {kOffView.x, 0, 0}}},
                                {{"name", "PanelItems"}, {"pos", {-2500, 0, 0}}}});
    json moves = {{"PanelRooms", "PanelRooms"}, {"PanelItems", "PanelItems"}};
    json waku = {{"PanelItems", "PanelItems"}}, slots = json::object(), icons = json::object(),
         kesi = json::object();
    for (int n = 1; n <= 10; ++n) {
        const std::string frame = "Waku" + std::to_string(n), slot = "Item" + std::to_string(n);
        objects.push_back(object(frame));
        objects.push_back(object(slot));
        moves[frame] = frame;
        waku[frame] = frame;
        slots[slot] = slot;
    }
    for (const auto& icon : ruleObjects("ItemIcon")) {
        objects.push_back(object(icon));
        icons[icon] = icon;
    }
    // The pictures the rules show start hidden; the others start shown.
    const std::set<int> shownLater = {2, 20, 21, 22};
    for (int n = 1; n <= 24; ++n) {
        if (n == 6) continue;
        const std::string name = "Kesi" + std::to_string(n);
        objects.push_back(object(name, shownLater.count(n) == 0));
        kesi[name] = name;
    }
    objects.push_back(component("Moves", moves));
    objects.push_back(component("ItemWaku", waku));
    objects.push_back(component("IconShowDel", slots));
    objects.push_back(component("ItemIcon", icons));
    objects.push_back(component("ImageDel", kesi));
    objects.push_back(component("MoveAboutItems", {{"PanelItems", "PanelItems"}}));
    addDialLock(objects, 1, 12, 2, codes.lock1);
    addDialLock(objects, 2, 4, 10, codes.lock2);
    addDialLock(objects, 3, 3, 10, codes.lock3);
    addDialLock(objects, 4, 3, 6, codes.lock4);
    addDialLock(objects, 6, 3, 10, codes.lock6);
    objects.push_back(component("Zarnbox5Answer", {{"PanelRooms", "PanelRooms"}}));
    addAnimation(objects, "ZarnAmime1", "Amime1", {"bed1", "bed2", "bed3", "bed4"});
    addAnimation(objects, "ZarnAnime2", "Anime2", {"furo1", "furo2", "furo3"});
    addAnimation(objects, "ZarnAnime3", "Anime3", {"hikari1", "hikari2", "hikari3", "hikari4", "hikari5"});
    addAnimation(objects, "ZarnAnime4", "Anime4", {"furo1"});
    addAnimation(objects, "ZarnAnime5", "Anime5", {"furo1", "furo2", "furo3"});
    return objects;
}

class RoomWorld : public enginetest::World {
public:
    explicit RoomWorld(const LockCodes& codes = {}) : World(game::gameTypes()) {
        scene("services", services());
        scene("room1", room(codes));
        file("room1.rules.json", room1RulesText());
        load("services");
        load("room1");
        take("sounds");
        take("log");
        parkStrips();  // a new game opened on view 1; cases start on no view
    }

    // Any live object of the scene by name, shown or hidden.
    engine::GameObject* lookup(const std::string& name) {
        auto search = [&](auto&& self, const engine::GameObject& o) -> engine::GameObject* {
            if (o.destroying()) return nullptr;
            if (o.name() == name) return engine().findById(o.id());
            for (const auto& child : o.children())
                if (engine::GameObject* hit = self(self, *child)) return hit;
            return nullptr;
        };
        for (const auto& root : engine().roots())
            if (engine::GameObject* hit = search(search, *root)) return hit;
        return nullptr;
    }
    engine::GameObject& obj(const std::string& name) {
        if (engine::GameObject* o = lookup(name)) return *o;
        throw std::runtime_error("no fixture object " + name);
    }
    bool active(const std::string& name) { return obj(name).activeSelf(); }

    // Runs Type.Handler as a button press would.
    void call(const std::string& handler) {
        const auto dot = handler.find('.');
        const engine::Result<void> called =
            engine().callHandler({handler.substr(0, dot), handler.substr(dot + 1), std::nullopt, ""}, nullptr, std::nullopt);
        if (!called) throw std::runtime_error(called.error());
    }
    std::vector<int> sounds() { return take("sounds").get<std::vector<int>>(); }
    std::vector<std::string> log() { return take("log").get<std::vector<std::string>>(); }
    // Runs frames until s more seconds of game time have passed.
    void seconds(double s) {
        const double until = engine().time() + s - 1e-9;
        while (engine().time() < until) frames();
    }
    // The first live component of type T.
    template <class T>
    T& first() {
        T* c = engine().findFirst<T>();
        if (!c) throw std::runtime_error("no live component of the asked type");
        return *c;
    }

    void clearFlags() { game::FlagManager::Instance(engine())->ResetFlags(); }
    void given(const std::vector<int>& flags) {
        for (int f : flags) game::setFlag(engine(), f, true);
    }
    std::set<int> flagsSet() {
        std::set<int> out;
        for (int i = 0; i < game::kProgressFlagCount; ++i)
            if (game::flag(engine(), i)) out.insert(i);
        return out;
    }

    // The view on screen, or none while the strip sits on no view.
    std::optional<int> view() {
        const engine::Vec3 p = obj("PanelRooms").localPosition;
        for (int n = 1; n <= viewCount(); ++n)
            if (p == game::viewPosition(n)) return n;
        return std::nullopt;
    }
    std::optional<int> closeup() {
        const engine::Vec3 p = obj("PanelItems").localPosition;
        for (int c = 0; c < static_cast<int>(closeupNames().size()); ++c)
            if (p == game::closeupPosition(c)) return c;
        return std::nullopt;
    }
    void parkStrips() {
        obj("PanelRooms").setLocalPosition(kOffView);
        obj("PanelItems").setLocalPosition(game::kCloseupParked);
    }
};

// Close-up c by name, for expectations.
inline int closeupNumber(std::string_view name) {
    const std::vector<std::string> names = closeupNames();
    for (size_t c = 0; c < names.size(); ++c)
        if (names[c] == name) return static_cast<int>(c);
    throw std::runtime_error("no close-up named " + std::string(name));
}

constexpr int kStays = -1;

// One call of a Moves handler from a known state, and everything it must
// change: the flags it sets and clears (every other flag must keep its value),
// the sounds in order, the view and close-up shown (kStays: unchanged) and the
// selection frames it hides (every other frame stays shown).
struct MovesCase {
    const char* handler;
    std::vector<int> given;
    std::vector<int> sounds;
    int view = kStays;
    const char* closeup = nullptr;
    std::vector<int> sets = {}, clears = {};
    std::vector<int> hidesWaku = {};
};

inline std::ostream& operator<<(std::ostream& out, const MovesCase& c) {
    out << c.handler << " given";
    for (int f : c.given) out << " F" << f;
    return out;
}

// Runs c on world and checks every expectation.
inline void check(RoomWorld& world, const MovesCase& c) {
    world.clearFlags();
    world.given(c.given);
    world.parkStrips();
    for (int n = 1; n <= 10; ++n) world.obj("Waku" + std::to_string(n)).setActive(true);
    std::set<int> expected(c.given.begin(), c.given.end());
    for (int f : c.sets) expected.insert(f);
    for (int f : c.clears) expected.erase(f);

    world.call(std::string("Moves.") + c.handler);

    EXPECT_EQ(world.sounds(), c.sounds);
    EXPECT_EQ(world.flagsSet(), expected);
    if (c.view == kStays) {
        EXPECT_EQ(world.obj("PanelRooms").localPosition, kOffView) << "the view changed";
    } else {
        EXPECT_EQ(world.view(), c.view);
    }
    if (c.closeup) {
        EXPECT_EQ(world.closeup(), closeupNumber(c.closeup));
    } else {
        EXPECT_EQ(world.obj("PanelItems").localPosition, game::kCloseupParked) << "a close-up opened";
    }
    for (int n = 1; n <= 10; ++n) {
        const bool hidden = std::find(c.hidesWaku.begin(), c.hidesWaku.end(), n) != c.hidesWaku.end();
        EXPECT_EQ(world.active("Waku" + std::to_string(n)), !hidden) << "Waku" << n;
    }
}

}  // namespace roomtest
