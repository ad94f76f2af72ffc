#pragma once
// The top and the bottom banner. Each class keeps the banner it created last in
// a handle of the run that outlives scenes; a later scene's placement moves the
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

    // The run's handle for this edge: the banner created last, or none yet.
    static std::shared_ptr<engine::BannerView>& bannerView(engine::Engine& run);

    void start() override;

protected:
    void showBanner() {
        if (auto& banner = bannerView(engine())) banner->show();
    }
    void hideAndDestroyBanner() {
        auto& banner = bannerView(engine());
        if (!banner) return;
        banner->hide();
        banner->destroy();  // the handle keeps pointing at it
    }
    void destroyBanner() {
        if (auto& banner = bannerView(engine())) banner->destroy();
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
