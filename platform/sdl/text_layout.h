#pragma once
// Text set in one main font, with fallback fonts in turn for the glyphs it
// lacks (Japanese, Korean): each line is split into runs of one font, lines
// wrap at spaces, Japanese between its words, and no line holds one character alone.
#include <SDL2/SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"

namespace platform {

class TextLayout {
public:
    TextLayout(const std::string& mainFont, const std::vector<std::string>& fallbackFonts);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    bool usable() const { return !faces_.empty(); }
    // Some font has a glyph for c.
    bool hasGlyph(char32_t c) const;

    // Byte ranges of text, one per line, for a pixel size and a wrap width (0: no wrapping).
    struct Line {
        size_t begin, end;
        int width;
    };
    std::vector<Line> wrap(const std::string& text, int pixelSize, int wrapWidth);

    // The whole text in colour on transparency, lines aligned within the widest.
    // Null for empty text.
    SDL_Surface* render(const std::string& text, int pixelSize, int wrapWidth, engine::Text::Align align,
                        SDL_Color colour);

private:
    TTF_Font* fontFor(char32_t c) const;
    // Calls f(font, begin, end) for each stretch of text[begin, end) set in one font.
    template <class F>
    void eachRun(const std::string& text, size_t begin, size_t end, F&& f) const;
    int measure(const std::string& text, size_t begin, size_t end);
    std::vector<Line> wrapAt(const std::string& text, int wrapWidth);
    void setSize(int pixelSize);

    // A font, its file mapped into memory: glyphs load without a read call each.
    struct Face {
        TTF_Font* font = nullptr;
        void* data = nullptr;
        size_t size = 0;
    };
    static Face openFace(const std::string& path);

    std::vector<Face> faces_;  // the main font first, then the fallbacks that opened
    int size_ = 0;
    std::string scratch_;
};

// What of a text is laid out: its first kMostLaidOutBytes, cut between
// characters. The game's longest text has under 500 bytes; a text of a million
// (damaged data, a script) costs no more than a screenful.
inline constexpr size_t kMostLaidOutBytes = 4096;
std::string_view clipForLayout(std::string_view text);
// A set text's surface is cut to this many pixels each way: more never fits a screen.
inline constexpr int kMostTextPixels = 8192;

// Decodes the code point at text[i] and moves i past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(const std::string& text, size_t& i);

}  // namespace platform
