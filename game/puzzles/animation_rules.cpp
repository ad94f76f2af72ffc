#include "game/puzzles/room_animations.h"

namespace game {

using namespace rows;

const std::vector<AnimationSpec>& animationSpecs() {
    static const std::vector<AnimationSpec> specs = {
        {"ZarnAmime1", {"bed1", "bed2", "bed3", "bed4"}, {20, 19}},
        {"ZarnAnime2", {"furo1", "furo2", "furo3"}, {69, 68}},
        {"ZarnAnime3", {"hikari1", "hikari2", "hikari3", "hikari4", "hikari5"}, {75}},
        {"ZarnAnime4", {"furo1"}, {124}},
        {"ZarnAnime5", {"furo1", "furo2", "furo3"}, {195}},
    };
    return specs;
}

const std::vector<RuleFamily>& animationRules() {
    // Times count from the trigger; every step is scheduled then. The first two
    // play once (their flag is set at the start and stays); the other three play
    // while a room handler's pending flag is set, and clear it at their end.
    static const std::vector<RuleFamily> families = {
        {"ZarnAmime1", {
            {"Amime1", {
                {{F(114)}, {sound(7)}},
                {otherwise, {view(20), set(114), sound(7), sound(11), later("mo1", 1), later("mo2", 2),
                             later("mo3", 3), later("mo4", 4), later("mo5", 6)}},
            }},
            {"mo1", {{always, {hide(1)}}}, Access::Private},
            {"mo2", {{always, {hide(2)}}}, Access::Private},
            {"mo3", {{always, {hide(3)}}}, Access::Private},
            {"mo4", {{always, {hide(4)}}}, Access::Private},
            {"mo5", {{always, {view(19)}}}, Access::Private},
        }},
        {"ZarnAnime2", {
            {"Amime1", {
                {{notF(125)}, {view(69), sound(24), set(125), later("mo1", 1), later("mo2", 2), later("mo3", 3),
                               later("mo4", 5)}},
            }},
            {"mo1", {{always, {hide(1)}}}, Access::Private},
            {"mo2", {{always, {hide(2)}}}, Access::Private},
            {"mo3", {{always, {hide(3)}}}, Access::Private},
            {"mo4", {{always, {view(68)}}}, Access::Private},
        }},
        {"ZarnAnime3", {
            {"Amime1", {
                {{F(128)}, {later("mo1", 1), later("mo2", 2), later("mo3", 3), later("mo4", 4), later("mo5", 5),
                            later("mo6", 6.5)}},
            }},
            {"mo1", {{always, {hide(1)}}}, Access::Private},
            {"mo2", {{always, {hide(2)}}}, Access::Private},
            {"mo3", {{always, {hide(3)}}}, Access::Private},
            {"mo4", {{always, {hide(4)}}}, Access::Private},
            {"mo5", {{always, {hide(5), sound(26)}}}, Access::Private},
            {"mo6", {{always, {view(75), clear(128)}}}, Access::Private},
        }},
        {"ZarnAnime4", {
            {"Amime1", {
                {{F(133)}, {sound(28), later("mo1", 1.5), later("mo2", 3)}},
            }},
            {"mo1", {{always, {hide(1)}}}, Access::Private},
            {"mo2", {{always, {view(124), clear(133)}}}, Access::Private},
        }},
        {"ZarnAnime5", {
            {"Amime1", {
                {{F(153)}, {later("mo1", 1), later("mo2", 2), later("mo3", 3), later("mo4", 5)}},
            }},
            {"mo1", {{always, {hide(1)}}}, Access::Private},
            {"mo2", {{always, {hide(2)}}}, Access::Private},
            {"mo3", {{always, {hide(3)}}}, Access::Private},
            {"mo4", {{always, {view(195), clear(153)}}}, Access::Private},
        }},
    };
    return families;
}

}  // namespace game
