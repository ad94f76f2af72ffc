#include "game/ads/ad_stage.h"

#include <string>

#include "engine/ad_sdk.h"

namespace game {
namespace {

void setShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

void AdStage::start() {
    engine().ads().pump(engine().time());
    follow();
}

void AdStage::update() {
    engine().ads().pump(engine().time());
    follow();
}

void AdStage::follow() {
    const engine::ShownAdverts s = engine().ads().shown();
    setShown(TopBanner, s.topBanner);
    setShown(BottomBanner, s.bottomBanner);
    setShown(InterstitialAdvert, s.interstitial);
    setShown(VideoAdvert, s.videoNetwork != 0);
    if (s.videoNetwork != 0 && s.videoNetwork != captionNetwork_ && VideoCaption && VideoCaption->text) {
        captionNetwork_ = s.videoNetwork;
        VideoCaption->setText("AD · test video · network " + std::to_string(captionNetwork_));
    }
}

void AdStage::CloseInterstitial() {
    engine().ads().closeInterstitial();
    follow();
}

void AdStage::CloseVideo() {
    engine().ads().closeVideo();
    follow();
}

}  // namespace game
