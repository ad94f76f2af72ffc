#include "app/script_player.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/game_loop.h"
#include "app/script_ads.h"
#include "app/script_narrator.h"
#include "app/shot_target.h"
#include "app/state_dump.h"
#include "engine/json_reader.h"
#include "engine/printable.h"
#include "game/state/flag_stores.h"

namespace app {

using nlohmann::json;

namespace {

// The frame times --dt allows; below them the clock of `seconds` would barely move.
constexpr double kShortestFrame = 1e-4, kLongestFrame = 10;
// A run stays bounded: no command runs more frames than this (over 46 hours at 60 frames a second).
constexpr long long kMostFramesPerCommand = 10'000'000;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

void needArgs(const ScriptPlayer::Args& args, size_t n, const char* usage) {
    if (args.size() != n) ScriptPlayer::fail(std::string("usage: ") + usage);
}

// Walks a path of keys and indices separated by '/' ("watch/Moves.PanelRooms/pos").
const json* lookup(const json& root, const std::string& path) {
    const json* at = &root;
    std::istringstream parts(path);
    for (std::string key; std::getline(parts, key, '/');) {
        if (at->is_object() && at->contains(key)) {
            at = &(*at)[key];
        } else if (size_t i = 0; at->is_array() && !key.empty() &&
                                 std::from_chars(key.data(), key.data() + key.size(), i).ptr == key.data() + key.size() &&
                                 i < at->size()) {
            at = &(*at)[i];
        } else {
            return nullptr;
        }
    }
    return at;
}

}  // namespace

int parseInt(const std::string& s, const char* what) {
    size_t used = 0;
    long v = 0;
    try {
        v = std::stol(s, &used);
    } catch (...) {
        used = 0;
    }
    // Out of int range would wrap (frames 99999999999 running a billion frames).
    if (used != s.size() || s.empty() || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        ScriptPlayer::fail(std::string(what) + ": '" + s + "' is not a whole number");
    return static_cast<int>(v);
}

double parseNumber(const std::string& s, const char* what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (...) {
        used = 0;
    }
    if (used != s.size() || s.empty() || !std::isfinite(v))
        ScriptPlayer::fail(std::string(what) + ": '" + s + "' is not a number");
    return v;
}

float parseFloat(const std::string& s, const char* what) {
    const double v = parseNumber(s, what);
    // Beyond a float's range the conversion itself would be undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        ScriptPlayer::fail(std::string(what) + ": '" + s + "' is out of range");
    return static_cast<float>(v);
}

bool parseOnOff(const std::string& s) {
    if (s == "on") return true;
    if (s == "off") return false;
    ScriptPlayer::fail("expected on or off, found '" + s + "'");
}

ScriptPlayer::ScriptPlayer(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
    engine_.trace().enabled = true;
    addBuiltins();
}

void ScriptPlayer::addCommand(const std::string& name, Command command, std::source_location where) {
    const std::string place = engine::TypeRegistry::place(where);
    auto [it, added] = commands_.try_emplace(name, Entry{std::move(command), place});
    if (!added)
        throw std::logic_error("script command '" + name + "' is registered twice: at " + it->second.place + " and at " +
                               place);
}

void ScriptPlayer::runFrames(long long count) {
    if (count > kMostFramesPerCommand)
        fail("a command may run at most " + std::to_string(kMostFramesPerCommand) + " frames; this one asks " +
             std::to_string(count));
    // The run goes on after the app asked to quit: a script may still look at the state.
    for (long long i = 0; i < count; ++i) {
        frame(engine_, engine_.deltaTime());
        look();
    }
}

void ScriptPlayer::look() {
    if (narrator_) narrator_->look(snapshot(false));
}

engine::Component& ScriptPlayer::liveComponent(const std::string& typeName) {
    if (!engine_.types().find(typeName, engine_.run())) fail("unknown component type '" + typeName + "'");
    engine::Component* c = engine_.findFirst(typeName);
    if (!c) fail("no live " + typeName + " in scene '" + engine_.sceneName() + "'");
    return *c;
}

const engine::FieldInfo& ScriptPlayer::fieldOf(const std::string& typeField, engine::Component** owner) {
    auto dot = typeField.find('.');
    if (dot == std::string::npos) fail("'" + typeField + "' is not of the form Type.field");
    engine::Component& c = liveComponent(typeField.substr(0, dot));
    const engine::FieldInfo* f = c.type().field(typeField.substr(dot + 1), engine_.run());
    if (!f) fail(c.type().name + " has no field '" + typeField.substr(dot + 1) + "'");
    if (!f->objects) fail(typeField + " does not refer to scene objects");
    *owner = &c;
    return *f;
}

void ScriptPlayer::addBuiltins() {
    auto& e = engine_;
    addAdCommands(*this, e);
    addCommand("boot", [&](const Args& a, const std::string&) {
        needArgs(a, 0, "boot");
        if (!boot(e, room_)) fail("the first scene could not be loaded" + lastLogLine());
    });
    addCommand("load", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "load SCENE");
        if (!bootServices(e, room_)) fail("the long-lived services could not be created" + lastLogLine());
        if (!e.loadSceneNow(a[0])) fail("scene '" + a[0] + "' could not be loaded" + lastLogLine());
    });
    addCommand("call", [&](const Args& a, const std::string&) {
        if (a.empty() || a.size() > 2) fail("usage: call Type.Handler [ARG]");
        auto dot = a[0].find('.');
        if (dot == std::string::npos) fail("'" + a[0] + "' is not of the form Type.Handler");
        engine::HandlerBinding b{a[0].substr(0, dot), a[0].substr(dot + 1), std::nullopt, ""};
        const engine::TypeInfo* type = e.types().find(b.type, e.run());
        if (!type) fail("unknown component type '" + b.type + "'");
        const engine::MethodInfo* m = type->method(b.method, e.run());
        if (!m || !m->isPublic) fail("unknown handler '" + a[0] + "'");
        if (a.size() == 2) {
            if (m->arg == engine::ArgKind::None) fail(a[0] + " takes no argument");
            b.arg = m->arg == engine::ArgKind::Int ? parseInt(a[1], "argument") : parseFloat(a[1], "argument");
        } else if (m->arg != engine::ArgKind::None) {
            fail(a[0] + " needs an argument");
        }
        if (const engine::Result<void> called = e.callHandler(b, nullptr, std::nullopt); !called) fail(called.error());
    });
    addCommand("tap", [&](const Args& a, const std::string&) {
        engine::Vec2 p;
        std::string shownText;  // what the tapped button says, for narration
        if (a.size() == 2) {
            p = {parseFloat(a[0], "x"), parseFloat(a[1], "y")};
        } else {
            needArgs(a, 1, "tap NAME | tap X Y");
            engine::GameObject* o = e.find(a[0]);
            if (!o || !o->activeInHierarchy()) fail("tap: no live object '" + a[0] + "'");
            if (!o->button) fail("tap: '" + a[0] + "' is not a button");
            p = o->canvasRect().centre();
            bool onScreen = p.x >= 0 && p.y >= 0 && p.x < engine::kCanvasWidth && p.y < engine::kCanvasHeight;
            engine::GameObject* hit = onScreen ? e.hitTest(p) : nullptr;
            bool reached = false;
            for (const engine::GameObject* h = hit; h && !reached; h = h->parent()) reached = h == o;
            if (!onScreen) fail("tap: '" + a[0] + "' is off the screen");
            if (!hit) fail("tap: '" + a[0] + "' takes no touches (hidden picture or no size)");
            if (!reached) fail("tap: '" + a[0] + "' is covered by '" + hit->name() + "'");
            if (o->text) shownText = o->text->text;
        }
        if (narrator_) {
            const engine::GameObject* hit = e.hitTest(p);
            if (a.size() == 1)
                narrator_->tapped(e.time(), a[0], shownText);
            else
                narrator_->action(e.time(), hit ? "tapped " + hit->name() + " at " + a[0] + ", " + a[1]
                                                : "tapped nothing at " + a[0] + ", " + a[1]);
        }
        e.queuePointer({engine::PointerEvent::Kind::Down, p});
        e.queuePointer({engine::PointerEvent::Kind::Up, p});
    });
    addCommand("frames", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "frames N");
        int n = parseInt(a[0], "frames");
        if (n < 0) fail("frames: N must not be negative");
        runFrames(n);
    });
    addCommand("seconds", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "seconds S");
        double s = parseNumber(a[0], "seconds");
        if (s < 0 || s > 86400) fail("seconds: expected 0 to 86400 seconds");
        const double frames = std::ceil(s / e.deltaTime());
        if (frames > kMostFramesPerCommand)
            fail("seconds: " + a[0] + " s at a frame time of " + std::to_string(e.deltaTime()) + " s takes more than " +
                 std::to_string(kMostFramesPerCommand) + " frames");
        const double until = e.time() + s - 1e-6;  // the clock is a sum of frame steps
        // The count bounds the loop even if the clock should stall.
        for (long long n = 0; e.time() < until && n <= static_cast<long long>(frames); ++n) runFrames(1);
    });
    addCommand("dt", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "dt S");
        double s = parseNumber(a[0], "dt");
        if (!(s >= kShortestFrame && s <= kLongestFrame)) fail("dt: expected a frame time from 0.0001 to 10 seconds");
        e.setDeltaTime(s);
    });
    addCommand("flag", [&](const Args& a, const std::string&) {
        needArgs(a, 2, "flag N on|off");
        int n = parseInt(a[0], "flag");
        game::FlagManager* store = game::FlagManager::Peek(e);
        if (!store) fail("flag: no progress store lives (boot or load a scene first)");
        if (n < 0 || n >= static_cast<int>(store->flags.size())) fail("flag: index outside 0-255");
        store->flags[n] = parseOnOff(a[1]);
    });
    addCommand("consent", [&](const Args& a, const std::string&) {
        needArgs(a, 2, "consent N on|off");
        int n = parseInt(a[0], "consent");
        game::GdManager* store = game::GdManager::Peek(e);
        if (!store) fail("consent: no consent store lives (boot or load a scene first)");
        if (n < 0 || n >= static_cast<int>(store->flags.size())) fail("consent: index outside 0-1");
        store->flags[n] = parseOnOff(a[1]);
    });
    addCommand("prefs", [&](const Args& a, const std::string&) {
        needArgs(a, 2, "prefs KEY VALUE");
        e.prefs().setInt(a[0], parseInt(a[1], "prefs value"));
        e.prefs().commit();
    });
    addCommand("net", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "net on|off");
        const bool on = parseOnOff(a[0]);
        setDevice("net", [on](engine::DeviceInfo& d) { d.reachable = on; });
    });
    addCommand("language", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "language NAME");
        setDevice("language", [&](engine::DeviceInfo& d) { d.language = a[0]; });
    });
    addCommand("model", [&](const Args&, const std::string& rest) {
        if (rest.empty()) fail("usage: model TEXT");
        setDevice("model", [&](engine::DeviceInfo& d) { d.model = rest; });
    });
    addCommand("platform", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "platform android|desktop");
        if (a[0] != "android" && a[0] != "desktop") fail("platform: expected android or desktop");
        setDevice("platform", [&](engine::DeviceInfo& d) { d.platform = a[0]; });
    });
    addCommand("back", [&](const Args& a, const std::string&) {
        needArgs(a, 0, "back");
        e.queueBackKey();
    });
    addCommand("pause", [&](const Args& a, const std::string&) {
        needArgs(a, 0, "pause");
        e.setPaused(true);
    });
    addCommand("resume", [&](const Args& a, const std::string&) {
        needArgs(a, 0, "resume");
        e.setPaused(false);
    });
    addCommand("choose", [&](const Args& a, const std::string&) {
        needArgs(a, 2, "choose Type.field INDEX");
        engine::Component* owner = nullptr;
        const engine::FieldInfo& f = fieldOf(a[0], &owner);
        int index = parseInt(a[1], "choose");
        for (engine::GameObject* o : f.objects(*owner)) {
            if (!o || !o->dropdown) continue;
            if (index < 0 || index >= static_cast<int>(o->dropdown->options.size()))
                fail("choose: option " + a[1] + " outside 0-" + std::to_string(o->dropdown->options.size() - 1));
            if (narrator_) {
                std::string option = o->dropdown->options[index].text;
                option.erase(0, option.find_first_not_of(' '));  // the list pads its texts from the flags
                narrator_->action(e.time(), "chose " + option + " in " + o->name());
            }
            e.chooseOption(*o, index);
            return;
        }
        fail("choose: " + a[0] + " does not refer to a drop-down");
    });
    addCommand("watch", [&](const Args& a, const std::string&) {
        if (a.empty()) fail("usage: watch Type.field ...");
        for (const auto& typeField : a) {
            engine::Component* owner = nullptr;
            const engine::FieldInfo& f = fieldOf(typeField, &owner);
            Watch w{typeField, {}, f.kind == engine::FieldKind::ObjectList};
            for (engine::GameObject* o : f.objects(*owner)) w.objects.push_back(o ? o->id() : 0);
            std::erase_if(watches_, [&](const Watch& old) { return old.key == typeField; });
            watches_.push_back(std::move(w));
        }
    });
    addCommand("shot", [&](const Args& a, const std::string&) {
        needArgs(a, 1, "shot FILE");
        std::vector<std::filesystem::path> roots = {std::filesystem::current_path()};
        if (!scriptFolder_.empty()) roots.push_back(scriptFolder_);
        const engine::Result<std::filesystem::path> target = shotTarget(a[0], roots);
        if (!target) fail("shot: " + target.error());
        if (!e.platform().screenshot(target->string())) fail("shot: this build does not draw (run the window player)");
    });
    addCommand("dump", [&](const Args& a, const std::string&) {
        needArgs(a, 0, "dump");
        if (narrator_) {
            look();
            narrator_->summary(snapshot(true));
            return;
        }
        out_ << snapshot(true).dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    });
    // expect KEY JSON: the dump's value at KEY (a path such as watch/Moves.PanelRooms/pos) equals JSON.
    // It reads without emptying the since-last-dump channels.
    addCommand("expect", [&](const Args& a, const std::string& rest) {
        if (a.size() < 2) fail("usage: expect KEY JSON");
        const engine::Result<json> wanted = engine::readJson(rest.substr(rest.find(a[0]) + a[0].size()));
        if (!wanted) fail("expect: the value is not valid JSON: " + wanted.error());
        const json& want = *wanted;
        json state = snapshot(false);
        const json* got = lookup(state, a[0]);
        if (!got) fail("expect " + a[0] + ": no such key in the dump", 1);
        bool same = *got == want;
        // Numbers compare by value, so 2 and 2.0 agree.
        if (!same && got->is_number() && want.is_number())
            same = std::fabs(got->get<double>() - want.get<double>()) < 1e-6;
        if (!same)
            fail("expect " + a[0] + ": wanted " + want.dump(-1, ' ', false, json::error_handler_t::replace) + ", got " +
                     got->dump(-1, ' ', false, json::error_handler_t::replace),
                 1);
    });
}

