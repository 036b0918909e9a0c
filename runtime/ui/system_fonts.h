// SPDX-License-Identifier: MIT
#pragma once

namespace vornask {

// Qt reads the system's fonts when a text is first measured. Called as the program starts, this
// lets that reading begin where it makes the first window come sooner; the windows need not
// wait for it or know of it.
void startReadingSystemFonts();

} // namespace vornask
