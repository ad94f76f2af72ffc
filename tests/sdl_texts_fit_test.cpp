// Every text of every scene and every hint, in English, Japanese and Korean,
// set as the window sets it at the canvas's own size: it fits its box, a
// key's label leaves room inside the key, no line holds one character alone,
// and a text inside a panel keeps 24 points clear of the panel's frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/text_layout_fixture.h"

namespace {

using nlohmann::json;

constexpr int kMargin = 24;
// The brass rules of the window pictures lie this far inside their edge.
constexpr int kWindowFrame = 34;

json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return json::parse(all.str());
}

// Marks that never begin a line, and so do not count as a character of their own.
bool isMark(char32_t c) {
    for (char32_t m : U"、。，．」』）！？ー…・.,!?):;") if (c == m) return true;
    return c == ' ';
}

struct Box {
    std::string where;
    int width, height;
    bool key;  // the label of a key, on the key's own picture
};

class TextsFit : public testing_support::TextLayoutTest {
protected:

    // Sets text in box; returns how wide it is drawn.
    int set(const Box& box, const std::string& language, const std::string& text, int size) {
        if (text.empty()) return 0;
        const std::string where = box.where + " (" + language + ")";
        const int width = box.key ? 0 : box.width;
        const auto lines = layout->wrap(text, size, width);
        for (size_t i = 1; i < lines.size(); ++i) {
            int letters = 0;
            for (size_t k = lines[i].begin; k < lines[i].end;) letters += !isMark(platform::nextCodePoint(text, k));
            if (letters == 1) faults += where + ": one character alone: " + text.substr(lines[i].begin, lines[i].end - lines[i].begin) + "\n";
        }
        SDL_Surface* s = layout->render(text, size, width, engine::Text::Align::Left, {0, 0, 0, 255});
        if (!s) return 0;
        const int room = box.key ? box.width - 2 * kMargin : box.width;
        if (s->w > room) faults += where + ": " + std::to_string(s->w) + " wide in " + std::to_string(room) + "\n";
        if (s->h > box.height) faults += where + ": " + std::to_string(s->h) + " high in " + std::to_string(box.height) + "\n";
        const int drawn = s->w;
        SDL_FreeSurface(s);
        return drawn;
    }

    // Every text object under o, with the panel it lies on.
    void walk(const std::string& scene, const json& o, const json* panel) {
        if (o.contains("text") && o.contains("size")) check(scene, o, panel);
        const bool isPanel = o.contains("image") && o.contains("size") && !o.contains("button");
        for (const json& child : o.value("children", json::array())) walk(scene, child, isPanel ? &o : panel);
    }

    void check(const std::string& scene, const json& o, const json* panel) {
        const std::string name = o["name"];
        const Box box{scene + ":" + name, o["size"][0], o["size"][1], o.contains("button") && o.contains("image")};
        const json& t = o["text"];
        const int size = t.value("fontSize", 40);
        json fields = json::object();
        for (const json& c : o.value("components", json::array()))
            if (c["type"] == "TextLocalizer") fields = c.value("fields", json::object());
        const auto in = [&](const char* text, const char* fontSize) {
            const std::string s = fields.value(text, std::string());
            return std::pair{s.empty() ? t.value("text", std::string()) : s, fields.value(fontSize, 0) ? fields.value(fontSize, 0) : size};
        };
        int drawn = set(box, "English", t.value("text", std::string()), size);
        auto [ja, jaSize] = in("JapaneseText", "JapaneseFontSize");
        drawn = std::max(drawn, set(box, "Japanese", ja, jaSize));
        auto [ko, koSize] = in("koreanText", "koreanFontSize");
        drawn = std::max(drawn, set(box, "Korean", ko, koSize));
        if (name == "HINTwindowText") nudgeBox = {box, size, jaSize, koSize};
        if (name == "HintAnswerText") answerBox = {box, size, jaSize, koSize};

        // Inside a panel: the words as drawn clear of the panel's frame by the margin
        // (the widest the hint window's texts are drawn counts for their boxes).
        if (!panel || !o.contains("pos") || box.key) return;
        if (name == "HINTwindowText" || name == "HintAnswerText") drawn = box.width;
        const json& p = *panel;
        const std::string picture = p["image"].value("picture", std::string());
        const int inset = kMargin + (picture.rfind("ui/window", 0) == 0 ? kWindowFrame : 0);
        const float x = o["pos"][0], y = o["pos"][1], pw = p["size"][0], ph = p["size"][1];
        const bool centred = t.value("align", std::string("centre")) == "centre";
        const float from = centred ? x - drawn / 2.f : x - box.width / 2.f;
        const float left = pw / 2 + from, right = pw / 2 - (from + drawn);
        const float top = ph / 2 + y - box.height / 2.f, bottom = ph / 2 - y - box.height / 2.f;
        if (std::min(left, right) < inset || std::min(top, bottom) < 0)
            faults += box.where + ": " + std::to_string(int(std::min(left, right))) + " points from the side of " +
                      p["name"].get<std::string>() + ", under " + std::to_string(inset) + "\n";
    }

    struct Sized {
        Box box;
        int en = 0, ja = 0, ko = 0;
    };
    std::string faults;
    Sized nudgeBox, answerBox;
};

TEST_F(TextsFit, EveryTextInEveryLanguageFitsItsBox) {
    const std::filesystem::path scenes = std::filesystem::path(ONEROOM_ASSET_ROOT) / "scenes";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || file.find(".rules.") != std::string::npos ||
            file.find(".hints.") != std::string::npos)
            continue;
        ++files;
        const json scene = readJson(entry.path());
        for (const json& o : scene.value("objects", json::array())) walk(entry.path().stem().string(), o, nullptr);
    }
    EXPECT_GE(files, 8);

    // The hint window's nudges and answers, in the boxes the game writes them into.
    ASSERT_GT(nudgeBox.box.width, 0);
    ASSERT_GT(answerBox.box.width, 0);
    const json hints = readJson(scenes / "room1.hints.json");
    for (const json& step : hints["steps"]) {
        for (auto [part, sized] : {std::pair{1, &nudgeBox}, {2, &answerBox}}) {
            Box box = sized->box;
            box.where = "hint " + step[0].get<std::string>() + (part == 1 ? " nudge" : " answer");
            set(box, "English", step[part][0], sized->en);
            set(box, "Japanese", step[part][1], sized->ja);
            set(box, "Korean", step[part][2], sized->ko);
        }
    }
    EXPECT_EQ(faults, "");
}

}  // namespace
