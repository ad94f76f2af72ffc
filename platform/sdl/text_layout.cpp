#include "platform/sdl/text_layout.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr int kOpenSize = 32;

// Scripts written without spaces: a line may break before any of their characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing marks stay with the character before them.
bool mayNotStartLine(char32_t c) {
    switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'」': case U'』': case U'）': case U'！': case U'？':
    case U'ー': case U'っ': case U'ッ': case U'ゃ': case U'ゅ': case U'ょ': case U'…':
    case '.': case ',': case '!': case '?': case ')': case ':': case ';':
        return true;
    default: return false;
    }
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

bool isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

// Japanese breaks between words, not inside them: after its commas and stops,
// and where a run of kana (a word's ending, a particle) meets the next word's
// kanji or katakana (but not after the polite お and ご that begin a word).
// A word wider than the line still breaks anywhere.
bool breaksBetween(char32_t before, char32_t c) {
    switch (before) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'」': case U'』': case U'）':
        return true;
    case U'お': case U'ご': return false;
    default: return isHiragana(before) && !isHiragana(c);
    }
}

// A line that holds one character and nothing else but its marks.
bool standsAlone(const std::string& text, size_t begin, size_t end) {
    int letters = 0;
    for (size_t i = begin; i < end;) {
        char32_t c = nextCodePoint(text, i);
        if (!isSpace(c) && !mayNotStartLine(c)) ++letters;
    }
    return letters == 1;
}

}  // namespace

std::string_view clipForLayout(std::string_view text) {
    if (text.size() <= kMostLaidOutBytes) return text;
    size_t end = kMostLaidOutBytes;
    // Back up over continuation bytes so no character is cut in two.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

char32_t nextCodePoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            i += k;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return c;
}

TextLayout::TextLayout(const std::string& mainFont, const std::vector<std::string>& fallbackFonts) {
    Face main = openFace(mainFont);
    if (!main.font) {
        std::fprintf(stderr, "font %s cannot be opened: %s; texts are not drawn\n", mainFont.c_str(), TTF_GetError());
        return;
    }
    faces_.push_back(main);
    for (const std::string& path : fallbackFonts) {
        Face f = openFace(path);
        if (f.font) {
            faces_.push_back(f);
        } else {
            std::fprintf(stderr, "font %s cannot be opened: %s; its glyphs show as boxes\n", path.c_str(), TTF_GetError());
        }
    }
    size_ = kOpenSize;
}

TextLayout::Face TextLayout::openFace(const std::string& path) {
    Face face;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
        void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) face.data = data, face.size = static_cast<size_t>(st.st_size);
    }
    if (fd >= 0) ::close(fd);
    face.font = face.data ? TTF_OpenFontRW(SDL_RWFromConstMem(face.data, static_cast<int>(face.size)), 1, kOpenSize)
                          : TTF_OpenFont(path.c_str(), kOpenSize);
    if (!face.font && face.data) {
        munmap(face.data, face.size);
        face.data = nullptr;
    }
    return face;
}

TextLayout::~TextLayout() {
    for (Face& f : faces_) {
        TTF_CloseFont(f.font);
        if (f.data) munmap(f.data, f.size);
    }
}

void TextLayout::setSize(int pixelSize) {
    if (pixelSize == size_) return;
    for (Face& f : faces_) TTF_SetFontSize(f.font, pixelSize);
    size_ = pixelSize;
}

// Null for spaces: they join whichever run they lie in. A glyph no font has
// is drawn by the main font (as its missing-glyph box).
TTF_Font* TextLayout::fontFor(char32_t c) const {
    if (isSpace(c)) return nullptr;
    if (c >= 0x80)
        for (const Face& f : faces_)
            if (TTF_GlyphIsProvided32(f.font, c)) return f.font;
    return faces_.front().font;
}

bool TextLayout::hasGlyph(char32_t c) const {
    for (const Face& f : faces_)
        if (TTF_GlyphIsProvided32(f.font, c)) return true;
    return false;
}

template <class F>
void TextLayout::eachRun(const std::string& text, size_t begin, size_t end, F&& f) const {
    size_t runStart = begin;
    TTF_Font* runFont = nullptr;  // null until the first glyph; leading spaces join its run
    for (size_t i = begin; i < end;) {
        size_t at = i;
        TTF_Font* font = fontFor(nextCodePoint(text, i));
        if (!font || font == runFont) continue;
        if (runFont) {
            f(runFont, runStart, at);
            runStart = at;
        }
        runFont = font;
    }
    if (end > runStart) f(runFont ? runFont : faces_.front().font, runStart, end);
}

int TextLayout::measure(const std::string& text, size_t begin, size_t end) {
    int total = 0;
    eachRun(text, begin, end, [&](TTF_Font* font, size_t b, size_t e) {
        scratch_.assign(text, b, e - b);
        int w = 0;
        if (TTF_SizeUTF8(font, scratch_.c_str(), &w, nullptr) == 0) total += w;
    });
    return total;
}

std::vector<TextLayout::Line> TextLayout::wrap(const std::string& text, int pixelSize, int wrapWidth) {
    if (faces_.empty() || text.empty()) return {};
    setSize(pixelSize);
    std::vector<Line> lines = wrapAt(text, wrapWidth);
    // A character left alone on a line reads as a slip: the lines are set a
    // little narrower, within a few tries, and the try with the fewest such lines is kept.
    auto alone = [&](const std::vector<Line>& set) {
        int n = 0;
        for (size_t i = 1; i < set.size(); ++i) n += set[i].end > set[i].begin && standsAlone(text, set[i].begin, set[i].end);
        return n;
    };
    int fewest = wrapWidth > 0 ? alone(lines) : 0;
    for (int narrower = 1; fewest > 0 && narrower <= 6; ++narrower) {
        std::vector<Line> again = wrapAt(text, wrapWidth * (100 - 6 * narrower) / 100);
        if (int n = alone(again); n < fewest) fewest = n, lines = std::move(again);
    }
    return lines;
}

