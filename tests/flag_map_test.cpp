#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/state/flag_map.h"
#include "tests/support/room1_flags.h"

namespace {

using game::FlagUse;
using Names = std::vector<std::string>;

const std::vector<FlagUse>& flagMap() { return testing_support::room1Flags().uses; }
const FlagUse* flagUse(int flag) { return testing_support::room1Flags().use(flag); }
bool flagInUse(int flag) { return testing_support::room1Flags().inUse(flag); }

std::set<int> indicesInUse() {
    const std::vector<std::pair<int, int>> ranges = {{0, 30},    {74, 76},   {78, 102},  {104, 108},
                                                     {110, 140}, {142, 148}, {151, 153}, {157, 160}};
    std::set<int> out;
    for (auto [first, last] : ranges)
        for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

bool has(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const FlagUse& row(int flag) {
    const FlagUse* use = flagUse(flag);
    if (!use) throw std::runtime_error("flag not in use: " + std::to_string(flag));
    return *use;
}

std::string twoDigits(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

// Every name of the map with the flags whose lists hold it.
template <typename Pick>
std::set<std::string> namesIn(Pick pick) {
    std::set<std::string> out;
    for (const FlagUse& use : flagMap())
        for (const auto& name : pick(use)) out.insert(name);
    return out;
}

const Names& setters(const FlagUse& use) { return use.setBy; }
const Names& clearers(const FlagUse& use) { return use.clearedBy; }
const Names& readers(const FlagUse& use) { return use.readBy; }

std::set<std::string> everyName() {
    std::set<std::string> out = namesIn(setters);
    out.merge(namesIn(clearers));
    out.merge(namesIn(readers));
    return out;
}

TEST(FlagMap, HoldsExactlyTheIndicesInUse) {
    const std::set<int> expected = indicesInUse();
    for (int i = -1; i <= 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flagInUse(i), expected.count(i) == 1);
        const FlagUse* use = flagUse(i);
        if (use) EXPECT_EQ(use->flag, i);
        else EXPECT_EQ(expected.count(i), 0u);
    }
    std::vector<int> listed;
    for (const FlagUse& use : flagMap()) listed.push_back(use.flag);
    EXPECT_EQ(listed, std::vector<int>(expected.begin(), expected.end()));  // ascending, no duplicates
}

TEST(FlagMap, EveryRowIsFilledIn) {
    for (const FlagUse& use : flagMap()) {
        SCOPED_TRACE(use.flag);
        EXPECT_GT(std::string(use.meaning).size(), 0u);
        // F126 has no writer and F105 no reader; every other flag has both.
        EXPECT_EQ(use.setBy.empty(), use.flag == 126);
        EXPECT_EQ(use.readBy.empty(), use.flag == 105);
        for (const Names* names : {&use.setBy, &use.clearedBy, &use.readBy}) {
            std::set<std::string> distinct(names->begin(), names->end());
            EXPECT_EQ(distinct.size(), names->size());
        }
    }
}

TEST(FlagMap, EveryNameIsQualified) {
    const std::regex qualified(R"(^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*|:(awake|start|update|resume))$)");
    for (const auto& name : everyName()) EXPECT_TRUE(std::regex_match(name, qualified)) << name;
}

TEST(FlagMap, OnlyTheListedFlagsAreClearedDuringPlay) {
    std::set<int> expected = {0, 102, 113, 128, 133, 136, 148, 153, 159, 160};
    for (int i = 11; i <= 30; ++i) expected.insert(i);
    // Item 5 is spent for good: its used-up flag never comes back clear.
    expected.erase(25);
    std::set<int> cleared;
    for (const FlagUse& use : flagMap())
        if (!use.clearedBy.empty()) cleared.insert(use.flag);
    EXPECT_EQ(cleared, expected);
}

TEST(FlagMap, NetworkFlagIsRewrittenEveryFrame) {
    const FlagUse& f0 = row(0);
    EXPECT_EQ(f0.setBy, f0.clearedBy);
    EXPECT_EQ(f0.setBy, (Names{"MovesTitle:update", "MovesWindow:update", "MoveEnd:update"}));
    EXPECT_EQ(f0.readBy, Names{"NowNetwork:update"});
}

TEST(FlagMap, AtMostOneItemIsSelected) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const std::string select = "ItemWaku.ITEM" + twoDigits(n) + "wakuON";
        EXPECT_EQ(row(10 + n).setBy, Names{select});
        EXPECT_TRUE(has(row(10 + n).clearedBy, "ItemWaku.ITEM" + twoDigits(n) + "wakuOFF"));
        for (int other = 1; other <= 10; ++other) {
            const Names& cleared = row(10 + other).clearedBy;
            EXPECT_EQ(has(cleared, select), other != n) << "F" << 10 + other;
            EXPECT_TRUE(has(cleared, "ItemWaku:start"));
            EXPECT_TRUE(has(cleared, "ItemWaku.ITEM_CLOSE"));
        }
    }
}

TEST(FlagMap, SlotsReadHeldAndUsedUpFlags) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Names slot = {"IconShowDel.Icon" + std::to_string(n) + "SD", "ItemWaku.ITEM" + twoDigits(n) + "waku"};
        EXPECT_EQ(row(n).readBy, slot);
        EXPECT_EQ(row(20 + n).readBy, slot);
        EXPECT_TRUE(row(n).clearedBy.empty()) << "held flags are never cleared";
        EXPECT_TRUE(has(row(10 + n).readBy, slot[1]));
        EXPECT_TRUE(has(row(10 + n).readBy, "MoveAboutItems.OpenItem" + std::to_string(n)));
    }
}

