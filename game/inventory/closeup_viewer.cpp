#include "game/inventory/closeup_viewer.h"

#include "game/inventory/closeup_strip.h"

namespace game {

using namespace rows;

namespace {

// Item 8 is at step k while the first k flags of its chain are set and the
// rest clear; a set that is no such prefix matches no row.
constexpr int kItem8Chain[] = {110, 111, 97, 135, 112, 139, 107};

Rule item8Step(int step, Effect shown) {
    Rule r{{F(18), F(95)}, {shown}};
    for (int i = 0; i < 7; ++i) r.when.push_back(i < step ? F(kItem8Chain[i]) : notF(kItem8Chain[i]));
    return r;
}

}  // namespace

const RuleFamily& openItemRules() {
    // First the selection flag, then the first state flag, then later forms.
    static const RuleFamily family{"MoveAboutItems", {
        {"OpenItem1", {
            {{F(11), F(78), notF(79), notF(80)}, {closeup("ITEM1_1")}},
            {{F(11), F(78), F(79), notF(80)}, {closeup("ITEM1_2")}},
            {{F(11), F(78), F(79), F(80)}, {closeup("ITEM1_3")}},
        }},
        {"OpenItem2", {
            {{F(12), F(81), notF(104), notF(82), notF(83), notF(84)}, {closeup("ITEM2_1")}},
            {{F(12), F(81), F(104), notF(82), notF(83), notF(84)}, {closeup("ITEM2_2")}},
            {{F(12), F(81), F(104), F(82), notF(83), notF(84)}, {closeup("ITEM2_3")}},
            {{F(12), F(81), F(104), F(82), F(83), notF(84)}, {closeup("ITEM2_4")}},
            {{F(12), F(81), F(104), F(82), F(83), F(84)}, {closeup("ITEM2_5")}},
        }},
        {"OpenItem3", {
            {{F(13), F(85), notF(113), notF(86)}, {closeup("ITEM3_1")}},
            {{F(13), F(85), F(113), notF(86)}, {closeup("ITEM3_2")}},
            {{F(13), F(85), F(86)}, {closeup("ITEM3_3")}},
        }},
        {"OpenItem4", {
            {{F(14), F(87), notF(88)}, {closeup("ITEM4_1")}},
            {{F(14), F(87), F(88)}, {closeup("ITEM4_2")}},
        }},
        {"OpenItem5", {
            {{F(15), F(89)}, {closeup("ITEM5_1")}},
        }},
        {"OpenItem6", {
            // ITEM6_2 is shown only by a use of item 5.
            {{F(16), F(90), notF(91), notF(92)}, {closeup("ITEM6_1")}},
            {{F(16), F(90), F(91), notF(92)}, {closeup("ITEM6_3")}},
            {{F(16), F(90), F(91), F(92)}, {closeup("ITEM6_4")}},
        }},
        {"OpenItem7", {
            {{F(17), F(93), notF(94)}, {closeup("ITEM7_1")}},
            {{F(17), F(93), F(94)}, {closeup("ITEM7_2")}},
        }},
        {"OpenItem8", {
            item8Step(0, closeup("ITEM8_1")),
            item8Step(1, closeup("ITEM8_2")),
            item8Step(2, closeup("ITEM8_3")),
            item8Step(3, closeup("ITEM8_4")),
            item8Step(4, closeup("ITEM8_1")),
            item8Step(5, closeup("ITEM8_5")),
            item8Step(6, closeup("ITEM8_1")),
            item8Step(7, closeup("ITEM8_6")),
        }},
        {"OpenItem9", {
            {{F(19), F(96), notF(97), notF(108), notF(98)}, {closeup("ITEM9_1")}},
            {{F(19), F(96), F(97), notF(108), notF(98)}, {closeup("ITEM9_2")}},
            {{F(19), F(96), F(97), F(108), notF(98)}, {closeup("ITEM9_3")}},
            {{F(19), F(96), F(97), F(108), F(98)}, {closeup("ITEM9_4")}},
        }},
        {"OpenItem10", {
            // ITEM10_3 and ITEM10_4 are shown only by Idou02zarn.
            {{F(20), F(99), notF(100), notF(101)}, {closeup("ITEM10_1")}},
            {{F(20), F(99), F(100), notF(101)}, {closeup("ITEM10_2")}},
            {{F(20), F(99), F(100), F(101)}, {closeup("ITEM10_5")}},
        }},
    }};
    return family;
}

void MoveAboutItems::ITEM(int closeup) { showCloseup(PanelItems, closeup); }

void registerCloseupViewer(engine::TypeRegistry& types) {
    auto viewer = types.add<MoveAboutItems>("MoveAboutItems");
    viewer.field("PanelItems", &MoveAboutItems::PanelItems);
    for (int c = 0; c < static_cast<int>(kCloseupNames.size()); ++c)
        viewer.handler(std::string(kCloseupNames[c]), [c](MoveAboutItems& m) { m.ITEM(c); });
    registerRules(viewer, openItemRules());
}

}  // namespace game