std::string ScriptPlayer::lastLogLine() const {
    const json* log = engine_.trace().peek("log");
    return log && log->is_array() && !log->empty() && log->back().is_string() ? ": " + log->back().get<std::string>()
                                                                             : "";
}

json ScriptPlayer::describe(uint64_t id) const {
    const engine::GameObject* o = engine_.findById(id);
    if (!o) return {{"destroyed", true}};
    json d = {{"active", o->activeSelf()}, {"pos", {o->localPosition.x, o->localPosition.y, o->localPosition.z}}};
    if (o->text) d["text"] = o->text->text;
    if (o->image) d["picture"] = o->image->picture;
    if (o->slider) d["value"] = o->slider->value;
    if (o->dropdown) d["value"] = o->dropdown->value;
    if (o->image) d["drawn"] = o->image->drawn;
    return d;
}

json ScriptPlayer::snapshot(bool take) {
    json d = stateDump(engine_, take);
    json w = json::object();
    for (const auto& watch : watches_) {
        if (watch.list) {
            json list = json::array();
            for (uint64_t id : watch.objects) list.push_back(describe(id));
            w[watch.key] = list;
        } else {
            w[watch.key] = describe(watch.objects.empty() ? 0 : watch.objects[0]);
        }
    }
    d["watch"] = w;
    return d;
}

