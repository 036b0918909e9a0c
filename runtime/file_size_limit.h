// SPDX-License-Identifier: MIT
#pragma once

namespace vornask {

// A write past the size limit the system sets for one file (ulimit -f) then fails with an error
// the export reports, instead of ending the program, winners list and all.
void keepRunningPastFileSizeLimit();

} // namespace vornask
