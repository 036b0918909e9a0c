// SPDX-License-Identifier: MIT
#include "on_top.h"

#include <QWidget>

namespace vornask {

void keepOnTop(QWidget& window, bool onTop) {
    if (isKeptOnTop(window) == onTop)
        return;
    // Qt makes the window anew for a change of its flags, and leaves it hidden.
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        window.show();
        window.activateWindow();
    }
}

bool isKeptOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace vornask
