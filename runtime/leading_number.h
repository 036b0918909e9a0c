// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

namespace vornask {

// Reads the number a text starts with: blanks, tabs and line feeds anywhere are skipped; an
// optional sign, digits, an optional decimal point and fraction and an optional exponent are
// taken; reading stops at the first character that does not fit. A text without a leading
// number reads as 0; a number too large for a double reads as an infinity.
double readLeadingNumber(QStringView text);

} // namespace vornask
