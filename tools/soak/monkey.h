#pragma once
// A random player for the whole game: taps what the screen offers, drags now
// and then, presses back, leaves the app and comes back, loses and finds the
// network, changes language, has adverts fill or not, and jumps to another
// scene; when the game quits it starts again on the same preferences and
// device, as the next launch would. Now and then it walks a random length of a walkthrough
// script first, so that play goes on from deep in the room. Every choice comes from one seeded generator, so a seed
// replays a run exactly.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/game_loop.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"

namespace soak {

// How far the run got: frames in each scene, views and close-ups shown, flags ever set.
struct Reach {
    std::map<std::string, uint64_t> sceneFrames;
    std::set<int> views, closeups, flags;
    uint64_t severalInHand = 0;  // sampled frames with two items or more in hand
};

struct Counts {
    uint64_t frames = 0, taps = 0, drags = 0, backs = 0, pauses = 0, networkChanges = 0, sceneJumps = 0,
             restarts = 0, languageChanges = 0, fillChanges = 0, walks = 0, holds = 0;
};

class Monkey {
public:
    // walkthrough: scripted-player lines of a whole game (taps, frames, seconds, load); may be empty.
    // room: the room the title starts (and the scene jumps reach).
    Monkey(const std::string& assets, uint64_t seed, size_t historyLength, std::vector<std::string> walkthrough,
           std::string room = game::kFirstRoom);
    ~Monkey();

    // Boots the game; false when its first scene does not load.
    bool start();
    // Plays one frame (and the action due in it); the first broken rule, or empty.
    std::string frame();

    const Counts& counts() const { return counts_; }
    const Reach& reach() const { return reach_; }
    // The last actions, as scripted-player lines, oldest first.
    std::string history() const;
    const std::string& scene() const;

private:
    void act();
    void followPlan();
    void tapSomething();
    void restart();
    void note(std::string line);
    void measureReach();
    uint64_t roll(uint64_t below) { return std::uniform_int_distribution<uint64_t>(0, below - 1)(rng_); }
    uint64_t waitFrames();

    std::mt19937_64 rng_;
    size_t historyLength_;
    std::string assets_;
    std::string room_;
    std::vector<std::string> scenes_;  // where a jump may land
    std::unique_ptr<platform::HeadlessPlatform> platform_;  // a new one for each launch, as a new process has
    std::unique_ptr<engine::Preferences> prefs_;  // outlives every run: the next launch reads it
    std::unique_ptr<app::GameRun> run_;
    std::unique_ptr<class Invariants> invariants_;
    std::deque<std::string> history_;
    std::vector<std::string> walkthrough_;
    std::deque<std::string> plan_;  // walkthrough lines still to play
    uint64_t nextAction_ = 0, idle_ = 0;
    // A finger held down: lifted at this point when the frame count reaches liftAt_.
    bool holding_ = false;
    engine::Vec2 liftPoint_;
    uint64_t liftAt_ = 0;
    bool paused_ = false;
    Counts counts_;
    Reach reach_;
    std::string lastScene_;
    uint64_t* sceneFrames_ = nullptr;
};

}  // namespace soak
