#include "game/state/flag_map.h"

#include <nlohmann/json.hpp>

#include "engine/json_reader.h"
#include "engine/type_registry.h"
#include "game/state/flag_stores.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using Names = std::vector<std::string>;

// System flags, item state flags (in item and form order) and fixture flags,
// one row per flag as the rules give them.
const std::vector<FlagUse>& listedRows() {
    static const std::vector<FlagUse> rows = {
        // System flags.
        {0, "the device has no network connection (set when the device reports the network unreachable, "
            "cleared otherwise)",
         {"MovesTitle:update", "MovesWindow:update", "MoveEnd:update"},
         {"MovesTitle:update", "MovesWindow:update", "MoveEnd:update"},
         {"NowNetwork:update"}},
        {157, "the story window has been closed once", {"MovesWindow.CloseStory"}, {}, {"MovesWindow:start"}},
        {158, "the how-to-play window has been closed once", {"MovesWindow.CloseHowtoplay"}, {},
         {"MovesWindow:start"}},
        {159, "the player has switched the music off", {"BgmManager.BgmStop"}, {"BgmManager.BgmPlay"},
         {"BgmManager:start", "EndSystem:start"}},
        {160, "a video advert has started since the app was last resumed: the next resume shows no "
              "interstitial and shows the bottom banner again",
         {"AdVideo.MoviePlay"}, {"AdmobBG:awake", "AdmobBG:resume", "AdmobBG.HandleOnAdClosed"},
         {"AdmobBG:resume"}},

        // Item state flags.
        {78, "item 1, form 1: picked up, view 86", {"Moves.Item1get1zarn"}, {},
         {"MoveAboutItems.OpenItem1", "Moves.Idou16zarn", "Moves.Item1use1zarn"}},
        {79, "item 1, form 2: picked up, view 107", {"Moves.Item1get2zarn"}, {},
         {"ItemIcon.ITEM01_1", "MoveAboutItems.OpenItem1", "Moves.Idou18zarn", "Moves.Item1use2zarn",
          "Moves.Item1use3vesk"}},
        {80, "item 1, form 3: picked up, view 177", {"Moves.Item1get3zarn"}, {},
         {"ItemIcon.ITEM01_2", "MoveAboutItems.OpenItem1", "Moves.Idou36zarn", "Moves.Item1use4zarn"}},
        {81, "item 2, form 1: picked up, view 37", {"Moves.Item2get1zarn"}, {},
         {"MoveAboutItems.OpenItem2", "Moves.Idou07zarn", "Moves.Item2use1zarn"}},
        {104, "item 2, form 2: item 5 used by Item5use1zarn (close-up ITEM2_2)", {"Moves.Item5use1zarn"}, {},
         {"ItemIcon.ITEM02_1", "MoveAboutItems.OpenItem2", "Moves.Item2use1zarn"}},
        {82, "item 2, form 3: picked up, view 42", {"Moves.Item2get2zarn"}, {},
         {"ItemIcon.ITEM02_2", "MoveAboutItems.OpenItem2", "Moves.Idou10zarn", "Moves.Item2use2zarn",
          "Moves.Item3use3zarn"}},
        {83, "item 2, form 4: picked up, view 111", {"Moves.Item2get4zarn"}, {},
         {"ItemIcon.ITEM02_3", "MoveAboutItems.OpenItem2", "Moves.Item2use3zarn",
          "Zarnbox2Answer.AnswerButton"}},
        {84, "item 2, form 5: picked up, view 150", {"Moves.Item2get3zarn"}, {},
         {"ItemIcon.ITEM02_4", "MoveAboutItems.OpenItem2", "Moves.Idou29zarn", "Moves.Item2use4zarn"}},
        {85, "item 3, form 1: obtained by using item 5 (view 9); set together with F3", {"Moves.Item5use3zarn"},
         {},
         {"MoveAboutItems.OpenItem3", "Moves.Idou03zarn", "Moves.Item3use1zarn", "Moves.Item3use2zarn",
          "Moves.Item3use3zarn", "Moves.Item3use4zarn", "Moves.Item3use5zarn", "Moves.Item3use6zarn"}},
        {113, "item 3, form 2: item 3 in its close-up form ITEM3_2: set by three uses, cleared again by the "
              "two uses that spend that form",
         {"Moves.Item3use2zarn", "Moves.Item3use5zarn", "Moves.Item8use5zarn"},
         {"Moves.Item3use1zarn", "Moves.Item3use4zarn"},
         {"ItemIcon.ITEM03_1", "MoveAboutItems.OpenItem3", "Moves.Item3use1zarn", "Moves.Item3use2zarn",
          "Moves.Item3use4zarn", "Moves.Item3use5zarn"}},
        {86, "item 3, form 3: picked up, view 142", {"Moves.Item3get1zarn"}, {},
         {"ItemIcon.ITEM03_2", "MoveAboutItems.OpenItem3", "Moves.Idou31zarn", "Moves.Item3use7zarn",
          "Moves.Item3use8zarn"}},
        {87, "item 4, form 1: picked up, view 11", {"Moves.Item4get1zarn"}, {},
         {"MoveAboutItems.OpenItem4", "Moves.Idou04zarn", "Moves.Item4use1zarn", "Moves.Item4use2zarn",
          "Moves.Item6use2vesk"}},
        {88, "item 4, form 2: picked up, view 193", {"Moves.Item4get2zarn"}, {},
         {"ItemIcon.ITEM04_1", "MoveAboutItems.OpenItem4", "Moves.Idou39zarn", "Moves.Item4use3zarn"}},
        {89, "item 5, form 1: picked up, view 25", {"Moves.Item5get1zarn"}, {},
         {"MoveAboutItems.OpenItem5", "Moves.Idou08zarn", "Moves.Item5use1zarn", "Moves.Item5use2zarn",
          "Moves.Item5use3zarn", "Moves.Item5use4zarn", "Moves.Item10use1zarn"}},
        {90, "item 6, form 1: picked up, view 57", {"Moves.Item6get1zarn"}, {},
         {"MoveAboutItems.OpenItem6", "Moves.Idou13zarn", "Moves.Item9use1zarn"}},
        {91, "item 6, form 2: picked up without a view change (close-up ITEM6_3)", {"Moves.Item6get2zarn"}, {},
         {"ItemIcon.ITEM06_1", "MoveAboutItems.OpenItem6", "Moves.Item6use1zarn"}},
        {92, "item 6, form 3: picked up, view 174", {"Moves.Item6get3zarn"}, {},
         {"ItemIcon.ITEM06_2", "MoveAboutItems.OpenItem6", "Moves.Idou35zarn", "Moves.Item6use3zarn"}},
        {93, "item 7, form 1: picked up, view 45", {"Moves.Item7get1zarn"}, {},
         {"MoveAboutItems.OpenItem7", "Moves.Idou40zarn", "Moves.Item7use1zarn", "Moves.Item7use2zarn"}},
        {94, "item 7, form 2: picked up, view 184", {"Moves.Item7get2zarn"}, {},
         {"ItemIcon.ITEM07_1", "MoveAboutItems.OpenItem7", "Moves.Idou37zarn", "Moves.Item7use3zarn"}},
        {95, "item 8, form 1: picked up, view 121", {"Moves.Item8get1zarn"}, {},
         {"MoveAboutItems.OpenItem8", "Moves.Idou21zarn", "Moves.Item8use1zarn", "Moves.Item8use2zarn",
          "Moves.Item8use3zarn", "Moves.Item8use4zarn", "Moves.Item8use5zarn"}},
        {110, "item 8, form 2: Item10use1zarn uses up item 10 (close-up ITEM8_2)", {"Moves.Item10use1zarn"}, {},
         {"ItemIcon.ITEM08_1", "MoveAboutItems.OpenItem8", "Moves.Item8use1zarn", "Moves.Item10use1zarn"}},
        {111, "item 8, form 3: Idou22zarn has run (view 128)", {"Moves.Idou22zarn"}, {},
         {"ItemIcon.ITEM08_2", "MoveAboutItems.OpenItem8", "Moves.Idou24zarn"}},
        {135, "item 8, form 5: item 8 used; also gives item 3 its second form (F113, close-up ITEM3_2)",
         {"Moves.Item8use5zarn"}, {},
         {"ItemIcon.ITEM08_4", "MoveAboutItems.OpenItem8", "Moves.Item3use6zarn", "Moves.Item8use5zarn"}},
        {112, "item 8, form 6: item 8 used (close-up ITEM8_5)", {"Moves.Item8use2zarn"}, {},
         {"ItemIcon.ITEM08_5", "MoveAboutItems.OpenItem8", "Moves.Item8use2zarn", "Moves.Item8use3zarn"}},
        {139, "item 8, form 7: item 8 used (needs F112); also hides Kesi14 and arms Idou30zarn",
         {"Moves.Item8use3zarn"}, {},
         {"ImageDel.Del11Zarn", "ItemIcon.ITEM08_6", "MoveAboutItems.OpenItem8", "Moves.Idou30zarn",
          "Moves.Item8use3zarn"}},
        {107, "item 8, form 8: Item10use1zarn uses up item 5 (close-up ITEM8_6)", {"Moves.Item10use1zarn"}, {},
         {"ItemIcon.ITEM08_7", "MoveAboutItems.OpenItem8", "Moves.Item8use4zarn", "Moves.Item10use1zarn"}},
        {96, "item 9, form 1: picked up, view 82", {"Moves.Item9get1zarn"}, {},
         {"MoveAboutItems.OpenItem9", "Moves.Idou15zarn", "Moves.Item9use1zarn"}},
        {97, "item 9, form 2: picked up without a view change (close-up ITEM9_2); also form 4 of item 8",
         {"Moves.Item9get2zarn"}, {},
         {"ItemIcon.ITEM08_3", "ItemIcon.ITEM09_1", "MoveAboutItems.OpenItem8", "MoveAboutItems.OpenItem9",
          "Moves.Item8use5zarn", "Moves.Item9use2zarn"}},
        {108, "item 9, form 3: Idou01zarn has run (close-up ITEM9_3)", {"Moves.Idou01zarn"}, {},
         {"ItemIcon.ITEM09_2", "MoveAboutItems.OpenItem9", "Moves.Item9use2zarn"}},
        {98, "item 9, form 4: item 9 used (view 103, close-up ITEM9_4)", {"Moves.Item9use2zarn"}, {},
         {"ItemIcon.ITEM09_3", "MoveAboutItems.OpenItem9", "Moves.Idou17zarn", "Moves.Item9use3zarn"}},
        {99, "item 10, form 1: picked up, view 116", {"Moves.Item10get1zarn"}, {},
         {"MoveAboutItems.OpenItem10", "Moves.Idou20zarn", "Moves.Item10use1zarn"}},
        {100, "item 10, form 2: picked up, view 189", {"Moves.Item10get3zarn"}, {},
         {"ItemIcon.ITEM10_1", "MoveAboutItems.OpenItem10", "Moves.Idou38zarn", "Moves.Item10use1zarn",
          "Moves.Item10use3zarn"}},
        {101, "item 10, form 3: picked up without a view change (close-up ITEM10_5)", {"Moves.Item10get2zarn"},
         {},
         {"ItemIcon.ITEM10_2", "MoveAboutItems.OpenItem10", "Moves.Idou02zarn", "Moves.Item10use1zarn",
          "Moves.Item10use2zarn"}},

        // Fixture flags.
        {74, "entry to view 87 made; the start rule resumes there", {"Moves.Item1use1zarn"}, {}, {"Moves:start"}},
        {75, "entry to view 129 made; the start rule resumes there", {"Moves.Item1use2zarn"}, {}, {"Moves:start"}},
        {76, "entry to view 160 made; the start rule resumes there", {"Moves.Idou32zarn"}, {}, {"Moves:start"}},
        {102, "item 3 left at the place of views 40 to 42 (out of the inventory); cleared when it is taken "
              "back there, which needs F82; shows or hides Kesi5",
         {"Moves.Item3use3zarn"}, {"Moves.Item3use3zarn"},
         {"ImageDel.Del4Zarn", "Moves.Idou10zarn", "Moves.Item3use3zarn"}},
        {105, "item 5 used (close-up ITEM6_2); nothing depends on it", {"Moves.Item5use2zarn"}, {}, {}},
        {106, "Idou43zarn has run (view 164); needed by the item-5 case of Item10use1zarn", {"Moves.Idou43zarn"},
         {}, {"Moves.Item10use1zarn"}},
        {114, "opens the way to views 8 to 11 and 19 (Idou03zarn, Idou04zarn, Idou05zarn); hides Kesi1, Kesi4; "
              "the room animation ZarnAmime1 plays only while it is clear",
         {"Moves.LRbox2vesk", "ZarnAmime1.Amime1"}, {},
         {"ImageDel.Del1Zarn", "Moves.Idou03zarn", "Moves.Idou04zarn", "Moves.Idou05zarn", "ZarnAmime1.Amime1"}},
        {115, "opens the passages of Idou06zarn (view 38) and Item1use3vesk (view 61); shows Kesi2; "
              "once set, the card is not spent on the latch again",
         {"Moves.Item1use3vesk", "Moves.Item2use1zarn"}, {},
         {"ImageDel.Del2Zarn", "Moves.Idou06zarn", "Moves.Item1use3vesk", "Moves.Item2use1zarn"}},
        {116, "changes the place of Idou08zarn (views 24, 25 instead of 23); hides Kesi3",
         {"Moves.Idou23vesk", "Moves.Item4use1zarn"}, {}, {"ImageDel.Del3Zarn", "Moves.Idou08zarn"}},
        {117, "changes the places of Idou07zarn and Idou09zarn; bars Item3use2zarn; with F118 and F119 opens "
              "the passage of Item6use2vesk (view 77)",
         {"Moves.Item3use1zarn"}, {},
         {"Moves.Idou07zarn", "Moves.Idou09zarn", "Moves.Item3use2zarn", "Moves.Item6use2vesk"}},
        {118, "first success of Item1use1zarn (item 1 used up); from then on that handler passes to view 87; "
              "with F117 and F119 opens the passage of Item6use2vesk",
         {"Moves.Item1use1zarn"}, {}, {"Moves.Item1use1zarn", "Moves.Item6use2vesk"}},
        {119, "changes the place of Idou11zarn (view 49); bars a second Item2use2zarn; with F117 and F118 opens "
              "the passage of Item6use2vesk",
         {"Moves.Item2use2zarn", "Moves.Item6use2vesk"}, {},
         {"Moves.Idou11zarn", "Moves.Item2use2zarn", "Moves.Item6use2vesk"}},
        {120, "number lock 1 solved; opens the passage of Idou12zarn (view 50); hides Kesi7",
         {"Zarnbox1Answer.AnswerButton"}, {},
         {"ImageDel.Del6Zarn", "Moves.Idou12zarn", "Zarnbox1Answer.AnswerButton"}},
        {121, "arms LRbox1zarn and Idou23vesk; bars a second Item3use4zarn and Item3use5zarn; hides Kesi8 to "
              "Kesi10",
         {"Moves.Item3use4zarn"}, {},
         {"ImageDel.Del7Zarn", "Moves.LRbox1zarn", "Moves.Idou23vesk", "Moves.Item3use4zarn",
          "Moves.Item3use5zarn"}},
        {122, "stage 1 of the place of views 64 to 68 (Idou14zarn)", {"Moves.Idou23vesk", "Moves.Item9use1zarn"},
         {}, {"Moves.Idou14zarn", "Moves.Idou23vesk", "Moves.Item9use1zarn"}},
        {123, "stage 2 of the place of views 64 to 68; makes LRbox2vesk show view 118 and set F114",
         {"Moves.Item6use1zarn"}, {}, {"Moves.LRbox2vesk", "Moves.Idou14zarn", "Moves.Item6use1zarn"}},
        {124, "stage 3 of the place of views 64 to 68", {"Moves.Item7use1zarn"}, {}, {"Moves.Idou14zarn"}},
        {125, "stage 4 of the place of views 64 to 68; changes the place of Idou16zarn; bars the room animation "
              "ZarnAnime2; hides Kesi11",
         {"Moves.Item9use1zarn", "ZarnAnime2.Amime1"}, {},
         {"ImageDel.Del8Zarn", "Moves.Idou14zarn", "Moves.Idou16zarn", "ZarnAnime2.Amime1"}},
        {126, "while clear, lets the case of Item9use1zarn that sets F125 act; no handler sets it (an item-4 "
              "use that would set it is left open)",
         {}, {}, {"Moves.Item9use1zarn"}},
        {127, "LRbox1zarn has acted; changes the place of Idou15zarn", {"Moves.LRbox1zarn"}, {},
         {"Moves.LRbox1zarn", "Moves.Idou15zarn"}},
        {128, "pending-animation flag of the room animation ZarnAnime3; cleared when the animation ends",
         {"Moves.LRbox1zarn"}, {"ZarnAnime3.mo6"}, {"ZarnAnime3.Amime1"}},
        {129, "opens the passage of Idou19zarn (view 113); hides Kesi12", {"Moves.Item2use3zarn"}, {},
         {"ImageDel.Del9Zarn", "Moves.Idou19zarn", "Moves.Item2use3zarn"}},
        {130, "first success of Item1use2zarn (item 1 used up); from then on that handler passes to view 129",
         {"Moves.Item1use2zarn"}, {}, {"Moves.Item1use2zarn"}},
        {131, "changes the places of Idou18zarn and Idou25zarn; makes Item3use6zarn show view 123 and arm "
              "ZarnAnime4; with F132 hides Kesi24",
         {"Moves.Item9use3zarn"}, {},
         {"ImageDel.Del19Zarn", "Moves.Idou18zarn", "Moves.Idou25zarn", "Moves.Item3use6zarn"}},
        {132, "changes the places of Idou18zarn and Idou25zarn; makes Item9use3zarn add sound 28 and show view "
              "106; hides Kesi23, and with F131 Kesi24",
         {"Moves.Item3use6zarn"}, {},
         {"ImageDel.Del18Zarn", "ImageDel.Del19Zarn", "Moves.Idou18zarn", "Moves.Idou25zarn",
          "Moves.Item9use3zarn"}},
        {133, "pending-animation flag of the room animation ZarnAnime4; cleared when the animation ends",
         {"Moves.Item3use6zarn"}, {"ZarnAnime4.mo2"}, {"ZarnAnime4.Amime1"}},
        {134, "changes the place of Idou21zarn (views 120, 121)", {"Moves.Item4use2zarn"}, {},
         {"Moves.Idou21zarn"}},
        {136, "changes the place of Idou24zarn (views 127, 128)", {"Moves.Item8use1zarn"},
         {"Moves.Item8get2zarn"}, {"Moves.Idou24zarn"}},
        {137, "Idou26zarn has run; opens Idou27zarn (view 133) and changes Idou41zarn; hides Kesi13",
         {"Moves.Idou26zarn"}, {}, {"ImageDel.Del10Zarn", "Moves.Idou27zarn", "Moves.Idou41zarn"}},
        {138, "number lock 3 solved; changes the place of Idou28zarn (view 147)", {"Zarnbox3Answer.AnswerButton"},
         {}, {"Moves.Idou28zarn"}},
        {140, "Idou30zarn has acted; arms Item2use4zarn; hides Kesi15, Kesi16", {"Moves.Idou30zarn"}, {},
         {"ImageDel.Del12Zarn", "Moves.Idou30zarn", "Moves.Item2use4zarn"}},
        {142, "opens the passage of Idou32zarn to view 160; hides Kesi17", {"Moves.Item2use4zarn"}, {},
         {"ImageDel.Del13Zarn", "Moves.Idou32zarn"}},
        {143, "changes the places of Idou33zarn and Idou34zarn; arms number lock 6; hides Kesi18, Kesi19",
         {"Moves.Item6use3zarn"}, {},
         {"ImageDel.Del14Zarn", "Moves.Idou33zarn", "Moves.Idou34zarn", "Zarnbox6Answer.AnswerButton"}},
        {144, "one of the three conditions of number lock 5; shows Kesi20", {"Moves.Item7use3zarn"}, {},
         {"ImageDel.Del15Zarn", "Zarnbox5Answer.AnswerBotton"}},
        {145, "one of the three conditions of number lock 5; shows Kesi21", {"Moves.Item4use3zarn"}, {},
         {"ImageDel.Del16Zarn", "Zarnbox5Answer.AnswerBotton"}},
        {146, "one of the three conditions of number lock 5; shows Kesi22", {"Moves.Item10use2zarn"}, {},
         {"ImageDel.Del17Zarn", "Zarnbox5Answer.AnswerBotton"}},
        {147, "makes Idou02zarn show close-up ITEM10_3 (while F101 is clear); arms Item10get4zarn; bars "
              "Item10use3zarn",
         {"Moves.Item3use8zarn"}, {}, {"Moves.Idou02zarn", "Moves.Item10get4zarn", "Moves.Item10use3zarn"}},
        {148, "changes the place of Idou42zarn (view 195)", {"Moves.Item10use3zarn"}, {"Moves.Item10get4zarn"},
         {"Moves.Idou42zarn"}},
        {151, "changes the place of Idou41zarn (views 131, 132); lets the crate give the chain back as the long chain",
         {"Moves.Item7use2zarn"}, {}, {"Moves.Idou41zarn", "Moves.Item7get2zarn"}},
        {152, "changes the place of Idou39zarn (views 192, 193)", {"Moves.Item8use4zarn"}, {},
         {"Moves.Idou39zarn"}},
        {153, "pending-animation flag of the room animation ZarnAnime5; cleared when the animation ends",
         {"Moves.Item3use8zarn"}, {"ZarnAnime5.mo4"}, {"ZarnAnime5.Amime1"}},
    };
    return rows;
}

