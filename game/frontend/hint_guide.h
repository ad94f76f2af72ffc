#pragma once
// The hint window's guide: it tells the player the next step from where the
// game stands. Its table (NAME.hints.json beside the room, written by the
// room solver) holds rows of flag conditions, each naming a step, and for
// every step a nudge and a plain answer in English, Japanese and Korean. The
// first row whose conditions hold is the step the player is at: a lookup of
// a few flags, no search. A tap on the hint button shows the nudge; the
// window's answer button then shows the answer as well.
#include <string>
#include <vector>

#include "engine/component.h"
#include "game/room/rule_table.h"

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
    struct Row {
        std::vector<Cond> when;
        int step;
    };
    std::vector<Row> rows;
    std::vector<HintStep> steps;
    Localised fallback;  // when no row holds (a save from another version of the room)

    // The step for the flags as they stand now; null when no row holds.
    const HintStep* stepNow() const;
};

// Reads a table; on a fault, error holds one line naming the file and the place.
HintTable parseHintTable(const std::string& text, const std::string& file, std::string* error);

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