int ScriptPlayer::run(std::istream& in, const std::string& scriptName, std::ostream& err) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        auto it = commands_.find(w[0]);
        try {
            if (it == commands_.end()) fail("unknown command '" + w[0] + "'");
            Args args(w.begin() + 1, w.end());
            std::string rest = line.substr(line.find(w[0]) + w[0].size());
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            it->second.run(args, rest);
            look();
        } catch (const ScriptError& e) {
            err << engine::printable(scriptName + ":" + std::to_string(number) + ": " + e.message) << '\n';
            return e.exitCode;
        }
    }
    engine_.prefs().commit();
    return 0;
}

int runScriptFile(engine::Engine& engine, const std::string& path, bool narrated, const std::string& room) {
    ScriptPlayer player(engine, std::cout);
    player.playRoom(room);
    ScriptNarrator narrator(std::cout, [&engine](const std::string& name) { return engine.platform().readAsset(name); });
    if (narrated) player.narrate(&narrator);
    if (path == "-") return player.run(std::cin, "stdin", std::cerr);
    std::error_code ec;
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path, ec)) {
        std::cerr << engine::printable(path) << ": cannot be read as a script\n";
        return 2;
    }
    player.allowShotsUnder(std::filesystem::absolute(path, ec).parent_path());
    return player.run(in, path, std::cerr);
}

}  // namespace app
