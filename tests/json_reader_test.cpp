// Outside JSON is read without exceptions or deep recursion, refuses what the
// parser would silently get wrong, and says why in one printable line.
#include <gtest/gtest.h>

#include <string>

#include "engine/json_reader.h"
#include "engine/printable.h"

namespace {

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Valid UTF-8 (a JSON dump of it does not throw) without control bytes.
bool oneCleanLine(const std::string& line) {
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7f) return false;
    try {
        (void)nlohmann::json(line).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

TEST(JsonReader, RefusesWhatTheParserWouldCrashOnOrGetWrongInOneCleanLine) {
    const struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"a number beyond a double", R"({"pos": [1e400, 0]})", "number overflow"},
        {"nesting past the limit", nested(engine::kJsonDepthLimit + 1), "nested deeper than 64 levels at /0/0/0"},
        {"nesting thousands deep", "{\"a\": " + nested(100000) + "}", "nested deeper than 64 levels at /a/0"},
        {"a key given twice", R"({"objects": [{"name": "A", "active": true, "active": false}]})",
         "key 'active' is given twice in one object at /objects/0/active"},
        {"a byte that is not UTF-8", "{\"name\": \"S\xff\"}", "ill-formed UTF-8"},
        {"a control byte outside strings", "{\"a\": 1\x1b}", "invalid literal"},
        {"nothing at all", "", "unexpected end of input"},
        {"two values", "{} {}", "expected end of input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Result<nlohmann::json> r = engine::readJson(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.said), std::string::npos) << r.error();
        EXPECT_TRUE(oneCleanLine(r.error())) << r.error();
        EXPECT_LT(r.error().size(), 300u) << r.error();
    }
}

TEST(JsonReader, ReadsWhatIsWithinBounds) {
    const engine::Result<nlohmann::json> deepest = engine::readJson(nested(engine::kJsonDepthLimit));
    EXPECT_TRUE(deepest.ok()) << deepest.error();
    // The same key in sibling objects is no repeat.
    const engine::Result<nlohmann::json> r = engine::readJson(R"({"a": {"k": 1}, "b": [{"k": 2}, {"k": 3}], "k": "日本"})");
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ((*r)["b"][1]["k"], 3);
    EXPECT_EQ((*r)["k"], "日本");
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(Printable, EscapesControlBytesAndBrokenUtf8AndKeepsTheRest) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text", "plain text"},
        {"tap \x1b[31mRED", "tap \\x1b[31mRED"},
        {"two\nlines\r\t", "two\\x0alines\\x0d\\x09"},
        {"日本語 한국어 é", "日本語 한국어 é"},
        {"cut \xe6\x97", "cut \\xe6\\x97"},              // a character cut short
        {"lone \x80 \xff", "lone \\x80 \\xff"},          // bytes that start nothing
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},    // "/" written long
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {std::string("nul \0 del \x7f", 11), "nul \\x00 del \\x7f"},
        // Long lines stop at a whole character or escape, with an ellipsis, within 400 bytes.
        {std::string(10'000'000, 'x'), std::string(397, 'x') + "…"},
        {std::string(400, 'x'), std::string(400, 'x')},
        {repeat("日", 200), repeat("日", 132) + "…"},
        {std::string(200, '\x1b'), repeat("\\x1b", 99) + "…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::printable(c.in), c.out);
        EXPECT_LE(engine::printable(c.in).size(), engine::kLineBytes);
        EXPECT_NO_THROW((void)nlohmann::json(engine::printable(c.in)).dump());
    }
}

}  // namespace
