#pragma once
// The top and the bottom banner. Each class keeps the banner it created last in
// a static handle that outlives scenes; a later scene's placement moves the
// handle to its own banner and leaves the earlier one as it was.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ad_sdk.h"

namespace game {

template <engine::BannerPosition Edge>
class BannerPlacement : public engine::Component {
public:
    std::string Android_Banner;  // the banner's ad unit
    std::string ios_Banner;      // kept for the iOS build's scene data; not read
    static inline std::shared_ptr<engine::BannerView> bannerView;

    void start() override;

protected:
    static void showBanner() {
        if (bannerView) bannerView->show();
    }
    static void hideAndDestroyBanner() {
        if (!bannerView) return;
        bannerView->hide();
        bannerView->destroy();  // the handle keeps pointing at it
    }
    static void destroyBanner() {
        if (bannerView) bannerView->destroy();
    }
};

class AdmobHeader : public BannerPlacement<engine::BannerPosition::Top> {
public:
    void HeaderShow() { showBanner(); }
    void HeaderHide() { hideAndDestroyBanner(); }
    void HeaderDestroy() { destroyBanner(); }
};

class AdmobFooter : public BannerPlacement<engine::BannerPosition::Bottom> {
public:
    void FooterShow() { showBanner(); }
    void FooterHide() { hideAndDestroyBanner(); }
    void FooterDestroy() { destroyBanner(); }
};

}  // namespace game