TEST(FlagMap, TakingAnItemClearsItsSelection) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        for (const auto& use : row(20 + n).setBy) {
            EXPECT_TRUE(has(row(10 + n).clearedBy, use)) << use;
            EXPECT_TRUE(has(row(10 + n).readBy, use)) << use;
        }
    }
}

TEST(FlagMap, UseAndPickUpHandlersTouchTheirOwnItem) {
    const std::regex family(R"(^Moves\.Item(\d+)(use|get)\d+(zarn|vesk)$)");
    std::set<std::string> uses, pickUps;
    for (const auto& name : everyName()) {
        std::smatch m;
        if (!std::regex_match(name, m, family)) continue;
        const int n = std::stoi(m[1]);
        if (m[2] == "use") {
            uses.insert(name);
            EXPECT_TRUE(has(row(10 + n).readBy, name)) << name << " does not read its selection flag";
        } else {
            pickUps.insert(name);
            EXPECT_TRUE(has(row(n).setBy, name) || has(row(20 + n).clearedBy, name))
                << name << " neither sets the held flag nor hands the item back";
        }
    }
    EXPECT_EQ(uses.size(), 40u);
    EXPECT_EQ(pickUps.size(), 24u);
}

TEST(FlagMap, CrossItemRows) {
    // A use of item 10's hotspot spends item 5 in its second case.
    EXPECT_TRUE(has(row(15).readBy, "Moves.Item10use1zarn"));
    EXPECT_TRUE(has(row(15).clearedBy, "Moves.Item10use1zarn"));
    EXPECT_EQ(row(25).setBy, Names{"Moves.Item10use1zarn"});
    // Item 3 is handed over by a use of item 5, and one use both takes it and gives it back.
    EXPECT_EQ(row(3).setBy, Names{"Moves.Item5use3zarn"});
    EXPECT_TRUE(has(row(23).setBy, "Moves.Item3use3zarn"));
    EXPECT_TRUE(has(row(23).clearedBy, "Moves.Item3use3zarn"));
    // F97 advances items 8 and 9 at once.
    for (const char* reader : {"ItemIcon.ITEM08_3", "ItemIcon.ITEM09_1", "MoveAboutItems.OpenItem8",
                               "MoveAboutItems.OpenItem9"})
        EXPECT_TRUE(has(row(97).readBy, reader)) << reader;
    EXPECT_EQ(row(126).readBy, Names{"Moves.Item9use1zarn"});
}

// A broken flags file is one line naming the file and the entry.
TEST(FlagMap, ReadingRefusesABrokenFileInOneLine) {
    const std::string row = R"({"flag": 5, "meaning": "m", "set_by": ["Moves.Idou01zarn"], "read_by": ["ItemWaku:start"]})";
    const struct {
        std::string text, said;
    } cases[] = {
        {"[", "f.json: not valid JSON"},
        {R"({"flags": [)" + row + "], \"extra\": 1}", "f.json: unknown key \"extra\""},
        {R"({"flags": [{"flag": 256, "meaning": "m"}]})", "f.json: flags[0]: expected a progress flag from 0 to 255"},
        {R"({"flags": [)" + row + "," + row + "]}", "f.json: flags[1]: F5 comes after F5"},
        {R"({"flags": [{"flag": 1, "meaning": ""}]})", "f.json: flags[0]: expected \"meaning\""},
        {R"({"flags": [{"flag": 1, "meaning": "m", "set_by": ["Idou01zarn"]}]})",
         "f.json: flags[0] set_by: expected operations such as"},
    };
    for (const auto& c : cases) {
        const engine::Result<game::FlagMap> read = game::readFlagMap(c.text, "f.json");
        EXPECT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().rfind(c.said, 0), 0u) << read.error();
    }
    const engine::Result<game::FlagMap> good = game::readFlagMap(R"({"flags": [)" + row + "]}", "f.json");
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->use(5)->readBy, Names{"ItemWaku:start"});
    EXPECT_FALSE(good->inUse(4));
}

}  // namespace
