#include "app/script_narrator.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/json_reader.h"

namespace app {

using nlohmann::json;

namespace {

struct SceneWords {
    const char* scene;
    const char* words;
};
constexpr SceneWords kScenes[] = {{"splash", "the splash screen"}, {"gdpr", "the consent screen"},
                                  {"title", "the title screen"},   {"ending1", "the ending"},
                                  {"services", "the long-lived services alone"}};

}  // namespace

// A room is a scene with its rules beside it: room1, or any other.
std::string ScriptNarrator::sceneWords(const std::string& scene) const {
    for (const auto& s : kScenes)
        if (scene == s.scene) return std::string(s.words) + " (scene " + scene + ")";
    if (read_ && read_("scenes/" + scene + ".rules.json")) return "the room (scene " + scene + ")";
    return "scene " + scene;
}

namespace {

// Sorted index lists a and b: what b has that a has not.
std::vector<int> added(const json& a, const json& b) {
    std::vector<int> out;
    for (const auto& v : b)
        if (std::find(a.begin(), a.end(), v) == a.end()) out.push_back(v.get<int>());
    return out;
}

bool has(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// The string at words[key][index], or "" when the file does not say.
std::string wordAt(const json& words, const char* key, const json& index) {
    if (!words.contains(key)) return {};
    const json& table = words[key];
    const json* found = nullptr;
    if (table.is_array() && index.is_number_integer() && index.get<long long>() >= 0 &&
        index.get<size_t>() < table.size())
        found = &table[index.get<size_t>()];
    else if (table.is_object() && index.is_string() && table.contains(index.get<std::string>()))
        found = &table[index.get<std::string>()];
    return found && found->is_string() ? found->get<std::string>() : std::string();
}

// One advert event as the player meets it; empty for the SDK's own bookkeeping.
std::string advertWords(const json& ad) {
    const std::string kind = ad.value("kind", std::string("?")), action = ad.value("action", std::string("?"));
    const std::string where = ad.contains("position") ? " at the " + ad["position"].get<std::string>() : "";
    const bool npa = ad.contains("extras") && ad["extras"].is_object() && ad["extras"].value("npa", "") == "1";
    if (kind == "banner") {
        if (action == "loaded") return "a test banner advert shows" + where;
        if (action == "failed") return "no banner advert came" + where;
        if (action == "show") return "the banner advert" + where + " shows again";
        if (action == "hide") return "the banner advert" + where + " is hidden";
    } else if (kind == "interstitial") {
        if (action == "loaded") return "a full-screen advert is ready";
        if (action == "failed") return "no full-screen advert came";
        if (action == "show") return "a full-screen test advert covers the screen";
        if (action == "closed") return "the full-screen advert was closed";
    } else if (kind == "video") {
        if (action == "ready") return "a video advert is ready to be watched";
        if (action == "show") return "a test video advert plays";
        if (action == "closed") return "the video advert was closed";
    }
    // Requests say nothing to a player, but whether they ask for non-personalised adverts matters.
    if (action == "load" && npa) return "asks for non-personalised adverts";
    return {};
}

}  // namespace

void ScriptNarrator::say(double time, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8.2f s  ", time);
    out_ << stamp << text << '\n';
}

std::vector<json> ScriptNarrator::fresh(const json& state, const char* channel) {
    std::vector<json> out;
    const json& list = state[channel];
    size_t& told = told_[channel];
    if (list.size() < told) told = 0;
    for (size_t i = told; i < list.size(); ++i) out.push_back(list[i]);
    told = list.size();
    return out;
}

void ScriptNarrator::readWords(const std::string& scene, double time) {
    words_ = json::object();
    const std::string name = "narration/" + scene + ".json";
    std::optional<std::string> text = read_ ? read_(name) : std::nullopt;
    if (!text) return;
    engine::Result<json> read = engine::readJson(*text);
    if (!read || !read->is_object()) {
        say(time, "error: " + name + ": " + (read ? "expected an object" : read.error()) + "; naming objects instead");
        return;
    }
    words_ = *std::move(read);
}

std::string ScriptNarrator::viewWords(const json& view) const {
    const std::string title = wordAt(words_, "views", view.get<int>() - 1);
    return "view " + view.dump() + (title.empty() ? "" : ": " + title);
}

std::string ScriptNarrator::closeupWords(const json& closeup) const {
    const std::string caption = wordAt(words_, "closeups", closeup);
    return caption.empty() ? "close-up " + closeup.dump() : "close-up: " + caption;
}

std::string ScriptNarrator::itemWords(int item) const {
    const std::string name = wordAt(words_, "items", item - 1);
    return name.empty() ? "item " + std::to_string(item) : "the " + name;
}

void ScriptNarrator::action(double time, const std::string& line) { say(time, line); }

void ScriptNarrator::tapped(double time, const std::string& object, const std::string& shownText) {
    std::string words = wordAt(words_, "taps", object);
    // Arrows and close buttons are named by how their names end (V013Back, Closeup4_1Close).
    if (words.empty() && words_.contains("tapEndings") && words_["tapEndings"].is_object())
        for (const auto& [ending, said] : words_["tapEndings"].items())
            if (said.is_string() && object.size() > ending.size() && object.ends_with(ending)) words = said;
    say(time, "tapped " + (!words.empty()        ? words
                           : !shownText.empty() ? "\u201c" + shownText + "\u201d"
                                                : object));
}

// Held F1-F10, selected F11-F20 and used up F21-F30 say what the player does
// with items; the system flags say what the player chose. The room's other
// flags show as what changes on the screen, but one that changes while an item
// is selected, with nothing taken, is that item used.
void ScriptNarrator::tellFlags(double t, const json& before, const json& now) {
    const std::vector<int> set = added(before, now), cleared = added(now, before);
    auto any = [](const std::vector<int>& list, int first, int last) {
        return std::any_of(list.begin(), list.end(), [&](int n) { return n >= first && n <= last; });
    };
    int selected = 0;
    for (const auto& v : before)
        if (v.get<int>() >= 11 && v.get<int>() <= 20) selected = v.get<int>() - 10;
    const bool used = selected && !any(set, 1, 10) && (any(set, 31, 255) || any(cleared, 21, 255));
    if (used) say(t, "used " + itemWords(selected));
    for (int n : set) {
        if (n >= 1 && n <= 10) say(t, "took " + itemWords(n));
        if (n >= 11 && n <= 20) say(t, "selected " + itemWords(n - 10));
        if (n >= 21 && n <= 30) say(t, itemWords(n - 20) + " is used up");
    }
    for (int n : cleared) {
        if (n >= 11 && n <= 20 && !(used && n - 10 == selected)) say(t, "let go of " + itemWords(n - 10));
        if (n >= 1 && n <= 10) say(t, itemWords(n) + " is gone");
    }
    if (has(set, 0)) say(t, "the network is gone");
    if (has(cleared, 0)) say(t, "the network is back");
    if (has(set, 157)) say(t, "read the story");
    if (has(set, 158)) say(t, "read how to play");
    if (has(set, 159)) say(t, "switched the music off");
    if (has(cleared, 159)) say(t, "switched the music on");
}

void ScriptNarrator::tellAdverts(double t, const json& state) {
    // The same event for two placements at once is one line.
    std::string previous;
    int repeats = 0;
    auto flush = [&] {
        if (!previous.empty()) say(t, previous + (repeats > 1 ? " (" + std::to_string(repeats) + "\u00d7)" : ""));
    };
    for (const auto& a : fresh(state, "ads")) {
        std::string words = advertWords(a);
        if (words.empty()) continue;
        if (words == previous) {
            ++repeats;
            continue;
        }
        flush();
        previous = std::move(words);
        repeats = 1;
    }
    flush();
}

void ScriptNarrator::look(const json& state) {
    const double t = state["time"].get<double>();
    const json before = first_ ? json{{"scene", ""},
                                      {"view", nullptr},
                                      {"closeup", nullptr},
                                      {"flags", json::array()},
                                      {"consent", json::array()},
                                      {"quit", false}}
                               : last_;
    first_ = false;
    if (state["scene"] != before["scene"]) {
        readWords(state["scene"].get<std::string>(), t);
        say(t, sceneWords(state["scene"].get<std::string>()));
    }
    tellFlags(t, before["flags"], state["flags"]);
    if (state["closeup"] != before["closeup"])
        say(t, state["closeup"].is_null() ? std::string("close-up put away") : closeupWords(state["closeup"]));
    if (state["view"] != before["view"] && !state["view"].is_null()) say(t, viewWords(state["view"]));
    const std::vector<int> agreed = added(before["consent"], state["consent"]);
    if (has(agreed, 0)) say(t, "the consent screen is answered");
    if (has(agreed, 1)) say(t, "agreed to non-personalised adverts");
    if (has(added(state["consent"], before["consent"]), 1)) say(t, "no agreement to non-personalised adverts");
    for (const auto& f : fresh(state, "fades"))
        say(t, "fades to " + sceneWords(f.value("scene", std::string("?"))) + " over " + f["interval"].dump() + " s");
    tellAdverts(t, state);
    for (const auto& l : fresh(state, "links")) say(t, "opened " + l.get<std::string>());
    for (const auto& l : fresh(state, "log")) say(t, "error: " + l.get<std::string>());
    fresh(state, "sounds");  // heard, not told
    fresh(state, "loads");   // the scene line says it
    if (state["quit"] == true && before["quit"] != true) say(t, "the game asked to quit");
    last_ = {{"scene", state["scene"]}, {"view", state["view"]},       {"closeup", state["closeup"]},
             {"flags", state["flags"]}, {"consent", state["consent"]}, {"quit", state["quit"]}};
}

void ScriptNarrator::summary(const json& state) {
    std::string s = "now: " + sceneWords(state["scene"].get<std::string>());
    if (!state["view"].is_null()) s += ", view " + state["view"].dump();
    if (!state["closeup"].is_null()) s += ", close-up " + state["closeup"].dump();
    // Item n is held while Fn is set and F(20 + n) is clear.
    const json& flags = state["flags"];
    auto on = [&](int n) { return std::find(flags.begin(), flags.end(), n) != flags.end(); };
    std::string held;
    for (int n = 1; n <= 10; ++n)
        if (on(n) && !on(20 + n)) held += (held.empty() ? "" : ", ") + itemWords(n);
    if (!held.empty()) s += ", holding " + held;
    s += ", " + std::to_string(flags.size()) + " progress flags set";
    if (state["music"].is_object()) s += state["music"]["playing"] == true ? ", music playing" : ", music off";
    say(state["time"].get<double>(), s);
    // A dump empties the channels: start counting them again.
    told_.clear();
}

}  // namespace app
