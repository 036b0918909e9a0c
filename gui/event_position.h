// SPDX-License-Identifier: MIT
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QtGlobal>

namespace vornask {

// Where a mouse event happened, in the widget's pixels: Qt 6 says it in position(), Qt 5.15
// (the Windows program, for Windows 7) in pos().
inline QPoint eventPosition(const QMouseEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position().toPoint();
#else
    return event.pos();
#endif
}

} // namespace vornask