std::vector<TextLayout::Line> TextLayout::wrapAt(const std::string& text, int wrapWidth) {
    std::vector<Line> lines;

    // Pieces: words (a run of letters, or one character of a script without
    // spaces), runs of spaces, and line feeds.
    enum class Kind { Word, Space, Newline };
    struct Piece {
        size_t begin, end;
        Kind kind;
    };
    std::vector<Piece> pieces;
    bool lastBreaksAnywhere = false;
    char32_t last = 0;
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        char32_t c = nextCodePoint(text, i);
        Kind kind = c == '\n' ? Kind::Newline : isSpace(c) ? Kind::Space : Kind::Word;
        bool anywhere = kind == Kind::Word && breaksAnywhere(c);
        bool joins = !pieces.empty() && pieces.back().kind == kind && kind != Kind::Newline &&
                     (kind == Kind::Space || mayNotStartLine(c) || (!anywhere && !lastBreaksAnywhere) ||
                      !breaksBetween(last, c));
        last = c;
        if (joins) {
            pieces.back().end = i;
        } else {
            pieces.push_back({at, i, kind});
        }
        lastBreaksAnywhere = anywhere;
    }

    constexpr size_t kNone = std::string::npos;
    size_t lineBegin = kNone, lineEnd = 0;
    int x = 0;
    bool wrapped = false;  // the line was begun by wrapping, so its leading spaces go
    const Piece* space = nullptr;
    auto finish = [&] {
        lines.push_back({lineBegin, lineEnd, x});
        lineBegin = kNone;
        x = 0;
        space = nullptr;
    };
    for (const Piece& p : pieces) {
        if (p.kind == Kind::Newline) {
            if (lineBegin == kNone) lineBegin = lineEnd = p.begin;
            finish();
            wrapped = false;
            continue;
        }
        if (p.kind == Kind::Space) {
            if (!(lineBegin == kNone && wrapped)) space = &p;
            continue;
        }
        int w = measure(text, p.begin, p.end);
        int gap = space ? measure(text, space->begin, space->end) : 0;
        // A long Japanese word that would leave the line less than half full
        // fills it instead, breaking between its characters.
        size_t first = p.begin;
        const bool fills = !space && breaksAnywhere(nextCodePoint(text, first)) && x < wrapWidth / 2;
        if (lineBegin != kNone && wrapWidth > 0 && x + gap + w > wrapWidth && !fills) {
            finish();
            wrapped = true;
            gap = 0;
        }
        if (lineBegin == kNone) lineBegin = space ? space->begin : p.begin;
        x += gap;
        space = nullptr;
        if (wrapWidth > 0 && x + w > wrapWidth) {
            // A word wider than the line breaks between its characters, each with the marks after it.
            for (size_t i = p.begin; i < p.end;) {
                size_t at = i;
                nextCodePoint(text, i);
                for (size_t next = i; next < p.end && mayNotStartLine(nextCodePoint(text, next)); next = i = next) {
                }
                int cw = measure(text, at, i);
                if (x > 0 && x + cw > wrapWidth) {
                    lineEnd = at;
                    finish();
                    wrapped = true;
                    lineBegin = at;
                }
                x += cw;
                lineEnd = i;
            }
            continue;
        }
        x += w;
        lineEnd = p.end;
    }
    if (lineBegin != kNone) finish();
    return lines;
}

SDL_Surface* TextLayout::render(const std::string& text, int pixelSize, int wrapWidth, engine::Text::Align align,
                               SDL_Color colour) {
    std::vector<Line> lines = wrap(text, pixelSize, wrapWidth);
    if (lines.empty()) return nullptr;
    // Lines are as tall as the tallest font the text uses, and share its baseline.
    int ascent = 0, skip = 0;
    for (const Line& l : lines)
        eachRun(text, l.begin, l.end, [&](TTF_Font* f, size_t, size_t) {
            ascent = std::max(ascent, TTF_FontAscent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        });
    if (skip == 0) skip = TTF_FontLineSkip(faces_.front().font), ascent = TTF_FontAscent(faces_.front().font);

    int width = 1;
    for (Line& l : lines) width = std::max(width, l.width = measure(text, l.begin, l.end));
    width = std::min(width, kMostTextPixels);
    const int height = static_cast<int>(std::min<size_t>(static_cast<size_t>(skip) * lines.size(), kMostTextPixels));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    int top = 0;
    for (const Line& l : lines) {
        if (top >= height) break;  // the rest lies below the cut
        int x = align == engine::Text::Align::Left ? 0
                : align == engine::Text::Align::Right ? width - l.width
                                                      : (width - l.width) / 2;
        eachRun(text, l.begin, l.end, [&](TTF_Font* font, size_t b, size_t e) {
            scratch_.assign(text, b, e - b);
            int advance = 0;
            TTF_SizeUTF8(font, scratch_.c_str(), &advance, nullptr);
            if (SDL_Surface* run = TTF_RenderUTF8_Blended(font, scratch_.c_str(), colour)) {
                // Copied, not blended: blending onto transparency would darken the glyphs' edges.
                SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
                SDL_Rect at{x, top + ascent - TTF_FontAscent(font), run->w, run->h};
                SDL_BlitSurface(run, nullptr, out, &at);
                SDL_FreeSurface(run);
            }
            x += advance;
        });
        top += skip;
    }
    return out;
}

}  // namespace platform
