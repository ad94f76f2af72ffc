#include "game/inventory/item_rules.h"

namespace game {

using namespace rows;

const RuleFamily& pickUpRules() {
    // Two flags, the pick-up sound, then the item's new close-up and the place
    // without the item. Only Item10get4zarn tests anything.
    static const RuleFamily family{"Moves", {
        {"Item1get1zarn", {{always, {set(78), set(1), sound(1), closeup("ITEM1_1"), view(86)}}}},
        {"Item1get2zarn", {{always, {set(79), clear(21), sound(1), closeup("ITEM1_2"), view(107)}}}},
        {"Item1get3zarn", {{always, {clear(21), set(80), sound(1), closeup("ITEM1_3"), view(177)}}}},
        {"Item2get1zarn", {{always, {set(81), set(2), sound(1), closeup("ITEM2_1"), view(37)}}}},
        {"Item2get2zarn", {{always, {set(82), clear(22), sound(1), closeup("ITEM2_3"), view(42)}}}},
        {"Item2get3zarn", {{always, {set(84), clear(22), sound(1), closeup("ITEM2_5"), view(150)}}}},
        {"Item2get4zarn", {{always, {set(83), clear(22), sound(1), closeup("ITEM2_4"), view(111)}}}},
        {"Item3get1zarn", {{always, {clear(23), set(86), sound(1), closeup("ITEM3_3"), view(142)}}}},
        {"Item4get1zarn", {{always, {set(4), set(87), sound(1), closeup("ITEM4_1"), view(11)}}}},
        {"Item4get2zarn", {{always, {clear(24), set(88), sound(1), closeup("ITEM4_2"), view(193)}}}},
        {"Item5get1zarn", {{always, {set(89), set(5), sound(1), closeup("ITEM5_1"), view(25)}}}},
        {"Item6get1zarn", {{always, {set(6), set(90), sound(1), view(57), closeup("ITEM6_1")}}}},
        {"Item6get2zarn", {{always, {clear(26), set(91), sound(1), closeup("ITEM6_3")}}}},
        {"Item6get3zarn", {{always, {clear(26), set(92), sound(1), view(174), closeup("ITEM6_4")}}}},
        {"Item7get1zarn", {{always, {set(7), set(93), sound(1), view(45), closeup("ITEM7_1")}}}},
        {"Item7get2zarn", {{always, {clear(27), set(94), sound(1), view(184), closeup("ITEM7_2")}}}},
        {"Item8get1zarn", {{always, {set(8), set(95), sound(1), view(121), closeup("ITEM8_1")}}}},
        {"Item8get2zarn", {{always, {clear(28), clear(136), sound(1), view(126), closeup("ITEM8_3")}}}},
        {"Item9get1zarn", {{always, {set(96), set(9), sound(1), closeup("ITEM9_1"), view(82)}}}},
        {"Item9get2zarn", {{always, {clear(29), set(97), sound(1), closeup("ITEM9_2")}}}},
        {"Item10get1zarn", {{always, {set(10), set(99), sound(1), view(116), closeup("ITEM10_1")}}}},
        {"Item10get2zarn", {{always, {clear(30), set(101), sound(1), closeup("ITEM10_5")}}}},
        {"Item10get3zarn", {{always, {clear(30), set(100), sound(1), view(189), closeup("ITEM10_2")}}}},
        {"Item10get4zarn", {{{F(147)}, {clear(30), clear(148), sound(1), view(194), closeup("ITEM10_2")}}}},
    }};
    return family;
}

}  // namespace game
