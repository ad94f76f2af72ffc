#include "game/sound/audio_manager.h"
#include "game/sound/bgm_manager.h"
#include "game/subsystems.h"

namespace game {

using engine::Needs;

void registerSoundTypes(engine::TypeRegistry& types) {
    types.add<AudioManager>("AudioManager")
        .field("AudioSource_SE", &AudioManager::AudioSource_SE, Needs::Audio)
        .field("clip", &AudioManager::clip)
        .field("se", &AudioManager::se)
        .handler("PlaySE", &AudioManager::PlaySE);
    types.add<BgmManager>("BgmManager")
        .field("BgmWindow", &BgmManager::BgmWindow)
        .field("AudioSource_BGM", &BgmManager::AudioSource_BGM, Needs::Audio)
        .field("slider3", &BgmManager::slider3, Needs::Slider)
        .handler("BgmPlay", &BgmManager::BgmPlay)
        .handler("BgmStop", &BgmManager::BgmStop)
        .handler("SetVolume", &BgmManager::SetVolume)
        .handler("click_slider", &BgmManager::click_slider)
        .handler("OpenBgmWindow", &BgmManager::OpenBgmWindow)
        .handler("CloseBgmWindow", &BgmManager::CloseBgmWindow);
    types.add<SEmizu>("SEmizu")
        .field("Taki_BGM", &SEmizu::Taki_BGM, Needs::Audio)
        .handler("BgmPlay", &SEmizu::BgmPlay)
        .handler("BgmStop", &SEmizu::BgmStop);
    types.add<Se_go>("Se_go").field("noSE", &Se_go::noSE).handler("Sego", &Se_go::Sego);
    types.add<Se_go2>("Se_go2").field("noSE", &Se_go2::noSE).handler("Sego2", &Se_go2::Sego2);
}

}  // namespace game
