// Where texts break into lines: at spaces in English and Korean, between
// words in Japanese (but not before a closing mark), inside a word too long
// for the line, and at line feeds; never leaving one character alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/text_layout_fixture.h"

namespace {

constexpr int kSize = 20;
using Lines = std::vector<std::string>;

class SdlTextLayout : public testing_support::TextLayoutTest {
protected:
    Lines lines(const std::string& text, int wrap) {
        Lines out;
        for (const auto& l : layout->wrap(text, kSize, wrap)) {
            out.push_back(text.substr(l.begin, l.end - l.begin));
            if (wrap > 0) {
                EXPECT_LE(l.width, wrap) << out.back();
            }
        }
        return out;
    }
};

TEST_F(SdlTextLayout, LinesBreakWhereTheScriptAllows) {
    struct Case {
        const char* what;
        std::string text;
        std::string widest;  // the line is as wide as this text (empty: no wrapping)
        Lines expected;
    };
    const Case cases[] = {
        {"no width, no wrapping", "Open the door", "", {"Open the door"}},
        {"the leading space of a country name stays", " Japan", " Japan", {" Japan"}},
        {"English breaks at spaces, which do not begin the next line", "one two three four", "one two",
         {"one two", "three", "four"}},
        {"line feeds break, and an empty line stays", "a\n\nb", "", {"a", "", "b"}},
        {"Japanese breaks between words: after kana, before the next kanji or katakana", "はがしたベッド", "はがしたベ",
         {"はがした", "ベッド"}},
        {"and after its stops", "はい。いいえ", "はい。いい", {"はい。", "いいえ"}},
        {"but not after the polite お that begins a word", "です。お楽しみ", "です。お楽", {"です。", "お楽しみ"}},
        {"a word wider than the line breaks between characters, none left alone", "あいうえおかきくけこ", "あいう",
         {"あい", "うえ", "おか", "きく", "けこ"}},
        {"a closing mark stays with the character before it", "あいう。えお", "あいう", {"あい", "う。", "えお"}},
        {"Korean words keep together", "안녕하세요 세계", "안녕하세요 세", {"안녕하세요", "세계"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int wrap = c.widest.empty() ? 0 : layout->wrap(c.widest, kSize, 0)[0].width + 1;
        EXPECT_EQ(lines(c.text, wrap), c.expected);
    }
}

TEST_F(SdlTextLayout, AWordWiderThanTheLineBreaksInside) {
    const std::string word = "Supercalifragilistic";
    Lines got = lines(word, 60);
    EXPECT_GE(got.size(), 3u);
    std::string joined;
    for (const auto& l : got) joined += l;
    EXPECT_EQ(joined, word);
}

TEST_F(SdlTextLayout, EveryScriptTheGameShowsHasGlyphs) {
    // English and accented country names, Japanese kana and kanji, Korean, and marks the scenes use.
    for (char32_t c : {U'A', U'é', U'Å', U'ç', U'あ', U'ア', U'日', U'。', U'안', U'한', U'…', U'▶'})
        EXPECT_TRUE(layout->hasGlyph(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
}

TEST_F(SdlTextLayout, RendersMixedScriptsOnOneLine) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* latin = layout->render("Save", kSize, 0, engine::Text::Align::Left, white);
    SDL_Surface* mixed = layout->render("Save セーブ 저장", kSize, 0, engine::Text::Align::Left, white);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(mixed, nullptr);
    EXPECT_LT(mixed->h, 2 * latin->h);  // one line, however many fonts
    EXPECT_GT(mixed->w, 2 * latin->w);
    SDL_FreeSurface(latin);
    SDL_FreeSurface(mixed);
    EXPECT_EQ(layout->render("", kSize, 0, engine::Text::Align::Left, white), nullptr);
}

// A text of a million characters (damaged data, a script) costs a screenful of work, not a million.
TEST_F(SdlTextLayout, AHugeTextIsClippedBeforeItIsLaidOut) {
    std::string huge;
    for (int i = 0; i < 1000000; ++i) huge += "日";
    const std::string_view clipped = platform::clipForLayout(huge);
    EXPECT_LE(clipped.size(), platform::kMostLaidOutBytes);
    EXPECT_EQ(clipped.size() % 3, 0u);  // no character cut in two
    EXPECT_EQ(platform::clipForLayout("short"), "short");

    const SDL_Color white{255, 255, 255, 255};
    for (int wrap : {0, 1080}) {
        SCOPED_TRACE(wrap);
        SDL_Surface* s = layout->render(std::string(clipped), kSize, wrap, engine::Text::Align::Left, white);
        ASSERT_NE(s, nullptr);
        EXPECT_LE(s->w, platform::kMostTextPixels);
        EXPECT_LE(s->h, platform::kMostTextPixels);
        SDL_FreeSurface(s);
    }
}

}  // namespace
