// SPDX-License-Identifier: MIT
#pragma once

namespace vornask {

// Before the application is made: where the desktop has no session bus, the program goes
// without one instead of having one started for it. Elsewhere nothing changes.
void goWithoutAbsentSessionBus();

} // namespace vornask
