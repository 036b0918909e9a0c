// SPDX-License-Identifier: MIT
#pragma once

#include "object_names.h"

#include <QRect>

// Where each window's controls are, in twips (gui/design.h), from the top left of the window's
// client area; a window's own row is its client area. The end-to-end tests click by these
// rows: the build reads them from here for the shell (cmake/shell_layout.cmake), one row a
// line.

namespace vornask::layout {

struct Place {
    const char* name; // the object name
    int left, top, width, height;
};

// clang-format off
inline constexpr Place mainWindowPlaces[] = {
    {form1::Window, 0, 0, 9975, 6840},
    {form1::DrawButton, 3720, 5280, 2295, 855},
    {form1::WinnersCaption, 6600, 120, 1935, 615},
    {form1::DrawnName, 1080, 2040, 4815, 2295},
    {form1::WinnersList, 6720, 720, 1695, 5460},
    {form1::ClearListButton, 8640, 1920, 1215, 495},
    {form1::DeleteButton, 8640, 2520, 1215, 495},
    {form1::SettingsButton, 8640, 3720, 1215, 495},
    {form1::AddButton, 8640, 720, 1215, 495},
    {form1::ClearNameButton, 8640, 1320, 1215, 495},
    {form1::QuitButton, 8640, 4320, 1215, 495},
    {form1::RollButton, 840, 5280, 2295, 855},
    {form1::ExportButton, 8640, 3120, 1215, 495},
    {form1::SpeedCaption, 8640, 5040, 495, 255},
    {form1::SpeedBox, 9120, 4980, 735, 315},
    // In the strip below 开始 and 抽签 and left of List1, clear of every control: two lines
    // of small type.
    {form1::StatusLine, 120, 6180, 6480, 630},
};

inline constexpr Place settingsWindowPlaces[] = {
    {form2::Window, 0, 0, 7530, 4725},
    {form2::VersionCaption, 360, 240, 1215, 255},
    {form2::VersionText, 1560, 240, 1215, 255},
    {form2::DownloadCaption, 360, 720, 1095, 255},
    {form2::DownloadLink, 1560, 720, 1095, 375},
};
// clang-format on

// The place of the window or control with object name `name` (a constant of object_names.h) in
// device-independent pixels.
QRect mainWindow(const char* name);
QRect settingsWindow(const char* name);

} // namespace vornask::layout
