#pragma once
// The room's menu windows. They rest outside the visible area and slide onto
// the screen (local position (0, 0, 0) in the window layer) when opened. The
// how-to and story windows open by themselves until they have been closed
// once (F158, F157); the controller also saves, leads back to the title, opens
// the maker's pages and runs the room's network check.
#include <span>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/preferences.h"

namespace engine {
class GameObject;
}

namespace game {

constexpr int kStorySeenFlag = 157;
constexpr int kHowtoSeenFlag = 158;

class MovesWindow;

// One window's way on and off the screen.
struct MenuWindow {
    engine::GameObject* MovesWindow::*window;
    const char* openHandler;  // null: opened only by the room's start
    double openSeconds;
    const char* closeHandler;
    engine::Vec3 closedAt;
    double closeSeconds;
    int seenFlagOnClose;        // -1: none
    bool closeHidesSaveNotice;  // the windows the save notice shows through
};

class MovesWindow : public engine::Component {
public:
    engine::GameObject* storywindow = nullptr;
    engine::GameObject* seikou = nullptr;
    engine::GameObject* Howto = nullptr;
    engine::GameObject* Menuwindow = nullptr;
    engine::GameObject* NetworkWindow = nullptr;
    engine::GameObject* SNSwindow = nullptr;
    engine::GameObject* Titlewindow = nullptr;
    engine::GameObject* HINTwindow = nullptr;
    // Shown in place of seikou when a save has not landed, one for each reason;
    // the game goes on trying, and seikou replaces them once it lands.
    engine::GameObject* SaveFullNotice = nullptr;
    engine::GameObject* SaveReadOnlyNotice = nullptr;
    engine::GameObject* SaveElsewhereNotice = nullptr;  // holds the take-over button
    engine::GameObject* SaveFailedNotice = nullptr;

    void start() override;
    void update() override;

    void open(const MenuWindow& w);
    void close(const MenuWindow& w);
    void Save();
    void TitleYES();
    // The game is open in another window: this one takes the store over, and
    // a save waiting for it lands.
    void TakeOver();

private:
    void showSaveNotice(engine::SaveOutcome outcome);
    void hideSaveNotices();

    bool awaitingSave_ = false;  // a save that has not landed yet is on screen
    engine::SaveOutcome shown_ = engine::SaveOutcome::Landed;
};

// The open and close handlers, one row per window.
std::span<const MenuWindow> menuWindows();

}  // namespace game
