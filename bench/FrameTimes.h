#pragma once
// Per-frame CPU time of this thread (other work on a shared machine does not
// count) and order statistics over a run of frames.

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Bench {

inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The q-quantile (0..1) of `frames`, nearest rank; 0 for none.
inline double Quantile(std::vector<double> frames, double q) {
    if (frames.empty()) return 0;
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1) + 0.5);
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(rank),
                     frames.end());
    return frames[rank];
}

}  // namespace Bench