// Who writes the three inventory flags of one item; the readers follow one
// pattern for every item and are derived below.
struct ItemFlagWriters {
    Names heldSetBy;
    Names usedUpSetBy;  // the uses that take the item, which also clear its selection
    Names usedUpClearedBy;
    Names useHandlers;  // every use handler that tests the item's selection flag
};

constexpr int kItemCount = 10;

// Item n is element n - 1.
const std::vector<ItemFlagWriters>& itemFlagWriters() {
    static const std::vector<ItemFlagWriters> items = {
        {{"Moves.Item1get1zarn"},
         {"Moves.Item1use1zarn", "Moves.Item1use2zarn", "Moves.Item1use3vesk"},
         {"Moves.Item1get2zarn", "Moves.Item1get3zarn"},
         {"Moves.Item1use1zarn", "Moves.Item1use2zarn", "Moves.Item1use3vesk", "Moves.Item1use4zarn"}},
        {{"Moves.Item2get1zarn"},
         {"Moves.Item2use1zarn", "Moves.Item2use2zarn", "Moves.Item2use3zarn", "Moves.Item2use4zarn"},
         {"Moves.Item2get2zarn", "Moves.Item2get3zarn", "Moves.Item2get4zarn"},
         {"Moves.Item2use1zarn", "Moves.Item2use2zarn", "Moves.Item2use3zarn", "Moves.Item2use4zarn"}},
        // Item 3 has no first pick-up: a use of item 5 hands it over. Item3use3zarn
        // both leaves it at its place and gives it back.
        {{"Moves.Item5use3zarn"},
         {"Moves.Item3use3zarn", "Moves.Item3use6zarn", "Moves.Item3use8zarn"},
         {"Moves.Item3use3zarn", "Moves.Item3get1zarn"},
         {"Moves.Item3use1zarn", "Moves.Item3use2zarn", "Moves.Item3use3zarn", "Moves.Item3use4zarn",
          "Moves.Item3use5zarn", "Moves.Item3use6zarn", "Moves.Item3use7zarn", "Moves.Item3use8zarn"}},
        {{"Moves.Item4get1zarn"},
         {"Moves.Item4use3zarn"},
         {"Moves.Item4get2zarn"},
         {"Moves.Item4use1zarn", "Moves.Item4use2zarn", "Moves.Item4use3zarn"}},
        // Item 5 is spent by the second case of a use of item 10 and never comes back.
        {{"Moves.Item5get1zarn"},
         {"Moves.Item10use1zarn"},
         {},
         {"Moves.Item5use1zarn", "Moves.Item5use2zarn", "Moves.Item5use3zarn", "Moves.Item5use4zarn",
          "Moves.Item10use1zarn"}},
        {{"Moves.Item6get1zarn"},
         {"Moves.Item6use1zarn", "Moves.Item6use2vesk"},
         {"Moves.Item6get2zarn", "Moves.Item6get3zarn"},
         {"Moves.Item6use1zarn", "Moves.Item6use2vesk", "Moves.Item6use3zarn"}},
        {{"Moves.Item7get1zarn"},
         {"Moves.Item7use2zarn", "Moves.Item7use3zarn"},
         {"Moves.Item7get2zarn"},
         {"Moves.Item7use1zarn", "Moves.Item7use2zarn", "Moves.Item7use3zarn"}},
        {{"Moves.Item8get1zarn"},
         {"Moves.Item8use1zarn", "Moves.Item8use4zarn"},
         {"Moves.Item8get2zarn"},
         {"Moves.Item8use1zarn", "Moves.Item8use2zarn", "Moves.Item8use3zarn", "Moves.Item8use4zarn",
          "Moves.Item8use5zarn"}},
        {{"Moves.Item9get1zarn"},
         {"Moves.Item9use1zarn"},
         {"Moves.Item9get2zarn"},
         {"Moves.Item9use1zarn", "Moves.Item9use2zarn", "Moves.Item9use3zarn"}},
        {{"Moves.Item10get1zarn"},
         {"Moves.Item10use1zarn", "Moves.Item10use2zarn", "Moves.Item10use3zarn"},
         {"Moves.Item10get2zarn", "Moves.Item10get3zarn", "Moves.Item10get4zarn"},
         {"Moves.Item10use1zarn", "Moves.Item10use2zarn", "Moves.Item10use3zarn"}},
    };
    return items;
}

