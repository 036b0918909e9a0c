// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace vornask {

// The main window filling the screen it is on, its whole content grown with it: each control
// at its design place and size, and in its design font, times the factor of Scaling, laid out
// again whenever the window's size, its screen or that screen's size changes. Leaving puts
// back the design's places and fonts themselves, and the window where and as large as it was.
// Only this mode lays the controls out: a window maximised by its frame keeps them where they
// are.
class FullScreen final : public QObject {
    Q_OBJECT
public:
    explicit FullScreen(QWidget& window);

    bool isOn() const { return on_; }
    void setOn(bool on);

signals:
    void switched(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();
    void watchScreen();
    void fill(const QRect& screen);
    // Each control at its place and in its font for the window's content grown to `area`.
    void layOut(QSize area);

    QWidget& window_;
    bool on_ = false;
    QRect normalGeometry_;
    bool wasMaximised_ = false;
    QMetaObject::Connection screenChanged_;
    QMetaObject::Connection screenResized_;
};

} // namespace vornask
