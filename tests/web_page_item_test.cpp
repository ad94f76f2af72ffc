// The page's draw items: every word has a name, and every name js/draw.js
// reads of the module's layout is one the module gives. The page learns the
// layout at start-up, so this is what keeps a rename on one side from
// drawing nothing on the other.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/stand_in.h"
#include "platform/web/page_item.h"

namespace {

using engine::DrawItem;
using nlohmann::json;

std::string drawJs() {
    std::ifstream in(std::string(ONEROOM_ASSET_ROOT) + "/../platform/web/js/draw.js");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WebPageItem, EveryWordIsNamedAndEveryNameThePageReadsIsGiven) {
    const json layout = json::parse(platform::pageItemLayout());
    std::set<int> named;
    for (const auto& [name, word] : layout["at"].items()) named.insert(word.get<int>());
    EXPECT_EQ(named.size(), layout["words"].get<size_t>());
    EXPECT_EQ(*named.rbegin(), layout["words"].get<int>() - 1);

    const std::string js = drawJs();
    ASSERT_FALSE(js.empty());
    // The names draw.js reads, by the object it reads them of.
    const struct {
        const char* reads;
        const char* table;
    } uses[] = {
        {R"(\bat\.(\w+))", "at"}, {R"(\bKind\.(\w+))", "kind"}, {R"(\bflag\.(\w+))", "flag"}, {R"(\bAlign\.(\w+))", "align"},
    };
    for (const auto& use : uses) {
        const std::regex reads(use.reads);
        int found = 0;
        for (auto m = std::sregex_iterator(js.begin(), js.end(), reads); m != std::sregex_iterator(); ++m, ++found)
            EXPECT_TRUE(layout[use.table].contains((*m)[1].str()))
                << "draw.js reads " << (*m)[0] << ", which the module does not give";
        EXPECT_GT(found, 0) << use.table;
    }
}

TEST(WebPageItem, APictureCarriesItsStandInAndATextItsFontInPixels) {
    const engine::Letterbox box = engine::Letterbox::fit(540, 960);  // half size
    DrawItem picture;
    picture.kind = DrawItem::Kind::Picture;
    picture.flags = DrawItem::kIcon;
    picture.text = "icons/none";
    picture.rect = {100, 200, 300, 400};
    const platform::PageItem p = platform::pageItem(picture, box);
    const engine::Color c = engine::standInColour(picture);
    EXPECT_EQ(p.standIn >> 16 & 255, std::lround(c.r * 255));
    EXPECT_EQ(p.standIn >> 8 & 255, std::lround(c.g * 255));
    EXPECT_EQ(p.standIn & 255, std::lround(c.b * 255));
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.h, 200);
    EXPECT_EQ(p.head & 255, static_cast<uint32_t>(DrawItem::Kind::Picture));
    EXPECT_EQ(p.head >> 8 & 255, DrawItem::kIcon);

    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.size = 40;
    EXPECT_FLOAT_EQ(platform::pageItem(text, box).size, 20);
}

}  // namespace
