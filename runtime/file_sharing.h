// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

// Whether a program holds the file open in a way that keeps it from being replaced, as Excel
// or an editor does on Windows. Systems without such locks always say no.
bool heldOpenByAnotherProgram(const QString& path);

} // namespace vornask
