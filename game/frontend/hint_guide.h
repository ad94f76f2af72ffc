#pragma once
// The hint window's guide: it tells the player the next step from where the
// game stands. Its table (NAME.hints.json beside the room, written by the
// room solver) lists the progress flags that tell the game's states apart,
// every step with its nudge and plain answer in English, Japanese and
// Korean, and under each step the sets of those flags it is the next step
// for. The flags as they stand make a key, and the key finds the step: no
// search, nothing allocated. A tap on the hint button shows the nudge; the
// window's answer button then shows the answer as well.
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/result.h"

namespace game {

// One text in the game's three languages.
struct Localised {
    std::string english, japanese, korean;
    const std::string& in(const std::string& language) const;
};

struct HintStep {
    std::string id;
    Localised nudge, answer;
};

struct HintTable {
    std::vector<int> flags;  // the key's flags, the first one the high bit of the key's first digit
    std::vector<HintStep> steps;
    std::vector<std::pair<std::string, int>> at;  // key → step, sorted by key
    Localised fallback;                           // for a set of flags the table does not know (a damaged save)

    // The step for these progress flags; null when the table does not know them.
    const HintStep* stepFor(const std::vector<bool>& progress) const;
    // The step for the flags as they stand now.
    const HintStep* stepNow(engine::Engine& run) const;

private:
    mutable std::string key_;  // reused: after the first, a lookup allocates nothing
};

// The key of a set of flags: the listed flags six to a digit (0-9, A-Z, a-z, -, _).
void hintKey(const std::vector<int>& keyFlags, const std::vector<bool>& progress, std::string& key);

// Reads a table, or says in one line naming the file and the place why not.
engine::Result<HintTable> parseHintTable(const std::string& text, const std::string& file);
// What the guide would say of a table it sets aside; "" for one it takes.
std::string hintTableFault(const std::string& text, const std::string& file);

class HintGuide : public engine::Component {
public:
    std::string hints;                         // the table's asset, e.g. scenes/room1.hints.json
    engine::GameObject* NudgeText = nullptr;   // shows the nudge
    engine::GameObject* AnswerText = nullptr;  // shows the answer once asked for
    engine::GameObject* AnswerButton = nullptr;

    // A table that cannot be read leaves the window's own text, with one log line.
    void awake() override;
    void ShowHint();
    void ShowAnswer();
    const HintTable& table() const { return table_; }

private:
    void setText(engine::GameObject* o, const std::string& text);
    HintTable table_;
    bool read_ = false;
};

}  // namespace game
