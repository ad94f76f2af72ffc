#include "platform/headless/headless_platform.h"

#include <cstdio>

#include "platform/disk/disk_assets.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(std::move(options)) {}
HeadlessPlatform::~HeadlessPlatform() = default;

std::optional<std::string> HeadlessPlatform::readAsset(const std::string& name) {
    return platform::readAssetFile(options_.assetRoot, name);
}

std::vector<std::string> HeadlessPlatform::listAssets(const std::string& folder) {
    return platform::listAssetFolder(options_.assetRoot, folder);
}

bool HeadlessPlatform::hasPicture(const std::string& name) const {
    return platform::resolvePicture(options_.assetRoot, name).has_value();
}

engine::AdSdk& HeadlessPlatform::ads() {
    if (!ads_) ads_ = makeSimulatedAdSdk(readAsset("config/settings.json"));
    return *ads_;
}

void HeadlessPlatform::logLine(const std::string& line) {
    if (!options_.quietLog) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace platform
