#include "game/frontend/moves_window.h"

#include <array>

#include "game/ads/hide_banners.h"
#include "game/frontend/network_check.h"
#include "game/frontend/scene_change.h"
#include "game/frontend/scene_names.h"
#include "game/frontend/window_slide.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"

namespace game {
namespace {

constexpr engine::Vec3 kOpen{0, 0, 0};
constexpr double kSlide = 0.8;
constexpr double kAtOnce = 0;
constexpr int kClickSound = 8;
constexpr int kSavedSound = 0;
constexpr float kBackToTitleFadeSeconds = 1;

using W = MovesWindow;
const std::array<MenuWindow, 6> kMenuWindows{{
    // window          open handler      open     close handler     closed at             close    flag on close   hides notice
    {&W::Howto,        "OpenHowtoplay",  kSlide,  "CloseHowtoplay", {-3000, 0, 0},        kSlide,  kHowtoSeenFlag, false},
    {&W::storywindow,  nullptr,          kAtOnce, "CloseStory",     {-7500, 0, 0},        kAtOnce, kStorySeenFlag, false},
    {&W::Menuwindow,   "MenuOpen",       kSlide,  "MenuClose",      {3000, 0, 0},         kSlide,  -1,             true},
    {&W::SNSwindow,    "SNSOpen",        kSlide,  "SNSClose",       {-6500, 0, 0},        kSlide,  -1,             true},
    {&W::HINTwindow,   "HINTOpen",       kSlide,  "HINTClose",      {-9000, 0, 0},        kSlide,  -1,             false},
    {&W::Titlewindow,  "TitleOP",        kAtOnce, "TitleCL",        {6500, 0, 0},         kAtOnce, -1,             false},
}};

void hide(engine::GameObject* o) {
    if (o) o->setActive(false);
}

}  // namespace

std::span<const MenuWindow> menuWindows() { return kMenuWindows; }

void MovesWindow::start() {
    hide(NetworkWindow);
    hideSaveNotices();
    // A first visit opens both at once; the scene's order decides which lies on top.
    if (!flag(engine(), kHowtoSeenFlag)) slide(Howto, kOpen, kAtOnce);
    if (!flag(engine(), kStorySeenFlag)) slide(storywindow, kOpen, kAtOnce);
}

void MovesWindow::update() {
    checkNetwork(engine(), NetworkWindow);
    // The store retries a save that did not land at every frame; the notice follows it.
    if (awaitingSave_ && engine().prefs().outcome() != shown_) showSaveNotice(engine().prefs().outcome());
}

void MovesWindow::open(const MenuWindow& w) {
    playSE(engine(), kClickSound);
    slide(this->*w.window, kOpen, w.openSeconds);
}

void MovesWindow::close(const MenuWindow& w) {
    playSE(engine(), kClickSound);
    slide(this->*w.window, w.closedAt, w.closeSeconds);
    if (w.seenFlagOnClose >= 0) setFlag(engine(), w.seenFlagOnClose, true);
    if (w.closeHidesSaveNotice) hideSaveNotices();
}

void MovesWindow::hideSaveNotices() {
    for (engine::GameObject* notice : {seikou, SaveFullNotice, SaveReadOnlyNotice, SaveElsewhereNotice, SaveFailedNotice})
        hide(notice);
    awaitingSave_ = false;
}

void MovesWindow::showSaveNotice(engine::SaveOutcome outcome) {
    using engine::SaveOutcome;
    hideSaveNotices();
    engine::GameObject* notice = outcome == SaveOutcome::Landed        ? seikou
                                 : outcome == SaveOutcome::StorageFull  ? SaveFullNotice
                                 : outcome == SaveOutcome::ReadOnly     ? SaveReadOnlyNotice
                                 : outcome == SaveOutcome::OpenElsewhere ? SaveElsewhereNotice
                                                                         : SaveFailedNotice;
    if (notice) notice->setActive(true);
    // The saved sound means saved: it plays once the write has landed, never before.
    if (outcome == SaveOutcome::Landed) playSE(engine(), kSavedSound);
    awaitingSave_ = outcome != SaveOutcome::Landed;
    shown_ = outcome;
}

// The write lands now, within the tap's frame, so that the notice can say what became of it.
void MovesWindow::Save() {
    saveProgress(engine());
    showSaveNotice(engine().prefs().commit());
}

void MovesWindow::TakeOver() {
    playSE(engine(), kClickSound);
    engine().prefs().takeOver();
}

void MovesWindow::TitleYES() {
    hideBanners(engine());
    changeScene(engine(), kTitleScene, kBackToTitleFadeSeconds);
}

}  // namespace game
