#pragma once

namespace vornask {

// The program's name, desktop entry and icon, set once the QApplication exists.
void setUpApplication();

} // namespace vornask
