// SPDX-License-Identifier: MIT
#include "file_size_limit.h"

#include <csignal>

namespace vornask {

void keepRunningPastFileSizeLimit() {
    // Without SIGXFSZ the write returns EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vornask