std::string twoDigits(int n) { return engine::familyName("%02d", n); }

std::string slotHandler(int item, const char* suffix = "") {
    return "ItemWaku.ITEM" + twoDigits(item) + "waku" + suffix;
}

void appendMissing(Names& to, const Names& names) {
    for (const auto& name : names)
        if (std::find(to.begin(), to.end(), name) == to.end()) to.push_back(name);
}

void addInventoryRows(std::vector<FlagUse>& rows) {
    const auto& items = itemFlagWriters();
    for (int n = 1; n <= kItemCount; ++n) {
        const ItemFlagWriters& item = items[n - 1];
        const Names slotReaders = {"IconShowDel.Icon" + std::to_string(n) + "SD", slotHandler(n)};

        rows.push_back({n, "held: the item has been obtained", item.heldSetBy, {}, slotReaders});

        // Selecting any other item clears this one too.
        Names selectionCleared = {slotHandler(n, "OFF")};
        for (int other = 1; other <= kItemCount; ++other)
            if (other != n) selectionCleared.push_back(slotHandler(other, "ON"));
        appendMissing(selectionCleared, {"ItemWaku:start", "ItemWaku.ITEM_CLOSE"});
        appendMissing(selectionCleared, item.usedUpSetBy);
        Names selectionReaders = {slotHandler(n), "MoveAboutItems.OpenItem" + std::to_string(n)};
        appendMissing(selectionReaders, item.useHandlers);
        rows.push_back({10 + n, "selected: the item the uses and close-ups act on", {slotHandler(n, "ON")},
                        selectionCleared, selectionReaders});

        rows.push_back({20 + n, "used up: the item is out of the player's hands", item.usedUpSetBy,
                        item.usedUpClearedBy, slotReaders});
    }
}

