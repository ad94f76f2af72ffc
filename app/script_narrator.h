#pragma once
// Narration of a scripted run in plain lines, for a person watching: which
// scene and view is on screen, what was tapped or chosen, and what followed
// (items picked up and used, fades, sounds, adverts, links, errors). It reads
// the same state as dump, without emptying the since-last-dump channels, so a
// script's expect lines hold as they do without it; dump output is untouched
// unless narration replaces it for the run.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class ScriptNarrator {
public:
    explicit ScriptNarrator(std::ostream& out) : out_(out) {}

    // What the player does: a tap (on the object it reaches, when known) or a choice.
    void action(double time, const std::string& line);
    // The state after a frame or a command, as dump would print it: says what changed since the last look.
    void look(const nlohmann::json& state);
    // In place of a dump: where the game stands, in one line.
    void summary(const nlohmann::json& state);

private:
    void say(double time, const std::string& text);
    // Entries of a since-last-dump channel not told yet; a channel that was emptied starts again.
    std::vector<nlohmann::json> fresh(const nlohmann::json& state, const char* channel);

    std::ostream& out_;
    bool first_ = true;
    nlohmann::json last_;
    std::map<std::string, size_t> told_;
};

}  // namespace app
