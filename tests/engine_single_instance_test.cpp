// The single-instance lookup of the long-lived stores, and how a store keeps
// itself alone: a copy brought by a later scene removes its own object.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game/state/flag_stores.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::World;
using nlohmann::json;

json store(const std::string& name, const std::string& type) {
    return {{"name", name}, {"components", {{{"type", type}}}}};
}

struct StoreWorld : World {
    StoreWorld() : World(game::gameTypes()) {
        scene("empty", json::array({{{"name", "Marker"}}}));
        scene("stores", json::array({store("FlagManager", "FlagManager"), store("GdManager", "GdManager")}));
        // A later scene brings its own copies, under the same names.
        scene("later", json::array({store("FlagManager", "FlagManager"), store("GdManager", "GdManager"),
                                    {{"name", "Room"}}}));
    }
    int objectsNamed(const std::string& name) {
        int n = 0;
        for (const auto& root : engine().roots()) n += root->name() == name;
        return n;
    }
};

TEST(EngineSingleInstance, IsNothingIsLoggedOnEveryRequestWhileNoneLives) {
    StoreWorld w;
    w.load("empty");
    EXPECT_EQ(game::FlagManager::Instance(w.engine()), nullptr);
    EXPECT_EQ(game::FlagManager::Instance(w.engine()), nullptr);
    EXPECT_EQ(game::GdManager::Instance(w.engine()), nullptr);
    EXPECT_EQ(w.take("log"), json::array({"FlagManageris nothing", "FlagManageris nothing", "GdManageris nothing"}));

    w.load("stores");
    game::FlagManager* first = game::FlagManager::Instance(w.engine());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game::FlagManager::Instance(w.engine()), first);
    EXPECT_EQ(w.take("log"), json::array());

    // Once its object is destroyed the lookup searches again, and finds none.
    w.engine().destroy(*w.engine().find("FlagManager"));
    EXPECT_EQ(game::FlagManager::Instance(w.engine()), nullptr);
    w.frames();
    EXPECT_EQ(game::FlagManager::Instance(w.engine()), nullptr);
    EXPECT_EQ(w.take("log"), json::array({"FlagManageris nothing", "FlagManageris nothing"}));
}

TEST(EngineSingleInstance, ALaterCopyDestroysItsOwnObjectAndTheSurvivorKeepsItsFlags) {
    StoreWorld w;
    w.load("stores");
    game::FlagManager* progress = game::FlagManager::Instance(w.engine());
    game::GdManager* consent = game::GdManager::Instance(w.engine());
    progress->flags[5] = progress->flags[255] = true;
    consent->flags[1] = true;

    w.engine().requestLoad("later");
    w.frames();
    ASSERT_EQ(w.engine().sceneName(), "later");
    EXPECT_EQ(game::FlagManager::Instance(w.engine()), progress);
    EXPECT_EQ(game::GdManager::Instance(w.engine()), consent);
    EXPECT_EQ(w.engine().find("FlagManager"), &progress->gameObject());
    w.frames();
    w.load("later");  // and again, loaded directly
    w.frames();

    EXPECT_EQ(game::FlagManager::Instance(w.engine()), progress);
    EXPECT_EQ(w.objectsNamed("FlagManager"), 1);
    EXPECT_EQ(w.objectsNamed("GdManager"), 1);
    EXPECT_NE(w.engine().find("Room"), nullptr);
    std::vector<bool> expected(256, false);
    expected[5] = expected[255] = true;
    EXPECT_EQ(progress->flags, expected);
    EXPECT_EQ(consent->flags, (std::vector<bool>{false, true}));
    EXPECT_EQ(w.take("log"), json::array());
}

}  // namespace
