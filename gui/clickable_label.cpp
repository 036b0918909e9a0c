// SPDX-License-Identifier: MIT
#include "clickable_label.h"

#include "event_position.h"

namespace vornask {

// Turns a left press and release inside the label into clicked(); a double click emits once, at
// its first release.
void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && pressed_ && !doubleClicked_ &&
                       rect().contains(eventPosition(*event));
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        doubleClicked_ = false;
    }
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        doubleClicked_ = true;
    // The base handler calls mousePressEvent(), which sets pressed_ again, so doubleClicked_ alone
    // keeps the second release from counting.
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace vornask
