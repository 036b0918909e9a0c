// SPDX-License-Identifier: MIT
#include "file_sharing.h"

namespace vornask {

// An open file never keeps a new one from taking its name here.
bool heldOpenByAnotherProgram(const QString& /*path*/) {
    return false;
}

} // namespace vornask
