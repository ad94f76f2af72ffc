#pragma once
// The close-up strip holds the 35 item close-ups side by side, running the
// other way from the view strip: close-up c is in view while the strip sits at
// (2500 × c, 0, 0), and nothing is in view at the parked place (-2500, 0, 0).
#include <array>
#include <string_view>

#include "engine/object.h"

namespace game {

constexpr float kCloseupPitch = 2500;
constexpr engine::Vec3 kCloseupParked{-kCloseupPitch, 0, 0};

// Close-up c is named kCloseupNames[c]: item, then variant.
constexpr std::array<std::string_view, 35> kCloseupNames = {
    "ITEM1_1", "ITEM1_2", "ITEM1_3",                                   // 0-2
    "ITEM2_1", "ITEM2_2", "ITEM2_3", "ITEM2_4", "ITEM2_5",             // 3-7
    "ITEM3_1", "ITEM3_2", "ITEM3_3",                                   // 8-10
    "ITEM4_1", "ITEM4_2",                                              // 11-12
    "ITEM5_1",                                                         // 13
    "ITEM6_1", "ITEM6_2", "ITEM6_3", "ITEM6_4",                        // 14-17
    "ITEM7_1", "ITEM7_2",                                              // 18-19
    "ITEM8_1", "ITEM8_2", "ITEM8_3", "ITEM8_4", "ITEM8_5", "ITEM8_6",  // 20-25
    "ITEM9_1", "ITEM9_2", "ITEM9_3", "ITEM9_4",                        // 26-29
    "ITEM10_1", "ITEM10_2", "ITEM10_3", "ITEM10_4", "ITEM10_5",        // 30-34
};

// A misspelt name in a handler table fails to compile.
consteval int closeupIndex(std::string_view name) {
    for (size_t c = 0; c < kCloseupNames.size(); ++c)
        if (kCloseupNames[c] == name) return static_cast<int>(c);
    throw "no close-up of that name";
}

inline engine::Vec3 closeupPosition(int c) { return {c * kCloseupPitch, 0, 0}; }

inline void showCloseup(engine::GameObject* strip, int c) {
    if (strip) strip->localPosition = closeupPosition(c);
}

inline void parkCloseups(engine::GameObject* strip) {
    if (strip) strip->localPosition = kCloseupParked;
}

}  // namespace game
