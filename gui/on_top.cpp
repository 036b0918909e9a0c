// SPDX-License-Identifier: MIT
#include "on_top.h"

#include <QWidget>

namespace vornask {

void keepOnTop(QWidget& window, bool onTop) {
    if (isKeptOnTop(window) == onTop)
        return;
    // Qt makes the window anew for a change of its flags, and leaves it hidden and inactive.
    const bool shown = window.isVisible();
    const bool active = window.isActiveWindow();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        window.show();
    if (active)
        window.activateWindow();
}

bool isKeptOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace vornask
