// The handler tables against the flag map and against what the engine
// registered: a wrong index in any row, a misspelt handler or one left
// unregistered fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/disk/disk_assets.h"
#include "game/game.h"
#include "game/room/room_rules.h"
#include "game/state/flag_map.h"
#include "tests/support/room1_flags.h"

namespace {

using game::Access;
using game::HandlerRules;
using game::Op;
using game::RuleFamily;

// A run whose rules in force are the room's, for the registry's lookups.
engine::RunContext& run1() {
    static engine::RunContext run;
    return run;
}

// The room's rules as the game reads them.
const game::RoomRules& room1() {
    static const game::RoomRules* rules = [] {
        const engine::TypeRegistry& types = game::gameTypes();
        const std::string fault = types.openScene(
            "scenes/room1.json",
            [](const std::string& asset) { return platform::readAssetFile(ONEROOM_ASSET_ROOT, asset); }, run1());
        types.closeScene(fault.empty(), run1());
        if (!fault.empty()) throw std::runtime_error(fault);
        return game::roomRules(run1());
    }();
    return *rules;
}

std::vector<const RuleFamily*> everyFamily() {
    std::vector<const RuleFamily*> out;
    for (const auto& t : room1().types) out.push_back(&t.family);
    return out;
}

const RuleFamily& familyOf(const std::string& type) {
    for (const RuleFamily* f : everyFamily())
        if (f->type == type) return *f;
    throw std::runtime_error("no rules for " + type);
}

// (flag, role) pairs: what a handler reads, sets and clears.
enum class Role { Reads, Sets, Clears };
using Touches = std::set<std::pair<int, Role>>;

std::map<std::string, Touches> touchesFromTables() {
    std::map<std::string, Touches> out;
    for (const RuleFamily* family : everyFamily()) {
        for (const HandlerRules& h : family->handlers) {
            Touches& t = out[family->qualifiedName(h)];
            for (const auto& rule : h.rules) {
                for (const auto& c : rule.when)
                    if (c.flag != game::kDialsShowCode) t.insert({c.flag, Role::Reads});
                for (const auto& e : rule.then) {
                    if (e.op == Op::Set) t.insert({e.n, Role::Sets});
                    if (e.op == Op::Clear) t.insert({e.n, Role::Clears});
                }
            }
        }
    }
    return out;
}

// The pieces of views that follow the flags (DelVVVNZarn, KesiVVVNN) are measured on the room's
// model by the art build; they only show and hide their own pictures.
bool viewPiece(const std::string& name) {
    static const std::regex piece("^(ImageDel\\.)?(Del[0-9]{4}Zarn|Kesi[0-9]{5})$");
    return std::regex_match(name, piece);
}

std::string typeOf(const std::string& qualified) { return qualified.substr(0, qualified.find_first_of(".:")); }

// What the flag map says of the operations of the types these tables cover.
std::map<std::string, Touches> touchesFromMap(const std::set<std::string>& types) {
    std::map<std::string, Touches> out;
    auto add = [&](const std::vector<std::string>& names, int flag, Role role) {
        for (const auto& name : names)
            if (types.count(typeOf(name))) out[name].insert({flag, role});
    };
    for (const game::FlagUse& use : testing_support::room1Flags().uses) {
        add(use.readBy, use.flag, Role::Reads);
        add(use.setBy, use.flag, Role::Sets);
        add(use.clearedBy, use.flag, Role::Clears);
    }
    return out;
}

std::string describe(const Touches& touches) {
    static const char* roles[] = {"reads", "sets", "clears"};
    std::string out;
    for (const auto& [flag, role] : touches)
        out += std::string(roles[static_cast<int>(role)]) + " F" + std::to_string(flag) + "; ";
    return out.empty() ? "nothing" : out;
}

TEST(HandlerTables, TouchExactlyTheFlagsTheFlagMapLists) {
    const auto tables = touchesFromTables();
    std::set<std::string> types;
    for (const auto& [name, touches] : tables) types.insert(typeOf(name));
    const auto map = touchesFromMap(types);

    for (const auto& [name, touches] : tables) {
        if (viewPiece(name)) continue;
        // Steps that only hide pictures touch no flag and have no row in the map.
        auto listed = map.find(name);
        EXPECT_EQ(describe(touches), listed == map.end() ? "nothing" : describe(listed->second)) << name;
    }
    for (const auto& [name, touches] : map)
        EXPECT_TRUE(tables.count(name)) << "the flag map lists " << name << " (" << describe(touches)
                                        << ") but no table has it";
}

TEST(HandlerTables, HoldTheHandlerFamiliesByName) {
    // Moves' rows, by their kind of name.
    auto names = [](const RuleFamily& f, const std::string& part) {
        std::set<std::string> out;
        for (const auto& h : f.handlers)
            if (h.access != Access::Moment && (h.name.find(part) != std::string::npos)) out.insert(h.name);
        return out;
    };
    const RuleFamily& moves = familyOf("Moves");
    std::set<std::string> movement = {"LRbox1zarn", "LRbox2vesk"};
    for (int n = 1; n <= 43; ++n) movement.insert(engine::familyName(n == 23 ? "Idou%02dvesk" : "Idou%02dzarn", n));
    std::set<std::string> moving = names(moves, "Idou");
    moving.merge(names(moves, "LRbox"));
    EXPECT_EQ(moving, movement);

    const std::map<int, int> pickUps = {{1, 3}, {2, 4}, {3, 1}, {4, 2}, {5, 1},
                                        {6, 3}, {7, 2}, {8, 2}, {9, 2}, {10, 4}};
    std::set<std::string> expectedPickUps;
    for (auto [item, count] : pickUps)
        for (int k = 1; k <= count; ++k)
            expectedPickUps.insert("Item" + std::to_string(item) + "get" + std::to_string(k) + "zarn");
    EXPECT_EQ(names(moves, "get"), expectedPickUps);

    const std::map<int, int> uses = {{1, 4}, {2, 4}, {3, 8}, {4, 3}, {5, 4}, {6, 3}, {7, 3}, {8, 5}, {9, 3}, {10, 3}};
    std::set<std::string> expectedUses;
    for (auto [item, count] : uses)
        for (int k = 1; k <= count; ++k) {
            const bool vesk = (item == 1 && k == 3) || (item == 6 && k == 2);
            expectedUses.insert("Item" + std::to_string(item) + "use" + std::to_string(k) + (vesk ? "vesk" : "zarn"));
        }
    EXPECT_EQ(names(moves, "use"), expectedUses);
    EXPECT_EQ(moves.handlers.size(), 1 + movement.size() + expectedPickUps.size() + expectedUses.size())
        << "the start rule and nothing else besides";

    std::set<std::string> images;
    for (int n = 1; n <= 19; ++n)
        if (n != 5) images.insert("Del" + std::to_string(n) + "Zarn");
    std::set<std::string> rules = names(familyOf("ImageDel"), "Zarn");
    std::erase_if(rules, viewPiece);
    EXPECT_EQ(rules, images);
}

// The reader checks every number against the room; these are the room's own limits.
TEST(HandlerTables, RowsNameOnlySoundsAndObjectsThatExist) {
    for (const auto& t : room1().types) {
        for (const HandlerRules& h : t.family.handlers) {
            SCOPED_TRACE(t.family.qualifiedName(h));
            for (const auto& rule : h.rules)
                for (const auto& e : rule.then) {
                    if (e.op == Op::Sound) {
                        EXPECT_TRUE(e.n >= 0 && e.n <= 45) << e.n;
                    }
                    if (e.op == Op::Later) {
                        EXPECT_EQ(t.family.find(e.name)->access, Access::Private);
                    }
                }
        }
    }
    const game::TypeRules* images = room1().find("ImageDel");
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(std::count_if(images->objects.begin(), images->objects.end(),
                            [](const auto& o) { return !viewPiece(o); }),
              23);
    EXPECT_EQ(images->objectNumber("Kesi6"), 0) << "there is no Kesi6";
    EXPECT_EQ(room1().views, 200);
    EXPECT_EQ(room1().items, 10);
    EXPECT_EQ(room1().closeups.size(), 35u);
}

TEST(HandlerTables, AreRegisteredWithTheirAccess) {
    room1();
    const engine::TypeRegistry& types = game::gameTypes();
    for (const RuleFamily* family : everyFamily()) {
        const engine::TypeInfo* type = types.find(family->type, run1());
        ASSERT_NE(type, nullptr) << family->type;
        for (const HandlerRules& h : family->handlers) {
            const engine::MethodInfo* m = type->method(h.name, run1());
            if (h.access == Access::Moment) {
                EXPECT_EQ(m, nullptr) << family->qualifiedName(h) << " is not a method";
                continue;
            }
            ASSERT_NE(m, nullptr) << family->qualifiedName(h);
            EXPECT_EQ(m->isPublic, h.access == Access::Public) << family->qualifiedName(h);
        }
    }
}

TEST(HandlerTables, RegisterTheViewAndCloseupCopies) {
    room1();
    const engine::TypeRegistry& types = game::gameTypes();
    struct Copy {
        const char* type;
        const char* method;
        bool isPublic;
    };
    const Copy copies[] = {
        {"Moves", "STAGE001", true},          {"Moves", "STAGE200", true},
        {"Moves", "ITEM8_4", true},           {"Moves", "Save", true},
        {"MoveAboutItems", "ITEM10_4", true}, {"MoveAboutItems", "ITEM1_1", true},
        {"ZarnAmime1", "STAGE020", true},     {"ZarnAmime1", "STAGE019", true},
        {"ZarnAnime2", "STAGE069", true},     {"ZarnAnime2", "STAGE068", true},
        {"ZarnAnime3", "STAGE075", true},     {"ZarnAnime4", "STAGE124", true},
        {"ZarnAnime5", "STAGE195", true},     {"Zarnbox2Answer", "STAGE112", false},
        {"Zarnbox3Answer", "STAGE147", true}, {"Zarnbox4Answer", "STAGE173", true},
        {"Zarnbox5Answer", "STAGE176", true}, {"Zarnbox6Answer", "STAGE188", false},
        {"Zarnbox1Answer", "PushBotton12", true}, {"Zarnbox2Answer", "PushBotton4", true},
        {"Zarnbox4Answer", "PushBotton3", true},  {"ItemWaku", "ITEM_CLOSE", true},
    };
    for (const Copy& c : copies) {
        const engine::TypeInfo* type = types.find(c.type, run1());
        ASSERT_NE(type, nullptr) << c.type;
        const engine::MethodInfo* m = type->method(c.method, run1());
        ASSERT_NE(m, nullptr) << c.type << "." << c.method;
        EXPECT_EQ(m->isPublic, c.isPublic) << c.type << "." << c.method;
    }
    EXPECT_EQ(types.find("Zarnbox1Answer", run1())->method("STAGE112", run1()), nullptr) << "lock 1 never moves the strip";
    EXPECT_EQ(types.find("Zarnbox1Answer", run1())->method("PushBotton13", run1()), nullptr);
    EXPECT_EQ(types.find("Moves", run1())->method("ITEM11_1", run1()), nullptr);
}

}  // namespace
