#include <array>

#include "game/frontend/external_links.h"
#include "game/frontend/fade_manager.h"
#include "game/frontend/hint_guide.h"
#include "game/frontend/loading_indicators.h"
#include "game/frontend/moves_title.h"
#include "game/frontend/moves_window.h"
#include "game/frontend/network_blink.h"
#include "game/frontend/orientation_notice.h"
#include "game/frontend/splash_move.h"
#include "game/frontend/sys_info.h"
#include "game/frontend/text_localizer.h"
#include "game/subsystems.h"

namespace game {
namespace {

constexpr std::array<LinkButton, 5> kMenuLinks{{
    {"OnBBSgoto", "discussionBoard"},
    {"FollowTwitter", "twitterPage"},
    {"FollowFacebook", "facebookPage"},
    {"GamesApp", "developerStorePage"},
    {"YouTube", "trailerVideo"},
}};

void registerMovesTitle(engine::TypeRegistry& types) {
    types.add<MovesTitle>("MovesTitle")
        .field("NetworkWindow", &MovesTitle::NetworkWindow)
        .field("NowLoding1", &MovesTitle::NowLoding1)
        .field("SetAsideNotice", &MovesTitle::SetAsideNotice)
        .field("ElsewhereNotice", &MovesTitle::ElsewhereNotice)
        .handler("NewScene", &MovesTitle::NewScene)
        .handler("TakeOver", &MovesTitle::TakeOver)
        .handler("LoadScene", &MovesTitle::LoadScene)
        .handler("StartScene", &MovesTitle::StartScene)
        .handler("PrivacyPolicyPUSH", &MovesTitle::PrivacyPolicyPUSH);
}

void registerMovesWindow(engine::TypeRegistry& types) {
    auto w = types.add<MovesWindow>("MovesWindow");
    w.field("storywindow", &MovesWindow::storywindow)
        .field("seikou", &MovesWindow::seikou)
        .field("Howto", &MovesWindow::Howto)
        .field("Menuwindow", &MovesWindow::Menuwindow)
        .field("NetworkWindow", &MovesWindow::NetworkWindow)
        .field("SNSwindow", &MovesWindow::SNSwindow)
        .field("Titlewindow", &MovesWindow::Titlewindow)
        .field("HINTwindow", &MovesWindow::HINTwindow)
        .field("SaveFullNotice", &MovesWindow::SaveFullNotice)
        .field("SaveReadOnlyNotice", &MovesWindow::SaveReadOnlyNotice)
        .field("SaveElsewhereNotice", &MovesWindow::SaveElsewhereNotice)
        .field("SaveFailedNotice", &MovesWindow::SaveFailedNotice)
        .handler("Save", &MovesWindow::Save)
        .handler("TitleYES", &MovesWindow::TitleYES)
        .handler("TakeOver", &MovesWindow::TakeOver);
    for (const MenuWindow& window : menuWindows()) {
        if (window.openHandler) w.handler(window.openHandler, [&window](MovesWindow& c) { c.open(window); });
        w.handler(window.closeHandler, [&window](MovesWindow& c) { c.close(window); });
    }
    registerLinks(w, kMenuLinks);
}

void registerScreenBehaviours(engine::TypeRegistry& types) {
    types.add<load_icon>("load_icon");
    types.add<nowload>("nowload").field("Del_time", &nowload::Del_time);
    types.add<NowNetwork>("NowNetwork").field("interval", &NowNetwork::interval);
    types.add<TextLocalizer>("TextLocalizer")
        .field("JapaneseText", &TextLocalizer::JapaneseText)
        .field("JapaneseFontSize", &TextLocalizer::JapaneseFontSize)
        .field("koreanText", &TextLocalizer::koreanText)
        .field("koreanFontSize", &TextLocalizer::koreanFontSize);
    types.add<SysInfo>("SysInfo");
    types.add<OrientationNotice>("OrientationNotice").field("Notice", &OrientationNotice::Notice);
    types.add<HintGuide>("HintGuide")
        .levelData("hints", &HintGuide::hints, hintTableFault, ".hints.json")
        .field("NudgeText", &HintGuide::NudgeText)
        .field("AnswerText", &HintGuide::AnswerText)
        .field("AnswerButton", &HintGuide::AnswerButton)
        .handler("ShowHint", &HintGuide::ShowHint)
        .handler("ShowAnswer", &HintGuide::ShowAnswer);
}

}  // namespace

void registerFrontendTypes(engine::TypeRegistry& types) {
    types.add<FadeManager>("FadeManager");
    types.add<splashMove>("splashMove").handler("Go1", &splashMove::Go1);
    registerMovesTitle(types);
    registerMovesWindow(types);
    registerScreenBehaviours(types);
}

}  // namespace game
