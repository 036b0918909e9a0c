// SPDX-License-Identifier: MIT
#include "system_fonts.h"

namespace vornask {

void startReadingSystemFonts() {
    // Nothing: the system lists its fonts quickly, and measured under Wine a second thread
    // reading them made the start slower, not faster.
}

} // namespace vornask
