// SPDX-License-Identifier: MIT
#include "session_bus.h"

namespace vornask {

void goWithoutAbsentSessionBus() {
    // Windows programs reach screen readers without D-Bus.
}

} // namespace vornask
