// On a screen wider than tall a notice in the player's language covers every
// scene and takes the touches, until the phone stands upright again.
#include <gtest/gtest.h>

#include "app/game_loop.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace {

TEST(OrientationNotice, CoversEveryScreenWiderThanTall) {
    platform::HeadlessPlatform platform{{ONEROOM_ASSET_ROOT, true}};
    platform.device().language = "Japanese";
    auto run = app::createGame(platform, engine::makeMemoryPreferences());
    engine::Engine& e = *run->engine;
    e.pollDevice();
    ASSERT_TRUE(app::bootServices(e));
    ASSERT_TRUE(e.loadSceneNow("title"));
    app::frame(e, 1.0 / 60);
    engine::GameObject* notice = e.find("TurnUpright");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(e.hitTest({540, 1110}), notice);

    platform.setScreenSize({1920, 1080});
    app::frame(e, 1.0 / 60);
    EXPECT_EQ(e.find("TurnUprightText")->text->text, "スマートフォンを縦向きにしてください");
    EXPECT_EQ(e.hitTest({540, 1110}), notice) << "the New Game key lies under the notice";

    ASSERT_TRUE(e.loadSceneNow("room1"));
    app::frame(e, 1.0 / 60);
    EXPECT_EQ(e.find("TurnUpright"), notice) << "the one notice lives on across scenes";
    EXPECT_EQ(e.hitTest({540, 710}), notice);

    platform.setScreenSize({1080, 1920});
    app::frame(e, 1.0 / 60);
    EXPECT_NE(e.hitTest({540, 710}), notice);
}

}  // namespace
