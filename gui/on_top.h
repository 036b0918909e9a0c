// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace vornask {

// Keeps a window above other programs' windows (a whiteboard's slides, a full-screen browser),
// or lets it go back among them. A window shown stays shown, where it was.
void keepOnTop(QWidget& window, bool onTop);

bool isKeptOnTop(const QWidget& window);

} // namespace vornask
