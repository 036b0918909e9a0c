// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

// What is given to the speech engine for a drawn entry, so that it is read as a name: blanks
// between two Chinese characters (a two-character name spaced out to the width of three) are
// dropped, a middle dot between the parts of a name becomes a full-width comma, a short pause
// where the engine would otherwise read the dot out by its name, and any other run of blanks
// is one space. Letters, digits and the rest are kept as written. Empty when nothing is left.
QString spokenName(const QString& entry);

} // namespace vornask
