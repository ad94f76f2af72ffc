#include "game/room/room_images.h"

namespace game {

using namespace rows;

const RuleFamily& roomImageRules() {
    // A rule acts only while its flag is set, so it never undoes its change;
    // Del4Zarn alone follows its flag both ways (item 3 can be taken back).
    static const RuleFamily family{"ImageDel", {
        {"Del1Zarn", {{{F(114)}, {hide(1), hide(4)}}}},
        {"Del2Zarn", {{{F(115)}, {show(2)}}}},
        {"Del3Zarn", {{{F(116)}, {hide(3)}}}},
        {"Del4Zarn", {
            {{notF(102)}, {show(5)}},
            {{F(102)}, {hide(5)}},
        }},
        {"Del6Zarn", {{{F(120)}, {hide(7)}}}},
        {"Del7Zarn", {{{F(121)}, {hide(8), hide(9), hide(10)}}}},
        {"Del8Zarn", {{{F(125)}, {hide(11)}}}},
        {"Del9Zarn", {{{F(129)}, {hide(12)}}}},
        {"Del10Zarn", {{{F(137)}, {hide(13)}}}},
        {"Del11Zarn", {{{F(139)}, {hide(14)}}}},
        {"Del12Zarn", {{{F(140)}, {hide(15), hide(16)}}}},
        {"Del13Zarn", {{{F(142)}, {hide(17)}}}},
        {"Del14Zarn", {{{F(143)}, {hide(18), hide(19)}}}},
        {"Del15Zarn", {{{F(144)}, {show(20)}}}},
        {"Del16Zarn", {{{F(145)}, {show(21)}}}},
        {"Del17Zarn", {{{F(146)}, {show(22)}}}},
        {"Del18Zarn", {{{F(132)}, {hide(23)}}}},
        {"Del19Zarn", {{{F(131), F(132)}, {hide(24)}}}},
    }};
    return family;
}

void ImageDel::update() { runEveryHandler(roomImageRules(), ruleContext()); }

void registerRoomImages(engine::TypeRegistry& types) {
    auto images = types.add<ImageDel>("ImageDel");
    for (int n = 1; n <= 24; ++n)
        if (n != 6)
            images.objectSlot("Kesi" + std::to_string(n),
                              [n](ImageDel& d) -> engine::GameObject*& { return d.Kesi[n - 1]; });
    registerRules(images, roomImageRules());
}

}  // namespace game
