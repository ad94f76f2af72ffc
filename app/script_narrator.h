#pragma once
// Narration of a scripted run in plain lines, for a person watching: which
// screen and view is on it, what was tapped or chosen, and what followed
// (items taken, selected and used, close-ups, fades, adverts, links, errors).
// The words come from the scene's narration file (narration/SCENE.json, level
// data written with the room); without one it falls back to object names.
// It reads the same state as dump, without emptying the since-last-dump
// channels, so a script's expect lines hold as they do without it; dump
// output is untouched unless narration replaces it for the run.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class ScriptNarrator {
public:
    // Reads an asset by name; nullopt when there is none.
    using ReadAsset = std::function<std::optional<std::string>(const std::string& name)>;

    explicit ScriptNarrator(std::ostream& out, ReadAsset read = {}) : out_(out), read_(std::move(read)) {}

    // What the player does that names no object: a choice, a tap at a point.
    void action(double time, const std::string& line);
    // A tap on the object named; shownText is the text it shows, if any.
    void tapped(double time, const std::string& object, const std::string& shownText);
    // The state after a frame or a command, as dump would print it: says what changed since the last look.
    void look(const nlohmann::json& state);
    // In place of a dump: where the game stands, in one line.
    void summary(const nlohmann::json& state);

private:
    void say(double time, const std::string& text);
    // Entries of a since-last-dump channel not told yet; a channel that was emptied starts again.
    std::vector<nlohmann::json> fresh(const nlohmann::json& state, const char* channel);
    // The narration file of the scene, read when the scene changes.
    void readWords(const std::string& scene, double time);
    std::string viewWords(const nlohmann::json& view) const;
    std::string closeupWords(const nlohmann::json& closeup) const;
    std::string itemWords(int item) const;  // "the screwdriver", or "item 4"
    void tellFlags(double time, const nlohmann::json& before, const nlohmann::json& now);
    void tellAdverts(double time, const nlohmann::json& state);

    std::ostream& out_;
    ReadAsset read_;
    std::string sceneWords(const std::string& scene) const;
    nlohmann::json words_ = nlohmann::json::object();
    bool first_ = true;
    nlohmann::json last_;
    std::map<std::string, size_t> told_;
};

}  // namespace app
