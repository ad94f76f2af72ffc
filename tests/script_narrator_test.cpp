// The narrator speaks in the scene's own words where its narration file has
// them, in object names and numbers where it has none, and says once when the
// file is broken.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/script_narrator.h"

namespace {

using nlohmann::json;

// The lists are matched by position: view 1 is the first entry of views, close-up 0 the first of
// closeups, and item 4 the fourth of items. Taps match a whole object name, tapEndings its end, so
// V001Back becomes "the back arrow".
const char* kWords = R"({"views": ["Bed corner", "The bed"], "closeups": ["A screwdriver"],
                         "items": ["iron key", "card", "cloth", "screwdriver"], "taps": {"V002Screws": "the screws"},
                         "tapEndings": {"Back": "the back arrow"}})";

// Fills in all the keys of a state but lets the caller vary only flags, view and close-up, so what
// the narrator tells between two looks comes from those three.
json state(json flags, json view, json closeup = nullptr) {
    return {{"scene", "room1"}, {"time", 1.0},          {"flags", flags},        {"consent", json::array()},
            {"view", view},     {"closeup", closeup},   {"sounds", json::array()}, {"fades", json::array()},
            {"ads", json::array()}, {"links", json::array()}, {"log", json::array()}, {"loads", json::array()},
            {"quit", false},    {"music", nullptr}};
}

// Plays taps and states through a narrator whose room has the given narration file.
std::string told(std::optional<std::string> words) {
    std::ostringstream out;
    app::ScriptNarrator narrator(out, [&](const std::string& name) {
        // Answers for this one room's file; any other name counts as a file that is not there.
        return name == "narration/room1.json" ? words : std::nullopt;
    });
    // The order matters: the narrator tells changes, so each look is measured against the one
    // before it.
    narrator.look(state(json::array(), 1));
    narrator.tapped(1, "V001Back", "");
    narrator.look(state({4}, 2, 0));  // taken: its close-up shows
    narrator.look(state({4, 14}, 2));
    narrator.tapped(1, "V002Screws", "");
    narrator.look(state({4, 14, 116}, 2));  // the room changed while it was selected: a use
    narrator.tapped(1, "NewGameButton", "New Game");
    // With no caption and no words for it, the object's own name is what remains to be told.
    narrator.tapped(1, "Unnamed", "");
    return out.str();
}

bool says(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

TEST(ScriptNarrator, TellsTheRoomInItsOwnWords) {
    const std::string text = told(kWords);
    for (const char* line : {"view 1: Bed corner", "tapped the back arrow", "took the screwdriver",
                             "close-up: A screwdriver", "view 2: The bed", "selected the screwdriver",
                             "tapped the screws", "used the screwdriver", "tapped \u201cNew Game\u201d",
                             "tapped Unnamed"})
        EXPECT_TRUE(says(text, line)) << "lacks '" << line << "' in:\n" << text;
    // Flag 14 stays set through the last look, so nothing was put down.
    EXPECT_FALSE(says(text, "let go of")) << text;
    EXPECT_FALSE(says(text, "116")) << "a room flag told by number:\n" << text;
}

TEST(ScriptNarrator, WithoutWordsNamesObjectsAndNumbers) {
    const std::string text = told(std::nullopt);
    // The newline after "view 1" shows that nothing follows the number.
    for (const char* line : {"view 1\n", "tapped V001Back", "took item 4", "close-up 0", "used item 4"})
        EXPECT_TRUE(says(text, line)) << "lacks '" << line << "' in:\n" << text;
    // A room without a narration file is an ordinary case, not a fault.
    EXPECT_FALSE(says(text, "error")) << text;
}

TEST(ScriptNarrator, ABrokenWordsFileIsToldOnceAndNamesAreUsed) {
    // One text breaks off in the middle, the other is valid JSON of the wrong shape; both must end
    // in the same fallback.
    for (const char* broken : {"{\"views\": [", "[1, 2]"}) {
        const std::string text = told(std::string(broken));
        EXPECT_TRUE(says(text, "error: narration/room1.json: ")) << text;
        // The first and the last place found are the same when the error is told once, although
        // the narrator looked three times.
        EXPECT_EQ(text.find("  error: "), text.rfind("  error: ")) << "told more than once:\n" << text;
        EXPECT_TRUE(says(text, "took item 4")) << text;
    }
}

}  // namespace