std::vector<FlagUse> buildFlagMap() {
    std::vector<FlagUse> rows = listedRows();
    addInventoryRows(rows);
    std::sort(rows.begin(), rows.end(), [](const FlagUse& a, const FlagUse& b) { return a.flag < b.flag; });
    return rows;
}

}  // namespace

const std::vector<FlagUse>& flagMap() {
    static const std::vector<FlagUse> map = buildFlagMap();
    return map;
}

const FlagUse* flagUse(int flag) {
    const auto& map = flagMap();
    auto it = std::lower_bound(map.begin(), map.end(), flag,
                               [](const FlagUse& use, int wanted) { return use.flag < wanted; });
    return it != map.end() && it->flag == flag ? &*it : nullptr;
}

bool flagInUse(int flag) { return flagUse(flag) != nullptr; }

namespace {

struct Fault {
    std::string line;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Fault{where + ": " + what}; }

int flagNumber(const std::string& where, const nlohmann::json& v) {
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= kProgressFlagCount)
        fail(where, "expected a progress flag from 0 to " + std::to_string(kProgressFlagCount - 1));
    return v.get<int>();
}

// "Type.Operation", or "Type:moment" for a component acting at a moment of its life.
Names operations(const std::string& where, const nlohmann::json& v) {
    if (!v.is_array()) fail(where, "expected a list of operations");
    Names out;
    for (const auto& name : v) {
        const std::string text = name.is_string() ? name.get<std::string>() : "";
        const size_t mark = text.find_first_of(".:");
        if (mark == 0 || mark == std::string::npos || mark + 1 == text.size())
            fail(where, "expected operations such as \"Moves.Idou01zarn\" or \"MovesTitle:update\"");
        out.push_back(text);
    }
    return out;
}

