#include "app/script_narrator.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace app {

using nlohmann::json;

namespace {

struct SceneWords {
    const char* scene;
    const char* words;
};
constexpr SceneWords kScenes[] = {{"splash", "the splash screen"}, {"gdpr", "the consent screen"},
                                  {"title", "the title screen"},   {"room1", "the room"},
                                  {"ending1", "the ending"},       {"services", "the long-lived services alone"}};

std::string sceneWords(const std::string& scene) {
    for (const auto& s : kScenes)
        if (scene == s.scene) return scene + " (" + s.words + ")";
    return scene;
}

// Progress flags by group: held F1-F10, selected F11-F20, used up F21-F30.
std::string flagWords(int n, bool set) {
    if (n >= 1 && n <= 10) return set ? "picked up item " + std::to_string(n) : "item " + std::to_string(n) + " gone";
    if (n >= 11 && n <= 20) return (set ? "selected item " : "let go of item ") + std::to_string(n - 10);
    if (n >= 21 && n <= 30 && set) return "used up item " + std::to_string(n - 20);
    if (n == 0) return set ? "the network is gone (F0)" : "the network is back (F0)";
    if (n == 157 && set) return "the story has been read (F157)";
    if (n == 158 && set) return "the how-to has been read (F158)";
    if (n == 159) return set ? "music switched off (F159)" : "music switched on (F159)";
    return "F" + std::to_string(n) + (set ? " set" : " cleared");
}

std::string consentWords(int n, bool set) {
    if (n == 0) return set ? "consent: a country was chosen (G0)" : "consent: no country chosen (G0)";
    return set ? "consent: agreed to adverts (G1)" : "consent: no agreement (G1)";
}

// Sorted index lists a and b: what b has that a has not.
std::vector<int> added(const json& a, const json& b) {
    std::vector<int> out;
    for (const auto& v : b)
        if (std::find(a.begin(), a.end(), v) == a.end()) out.push_back(v.get<int>());
    return out;
}

// One advert event in words; empty for the bookkeeping ones (create, destroy) that say nothing to a player.
std::string advertWords(const json& ad) {
    const std::string kind = ad.value("kind", std::string("?")), action = ad.value("action", std::string("?"));
    std::string what = kind == "banner" ? "banner advert" : kind == "video" ? "video advert" : "full-screen advert";
    if (ad.contains("position")) what += " (" + ad["position"].get<std::string>() + ")";
    const bool npa = ad.contains("extras") && ad["extras"].is_object() && ad["extras"].value("npa", "") == "1";
    if (action == "create" || action == "destroy") return {};
    if (action == "load") return "asks for a " + what + (npa ? ", non-personalised" : "");
    if (action == "failed") return "no " + what + " came";
    if (action == "show") return "shows the " + what;
    if (action == "hide") return "hides the " + what;
    if (action == "closed") return "the " + what + " was closed";
    return what + ": " + action;
}

std::string joined(const std::vector<json>& values) {
    std::string s;
    for (const auto& v : values) s += (s.empty() ? "" : ", ") + v.dump();
    return s;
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

void ScriptNarrator::action(double time, const std::string& line) { say(time, line); }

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
    if (state["scene"] != before["scene"]) say(t, "scene " + sceneWords(state["scene"].get<std::string>()));
    if (state["view"] != before["view"] && !state["view"].is_null()) say(t, "room view " + state["view"].dump());
    if (state["closeup"] != before["closeup"])
        say(t, state["closeup"].is_null() ? std::string("close-up put away") : "close-up " + state["closeup"].dump());
    for (int n : added(before["flags"], state["flags"])) say(t, flagWords(n, true));
    for (int n : added(state["flags"], before["flags"])) say(t, flagWords(n, false));
    for (int n : added(before["consent"], state["consent"])) say(t, consentWords(n, true));
    for (int n : added(state["consent"], before["consent"])) say(t, consentWords(n, false));
    for (const auto& f : fresh(state, "fades"))
        say(t, "fade to " + f.value("scene", std::string("?")) + " over " + f["interval"].dump() + " s");
    if (auto sounds = fresh(state, "sounds"); !sounds.empty()) say(t, "sound effect " + joined(sounds));
    // The same advert event for two placements at once is one line.
    std::string previous;
    int repeats = 0;
    auto flush = [&] {
        if (!previous.empty())
            say(t, "adverts: " + previous + (repeats > 1 ? " (" + std::to_string(repeats) + "×)" : ""));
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
    for (const auto& l : fresh(state, "links")) say(t, "opened " + l.get<std::string>());
    for (const auto& l : fresh(state, "log")) say(t, "error: " + l.get<std::string>());
    fresh(state, "loads");  // the scene line says it
    if (state["quit"] == true && before["quit"] != true) say(t, "the game asked to quit");
    last_ = {{"scene", state["scene"]}, {"view", state["view"]},       {"closeup", state["closeup"]},
             {"flags", state["flags"]}, {"consent", state["consent"]}, {"quit", state["quit"]}};
}

void ScriptNarrator::summary(const json& state) {
    std::string s = "now: " + sceneWords(state["scene"].get<std::string>());
    if (!state["view"].is_null()) s += ", view " + state["view"].dump();
    if (!state["closeup"].is_null()) s += ", close-up " + state["closeup"].dump();
    s += ", progress flags " + state["flags"].dump() + ", consent " + state["consent"].dump();
    if (state["music"].is_object()) s += state["music"]["playing"] == true ? ", music playing" : ", music off";
    say(state["time"].get<double>(), s);
    // A dump empties the channels: start counting them again.
    told_.clear();
}

}  // namespace app
