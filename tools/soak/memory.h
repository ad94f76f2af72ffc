#pragma once
// How much memory the process holds: resident pages, and the heap blocks the
// program has asked for and not given back (counted by the soak's own
// operator new, so only the soak program has them).
#include <cstddef>
#include <cstdint>

namespace soak {

struct MemoryUse {
    double residentMiB = 0;
    int64_t liveBlocks = 0;  // allocated and not yet freed
    int64_t liveBytes = 0;
    uint64_t allocations = 0;  // every allocation so far
};

MemoryUse memoryNow();

}  // namespace soak
