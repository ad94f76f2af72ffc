#include "game/ads/ad_stage.h"
#include "game/ads/ad_video.h"
#include "game/ads/admob_banners.h"
#include "game/ads/admob_bg.h"
#include "game/ads/admob_op.h"
#include "game/ads/country_picker.h"
#include "game/ads/gdpr_system.h"
#include "game/ads/privacy_area.h"
#include "game/subsystems.h"

namespace game {

using engine::Needs;

void registerAdsTypes(engine::TypeRegistry& types) {
    types.add<Example>("Example")
        .field("Flag", &Example::Flag, Needs::Image)
        .field("CountryName", &Example::CountryName, Needs::Text)
        .field("CountryList", &Example::CountryList, Needs::Dropdown)
        .handler("OnCountriesListChange", &Example::OnCountriesListChange);
    types.add<gdprSystem>("gdprSystem")
        .field("KUNI", &gdprSystem::KUNI, Needs::Text)
        .field("TANK", &gdprSystem::TANK)
        .field("APPEND", &gdprSystem::APPEND)
        .field("GDAD", &gdprSystem::GDAD)
        .field("CountryList", &gdprSystem::CountryList, Needs::Dropdown)
        .handler("Selectbutton", &gdprSystem::Selectbutton)
        .handler("YesButton", &gdprSystem::YesButton)
        .handler("NoButton", &gdprSystem::NoButton)
        .handler("AppYes", &gdprSystem::AppYes)
        .handler("AppNo", &gdprSystem::AppNo)
        .handler("PrivacyPolicyPUSH", &gdprSystem::PrivacyPolicyPUSH)
        .handler("Save", &gdprSystem::Save);
    types.add<PrivacyArea>("PrivacyArea").handler("ChangeConsent", &PrivacyArea::ChangeConsent);

    types.add<AdmobHeader>("AdmobHeader")
        .field("Android_Banner", &AdmobHeader::Android_Banner)
        .field("ios_Banner", &AdmobHeader::ios_Banner)
        .handler("HeaderShow", &AdmobHeader::HeaderShow)
        .handler("HeaderHide", &AdmobHeader::HeaderHide)
        .handler("HeaderDestroy", &AdmobHeader::HeaderDestroy);
    types.add<AdmobFooter>("AdmobFooter")
        .field("Android_Banner", &AdmobFooter::Android_Banner)
        .field("ios_Banner", &AdmobFooter::ios_Banner)
        .handler("FooterShow", &AdmobFooter::FooterShow)
        .handler("FooterHide", &AdmobFooter::FooterHide)
        .handler("FooterDestroy", &AdmobFooter::FooterDestroy);
    types.add<AdmobOP>("AdmobOP")
        .field("nowload", &AdmobOP::nowload)
        .handler("GdRequestInterstitial", &AdmobOP::GdRequestInterstitial)
        .handler("RequestInterstitial", &AdmobOP::RequestInterstitial)
        .handler("HandleOnAdClosed", &AdmobOP::HandleOnAdClosed)
        .method("admobads", &AdmobOP::admobads);
    types.add<AdmobBG>("AdmobBG")
        .field("Load1", &AdmobBG::Load1)
        .handler("GdRequestInterstitial2", &AdmobBG::GdRequestInterstitial2)
        .handler("RequestInterstitial2", &AdmobBG::RequestInterstitial2)
        .handler("HandleOnAdClosed", &AdmobBG::HandleOnAdClosed)
        .method("insute", &AdmobBG::insute);
    types.add<AdVideo>("AdVideo").handler("MoviePlay", &AdVideo::MoviePlay);

    types.add<AdStage>("AdStage")
        .field("TopBanner", &AdStage::TopBanner)
        .field("BottomBanner", &AdStage::BottomBanner)
        .field("InterstitialAdvert", &AdStage::InterstitialAdvert)
        .field("VideoAdvert", &AdStage::VideoAdvert)
        .field("VideoCaption", &AdStage::VideoCaption, Needs::Text)
        .handler("CloseInterstitial", &AdStage::CloseInterstitial)
        .handler("CloseVideo", &AdStage::CloseVideo);
}

}  // namespace game
