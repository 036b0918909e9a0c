// SPDX-License-Identifier: MIT
// What the build says of the program, for the tests to expect: a new version changes the
// project's version alone, not the tests.
#pragma once

#include <QString>

namespace vornask::test {

// Both handed in by CMake.
inline QString builtVersion() {
    return QStringLiteral(VORNASK_BUILT_VERSION);
}

// The main window's caption for that version.
inline QString builtCaption() {
    return QStringLiteral(VORNASK_BUILT_CAPTION);
}

} // namespace vornask::test
