#pragma once
// Text set in DejaVu Sans, with Droid Sans Fallback for the glyphs DejaVu
// lacks (Japanese, Korean): each line is split into runs of one font, lines
// wrap at spaces, and Japanese may break between any two characters.
#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/ui.h"

namespace platform {

class TextLayout {
public:
    TextLayout(const std::string& mainFont, const std::string& fallbackFont);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    bool usable() const { return main_ != nullptr; }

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
    void setSize(int pixelSize);

    // A font file mapped into memory: glyphs load without a read call each.
    struct MappedFile {
        void* data = nullptr;
        size_t size = 0;
    };
    TTF_Font* openFont(const std::string& path, MappedFile& file);

    MappedFile mainFile_, fallbackFile_;
    TTF_Font* main_ = nullptr;
    TTF_Font* fallback_ = nullptr;
    int size_ = 0;
    std::string scratch_;
};

// Decodes the code point at text[i] and moves i past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(const std::string& text, size_t& i);

}  // namespace platform
