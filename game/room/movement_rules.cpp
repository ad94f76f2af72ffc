#include "game/room/movement_rules.h"

namespace game {

using namespace rows;

const RuleFamily& movementRules() {
    // A place that changes as the game goes on exists as one view per state;
    // the handler leading there shows the view for the current state.
    static const RuleFamily family{"Moves", {
        {"LRbox1zarn", {
            {{F(121), notF(127)}, {set(127), set(128), sound(7), sound(4), view(81)}},
            {otherwise, {sound(7), view(75)}},
        }},
        {"LRbox2vesk", {
            {{F(123)}, {sound(7), sound(4), view(118), set(114)}},
            {otherwise, {sound(7), view(112)}},
        }},
        {"Idou01zarn", {
            {always, {set(108), closeup("ITEM9_3"), sound(1)}},
        }},
        {"Idou02zarn", {
            {{F(147), notF(101)}, {closeup("ITEM10_3"), sound(9)}},
            {otherwise, {closeup("ITEM10_4"), sound(9)}},
        }},
        {"Idou03zarn", {
            {{F(114), F(85)}, {view(9)}},
            {{F(114), notF(85)}, {view(8)}},
            {{notF(114), notF(85)}, {view(5)}},
        }},
        {"Idou04zarn", {
            {{F(114), F(87)}, {view(11)}},
            {{F(114), notF(87)}, {view(10)}},
        }},
        {"Idou05zarn", {
            {{F(114)}, {view(19)}},
            {otherwise, {view(13)}},
        }},
        {"Idou06zarn", {
            {{F(115)}, {view(38), sound(14)}},
            {otherwise, {sound(12)}},
        }},
        {"Idou07zarn", {
            {{F(117), notF(81)}, {view(34)}},
            {{F(117), F(81)}, {view(36)}},
            {{notF(117), notF(81)}, {view(36)}},
        }},
        {"Idou08zarn", {
            {{F(116), F(89)}, {view(25)}},
            {{F(116), notF(89)}, {view(24)}},
            {{notF(116), notF(89)}, {view(23)}},
        }},
        {"Idou09zarn", {
            {{F(117)}, {view(27)}},
            {otherwise, {view(26)}},
        }},
        {"Idou10zarn", {
            {{F(102), F(82)}, {view(42)}},
            {{F(102), notF(82)}, {view(41)}},
            {{notF(102), notF(82)}, {view(40)}},
        }},
        {"Idou11zarn", {
            {{F(119)}, {view(49)}},
            {otherwise, {view(48)}},
        }},
        {"Idou12zarn", {
            {{F(120)}, {view(50), sound(14)}},
            {otherwise, {sound(12)}},
        }},
        {"Idou13zarn", {
            {{F(90)}, {view(57), sound(20)}},
            {otherwise, {view(56), sound(20)}},
        }},
        {"Idou14zarn", {
            // Stages 4 … 0 of one place; a later stage without an earlier one matches nothing.
            {{F(122), F(123), F(124), F(125)}, {view(68), sound(25)}},
            {{F(122), F(123), F(124), notF(125)}, {view(67), sound(25)}},
            {{F(122), F(123), notF(124), notF(125)}, {view(66), sound(25)}},
            {{F(122), notF(123), notF(124), notF(125)}, {view(65), sound(25)}},
            {{notF(122), notF(123), notF(124), notF(125)}, {view(64), sound(25)}},
        }},
        {"Idou15zarn", {
            {{F(127), notF(96)}, {view(83)}},
            {{F(127), F(96)}, {view(82)}},
            {{notF(127), notF(96)}, {view(82)}},
        }},
        {"Idou16zarn", {
            {{F(125), F(78)}, {view(86)}},
            {{F(125), notF(78)}, {view(85)}},
            {{notF(125), notF(78)}, {view(84)}},
        }},
        {"Idou17zarn", {
            {{F(98)}, {view(103)}},
            {otherwise, {view(102)}},
        }},
        {"Idou18zarn", {
            {{F(132), F(131), F(79)}, {view(107)}},
            {{F(132), F(131), notF(79)}, {view(106)}},
            {{notF(132), F(131), notF(79)}, {view(105)}},
            {{notF(131), notF(79)}, {view(104)}},
        }},
        {"Idou19zarn", {
            {{F(129)}, {view(113), sound(14)}},
            {otherwise, {sound(12)}},
        }},
        {"Idou20zarn", {
            {{F(99)}, {view(116), sound(29)}},
            {otherwise, {view(115), sound(29)}},
        }},
        {"Idou21zarn", {
            {{F(134), F(95)}, {view(121), sound(31)}},
            {{F(134), notF(95)}, {view(120), sound(31)}},
            {{notF(134), notF(95)}, {view(119)}},
        }},
        {"Idou22zarn", {
            {always, {set(111), view(128), sound(33), sound(1)}},
        }},
        {"Idou23vesk", {
            {{F(121), notF(122)}, {set(122), set(116), sound(27)}},
            {otherwise, {sound(3)}},
        }},
        {"Idou24zarn", {
            {{F(136), F(111)}, {view(128)}},
            {{F(136), notF(111)}, {view(127)}},
            {{notF(136), notF(111)}, {view(126)}},
        }},
        {"Idou25zarn", {
            {{F(132), F(131)}, {view(124)}},
            {{F(132), notF(131)}, {view(125)}},
            {{notF(132)}, {view(122)}},
        }},
        {"Idou26zarn", {
            {always, {set(137), view(132), sound(34)}},
        }},
        {"Idou27zarn", {
            {{F(137)}, {view(133)}},
        }},
        {"Idou28zarn", {
            {{F(138)}, {view(147), sound(20)}},
            {otherwise, {view(146)}},
        }},
        {"Idou29zarn", {
            {{F(84)}, {view(150)}},
            {otherwise, {view(149)}},
        }},
        {"Idou30zarn", {
            {{F(139), notF(140)}, {sound(5), sound(37), set(140)}},
            {otherwise, {sound(5)}},
        }},
        {"Idou31zarn", {
            {{F(86)}, {view(142)}},
            {otherwise, {view(140)}},
        }},
        {"Idou32zarn", {
            {{F(142)}, {view(160), sound(38), set(76)}},
        }},
        {"Idou33zarn", {
            {{F(143)}, {view(166)}},
            {otherwise, {view(165)}},
        }},
        {"Idou34zarn", {
            {{F(143)}, {view(169)}},
            {otherwise, {view(168)}},
        }},
        {"Idou35zarn", {
            {{F(92)}, {view(174), sound(42)}},
            {otherwise, {view(172)}},
        }},
        {"Idou36zarn", {
            {{F(80)}, {view(177)}},
            {otherwise, {view(175)}},
        }},
        {"Idou37zarn", {
            {{F(94)}, {view(184)}},
            {otherwise, {view(183)}},
        }},
        {"Idou38zarn", {
            {{F(100)}, {view(189), sound(42)}},
            {otherwise, {view(187)}},
        }},
        {"Idou39zarn", {
            {{F(152), F(88)}, {view(193), sound(44)}},
            {{F(152), notF(88)}, {view(192), sound(44)}},
            {{notF(152), notF(88)}, {view(191), sound(44)}},
        }},
        {"Idou40zarn", {
            {{F(93)}, {view(45)}},
            {otherwise, {view(44)}},
        }},
        {"Idou41zarn", {
            {{F(151), F(137)}, {view(132)}},
            {{F(151), notF(137)}, {view(131)}},
            {{notF(151), notF(137)}, {view(130)}},
        }},
        {"Idou42zarn", {
            {{F(148)}, {view(195)}},
            {otherwise, {view(194)}},
        }},
        {"Idou43zarn", {
            {always, {set(106), view(164)}},
        }},
    }};
    return family;
}

const RuleFamily& startViewRules() {
    // The entry flags record the latest entry view passed; a new game opens on
    // view 1, and any other combination leaves the strip where the scene put it.
    static const RuleFamily family{"Moves", {
        {"start", {
            {{F(74), F(75), F(76)}, {view(160)}},
            {{F(74), F(75), notF(76)}, {view(129)}},
            {{F(74), notF(75), notF(76)}, {view(87)}},
            {{notF(74), notF(75), notF(76)}, {view(1)}},
        }, Access::Moment},
    }};
    return family;
}

}  // namespace game
