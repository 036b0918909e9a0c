#pragma once

namespace vornask {

// Settings the windows need from Qt that must be made before the QApplication exists.
void prepareProcess();

} // namespace vornask
