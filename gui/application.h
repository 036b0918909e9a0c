// SPDX-License-Identifier: MIT
#pragma once

namespace vornask {

// How the windows follow the screen's scale (100 %, 150 %, 200 %): made before the application
// object, for the program and the tests alike.
void setUpScaling();

// The program's name, desktop entry and icon and Qt's own texts in Chinese, set once the
// QApplication exists; the system's fonts begin to be read in the background.
void setUpApplication();

} // namespace vornask
