// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

inline constexpr int RosterSize = 43;

// The entry at a position from 1 to RosterSize.
QString rosterEntry(int position);

bool isRosterEntry(const QString& text);

} // namespace vornask
