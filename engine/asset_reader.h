#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The bytes of an asset by name (Platform::readAsset), nullopt when it has none.
using AssetReader = std::function<std::optional<std::string>(const std::string& asset)>;

}  // namespace engine
