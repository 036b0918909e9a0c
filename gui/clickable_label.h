// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace vornask {

// A label that reports a click: the left button pressed and released over it. The second click
// of a double click is a double click, not one more click, as with the labels of Windows forms.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    bool doubleClicked_ = false;
};

} // namespace vornask
