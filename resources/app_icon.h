// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace vornask {

// The application icon with every embedded raster size, so each window frame,
// task bar and dock picks a sharp one instead of scaling a single picture. Needs the
// application object; the pictures are read on the first call only.
QIcon appIcon();

} // namespace vornask
