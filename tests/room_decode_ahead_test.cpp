// The room asks for the pictures one tap away from what it shows to be decoded
// ahead: the views and close-ups the level data lists beside each place.
#include <gtest/gtest.h>

#include "tests/support/rule_case_runner.h"

namespace {

using rulecases::RoomUnderTest;

struct AheadCase {
    const char* call;
    std::vector<int> flags;
    std::vector<const char*> prepared;  // among the pictures asked for
    std::vector<const char*> notPrepared;
};

TEST(DecodeAhead, ShowingAPlaceAsksForTheNextPlacesPictures) {
    const AheadCase cases[] = {
        // Arrows and walking hotspots of view 1: views 2, 4, 6 and 7.
        {"Moves.STAGE001", {}, {"room/v002", "room/v004", "room/v006", "room/v007"}, {"room/v001", "room/v003"}},
        // A state the handler chooses (view 8) leads on to a close-up: the item found there.
        {"Moves.Idou03zarn", {114}, {"room/v009", "room/v012", "closeup/item3_1"}, {"room/v005"}},
        // A close-up shown by a use: its hotspot opens the next close-up.
        {"Moves.Item2get1zarn", {}, {"room/v028", "closeup/item2_2"}, {"closeup/item2_1"}},
        // Another component showing a view: the lock's success view leads back and on.
        {"Zarnbox5Answer.AnswerBotton", {144, 145, 146}, {"room/v178", "room/v177"}, {}},
    };
    RoomUnderTest room(ONEROOM_ASSET_ROOT, "room1");
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.call);
        room.platform().prepared.clear();
        room.run({{"call", c.call}, {"flags", c.flags}}, true);
        for (const char* p : c.prepared) EXPECT_TRUE(room.platform().prepared.count(p)) << p;
        for (const char* p : c.notPrepared) EXPECT_FALSE(room.platform().prepared.count(p)) << p;
    }
}

TEST(DecodeAhead, APlaceWithNothingListedAsksForNothing) {
    RoomUnderTest room(ONEROOM_ASSET_ROOT, "room1");
    room.platform().prepared.clear();
    room.run({{"call", "Moves.ITEM1_1"}, {"flags", nlohmann::json::array()}}, true);  // a close-up with no hotspot
    EXPECT_TRUE(room.platform().prepared.empty());
}

}  // namespace
