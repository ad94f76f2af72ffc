#include "platform/headless/headless_platform.h"

#include <cstdio>

namespace platform {

void HeadlessPlatform::logLine(const std::string& line) {
    if (!quietLog_) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace platform
