// SPDX-License-Identifier: MIT
#pragma once

namespace vornask {

// The program's name, desktop entry and icon and Qt's own texts in Chinese, set once the
// QApplication exists.
void setUpApplication();

} // namespace vornask
