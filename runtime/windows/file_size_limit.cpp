// SPDX-License-Identifier: MIT
#include "file_size_limit.h"

namespace vornask {

// Windows has no signal for it: a write past a limit only fails.
void keepRunningPastFileSizeLimit() {}

} // namespace vornask