void onlyKeys(const std::string& where, const nlohmann::json& j, std::initializer_list<const char*> keys) {
    if (!j.is_object()) fail(where, "expected an object");
    for (const auto& item : j.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; }))
            fail(where, "unknown key \"" + item.key() + "\"");
}

FlagMap parse(const nlohmann::json& data, const std::string& file) {
    onlyKeys(file, data, {"selection", "flags"});
    FlagMap map;
    if (!data.contains("flags") || !data["flags"].is_array()) fail(file, "expected \"flags\": a list");
    for (size_t k = 0; k < data["flags"].size(); ++k) {
        const nlohmann::json& row = data["flags"][k];
        const std::string where = file + ": flags[" + std::to_string(k) + "]";
        onlyKeys(where, row, {"flag", "meaning", "set_by", "cleared_by", "read_by"});
        FlagUse use{flagNumber(where, row.value("flag", nlohmann::json())), "", {}, {}, {}};
        if (!map.uses.empty() && use.flag <= map.uses.back().flag)
            fail(where, "F" + std::to_string(use.flag) + " comes after F" + std::to_string(map.uses.back().flag) +
                            ": the flags go in ascending order, each once");
        if (!row.contains("meaning") || !row["meaning"].is_string() || row["meaning"].get<std::string>().empty())
            fail(where, "expected \"meaning\": what the flag stands for");
        use.meaning = row["meaning"];
        use.setBy = operations(where + " set_by", row.value("set_by", nlohmann::json::array()));
        use.clearedBy = operations(where + " cleared_by", row.value("cleared_by", nlohmann::json::array()));
        use.readBy = operations(where + " read_by", row.value("read_by", nlohmann::json::array()));
        map.uses.push_back(std::move(use));
    }
    if (data.contains("selection")) {
        if (!data["selection"].is_array()) fail(file, "selection: expected a list of flags, one per slot");
        for (const auto& v : data["selection"]) {
            const int flag = flagNumber(file + ": selection", v);
            if (std::find(map.selection.begin(), map.selection.end(), flag) != map.selection.end())
                fail(file, "selection: F" + std::to_string(flag) + " is given twice");
            map.selection.push_back(flag);
        }
    }
    return map;
}

}  // namespace

const FlagUse* FlagMap::use(int flag) const {
    auto it = std::lower_bound(uses.begin(), uses.end(), flag,
                               [](const FlagUse& use, int wanted) { return use.flag < wanted; });
    return it != uses.end() && it->flag == flag ? &*it : nullptr;
}

FlagMapRead readFlagMap(const std::string& text, const std::string& file) {
    const engine::JsonRead data = engine::readJson(text);
    if (!data.ok()) return {std::nullopt, file + ": not valid JSON: " + data.error};
    try {
        return {parse(data.value, file), ""};
    } catch (const Fault& f) {
        return {std::nullopt, f.line};
    }
}

std::string flagMapAsset(const std::string& room) { return "scenes/" + room + ".flags.json"; }

}  // namespace game
