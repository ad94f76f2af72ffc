#include "game/inventory/item_rules.h"

namespace game {

using namespace rows;

namespace {
// Moves' numbered objects are the selection frames.
constexpr Effect hideWaku(int slot) { return hide(slot); }
}  // namespace

const RuleFamily& useRules() {
    // F(10 + n) set: item n is selected. Taking item n sets F(20 + n), clears
    // F(10 + n) and hides its frame; a use that keeps the item leaves both.
    static const RuleFamily family{"Moves", {
        // Passages: open once, then let the player through whatever is selected.
        {"Item1use1zarn", {
            {{F(118)}, {sound(14), view(87), set(74)}},
            {{F(11), F(78)}, {set(21), set(118), clear(11), sound(4), hideWaku(1)}},
            {otherwise, {sound(12)}},
        }},
        {"Item1use2zarn", {
            {{F(130)}, {sound(14), set(75), view(129)}},
            {{F(11), F(79)}, {set(21), set(130), clear(11), sound(4), hideWaku(1)}},
            {otherwise, {sound(12)}},
        }},
        {"Item1use3vesk", {
            {{F(115)}, {sound(14), view(61)}},
            {{F(11), F(79)}, {set(21), set(115), clear(11), sound(4), hideWaku(1)}},
            {otherwise, {sound(13)}},
        }},
        {"Item1use4zarn", {
            {{F(11), F(80)}, {view(162), sound(4)}},
        }},
        {"Item2use1zarn", {
            {{F(12), F(81), F(104)}, {set(115), set(22), clear(12), sound(6), sound(13), hideWaku(2)}},
        }},
        {"Item2use2zarn", {
            {{F(12), F(82), notF(119)}, {set(22), clear(12), set(119), sound(6), hideWaku(2)}},
        }},
        {"Item2use3zarn", {
            {{F(12), F(83), notF(129)}, {set(22), clear(12), set(129), sound(6), hideWaku(2)}},
        }},
        {"Item2use4zarn", {
            {{F(12), F(84), F(140)}, {set(22), clear(12), set(142), sound(6), sound(34), hideWaku(2)}},
        }},
        {"Item3use1zarn", {
            {{F(13), F(85), F(113)}, {clear(113), set(117), sound(16), view(27)}},
        }},
        {"Item3use2zarn", {
            {{F(13), F(85), notF(113), notF(117)}, {set(113), sound(1), closeup("ITEM3_2")}},
        }},
        {"Item3use3zarn", {
            // Item 3 is left at its place, and taken back there with no item tested.
            {{F(13), F(85), notF(102), notF(82)}, {set(102), set(23), clear(13), hideWaku(3), sound(19)}},
            {{F(85), F(102), F(82)}, {clear(23), clear(102), sound(1), closeup("ITEM3_1")}},
        }},
        {"Item3use4zarn", {
            {{F(13), F(85), F(113), notF(121)}, {clear(113), set(121), sound(16)}},
        }},
        {"Item3use5zarn", {
            {{F(13), F(85), notF(113), notF(121)}, {set(113), sound(1), closeup("ITEM3_2")}},
        }},
        {"Item3use6zarn", {
            {{F(13), F(85), F(135), F(131)},
             {set(132), set(133), set(23), clear(13), hideWaku(3), sound(32), view(123)}},
            {{F(13), F(85), F(135), notF(131)},
             {set(132), sound(32), view(125), set(23), clear(13), hideWaku(3)}},
        }},
        {"Item3use7zarn", {
            {{F(13), F(86)}, {sound(22), view(157)}},
        }},
        {"Item3use8zarn", {
            {{F(13), F(86)}, {set(153), set(147), sound(45), view(196), set(23), clear(13), hideWaku(3)}},
        }},
        {"Item4use1zarn", {
            {{F(14), F(87)}, {set(116), sound(15), view(24)}},
        }},
        {"Item4use2zarn", {
            // No case sets F126: one placed behind this case could never act.
            {{F(14), F(87)}, {set(134), sound(30), sound(31), view(120)}},
        }},
        {"Item4use3zarn", {
            {{F(14), F(88)}, {set(145), set(24), clear(14), sound(43), hideWaku(4)}},
        }},
        {"Item5use1zarn", {
            {{F(15), F(89)}, {set(104), sound(1), closeup("ITEM2_2")}},
        }},
        {"Item5use2zarn", {
            {{F(15), F(89)}, {set(105), sound(1), closeup("ITEM6_2")}},
        }},
        {"Item5use3zarn", {
            {{F(15), F(89)}, {set(3), set(85), sound(1), closeup("ITEM3_1"), view(9)}},
        }},
        {"Item5use4zarn", {
            // A viewer rather than a use: it never changes a flag.
            {{F(15), F(89)}, {sound(35), view(141)}},
            {otherwise, {view(143)}},
        }},
        {"Item6use1zarn", {
            {{F(16), F(91), notF(123)}, {set(123), set(26), clear(16), sound(22), hideWaku(6), view(66)}},
        }},
        {"Item6use2vesk", {
            {{F(117), F(118), F(119)}, {view(77)}},
            {{F(16), F(87)}, {set(119), set(26), clear(16), sound(24), hideWaku(6)}},
        }},
        {"Item6use3zarn", {
            {{F(16), F(92)}, {set(143), sound(41), view(169)}},
        }},
        {"Item7use1zarn", {
            {{F(17), F(93)}, {set(124), sound(23), view(67)}},
        }},
        {"Item7use2zarn", {
            {{F(17), F(93)}, {set(151), set(27), clear(17), sound(22), hideWaku(7), view(131)}},
        }},
        {"Item7use3zarn", {
            {{F(17), F(94)}, {set(144), set(27), clear(17), sound(43), hideWaku(7)}},
        }},
        {"Item8use1zarn", {
            {{F(18), F(95), F(110)}, {set(136), set(28), clear(18), sound(19), hideWaku(8), view(127)}},
        }},
        {"Item8use2zarn", {
            {{F(18), F(95), notF(112)}, {set(112), sound(1), closeup("ITEM8_5")}},
        }},
        {"Item8use3zarn", {
            {{F(18), F(95), F(112), notF(139)}, {set(139), sound(1)}},
        }},
        {"Item8use4zarn", {
            {{F(18), F(95), F(107)}, {set(152), set(28), clear(18), sound(4), hideWaku(8), view(192)}},
        }},
        {"Item8use5zarn", {
            {{F(18), F(95), F(97), notF(135)}, {set(135), set(113), sound(1), closeup("ITEM3_2")}},
        }},
        {"Item9use1zarn", {
            {{F(19), F(96), notF(122)}, {set(122), set(29), clear(19), sound(22), hideWaku(9), view(65)}},
            {{F(19), F(90), notF(126)}, {set(125), set(29), clear(19), sound(11), hideWaku(9)}},
        }},
        {"Item9use2zarn", {
            {{F(19), F(97), F(108)}, {set(98), sound(1), view(103), closeup("ITEM9_4")}},
        }},
        {"Item9use3zarn", {
            {{F(19), F(98), notF(132)}, {set(131), sound(27), view(105)}},
            {{F(19), F(98), F(132)}, {set(131), sound(27), sound(28), view(106)}},
        }},
        {"Item10use1zarn", {
            // The same hotspot takes item 10 first and item 5 later.
            {{F(20), F(99), notF(100), notF(101), notF(110)},
             {set(110), set(30), clear(20), hideWaku(10), sound(1), closeup("ITEM8_2")}},
            {{F(15), F(89), F(106), notF(107)},
             {set(107), set(25), clear(15), hideWaku(5), sound(1), closeup("ITEM8_6")}},
        }},
        {"Item10use2zarn", {
            {{F(20), F(101)}, {set(146), set(30), clear(20), hideWaku(10), sound(43)}},
        }},
        {"Item10use3zarn", {
            {{F(20), F(100), notF(147)}, {set(148), set(30), clear(20), hideWaku(10), sound(1), view(195)}},
        }},
    }};
    return family;
}

}  // namespace game
