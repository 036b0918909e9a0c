// SPDX-License-Identifier: MIT
#include "full_screen.h"

#include "design.h"
#include "layout.h"
#include "name_label.h"
#include "scaling.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vornask {

namespace {

// Each control of the window with a place in the design, and its object name.
template <typename Each> void forEachControl(QWidget& window, Each each) {
    for (const layout::Place& place : layout::mainWindowPlaces) {
        if (qstrcmp(place.name, form1::Window) == 0)
            continue;
        if (auto* control =
                window.findChild<QWidget*>(QLatin1String(place.name), Qt::FindDirectChildrenOnly))
            each(*control, place.name);
    }
}

QSize designSize() {
    return layout::mainWindow(form1::Window).size();
}

} // namespace

FullScreen::FullScreen(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

void FullScreen::setOn(bool on) {
    if (on == on_)
        return;
    if (on)
        enter();
    else
        leave();
}

void FullScreen::enter() {
    wasMaximised_ = window_.isMaximized();
    normalGeometry_ = wasMaximised_ ? window_.normalGeometry() : window_.geometry();
    on_ = true;
    window_.showFullScreen();
    watchScreen();
    // Without a window manager (a bare X display) the request alone changes nothing.
    fill(window_.screen()->geometry());
    layOut(window_.size());
    emit switched(true);
}

void FullScreen::leave() {
    on_ = false;
    disconnect(screenChanged_);
    disconnect(screenResized_);
    layOut(designSize());
    if (wasMaximised_) {
        window_.showMaximized();
    } else {
        window_.showNormal();
        // Without a window manager nothing puts it back but this.
        window_.setGeometry(normalGeometry_);
    }
    emit switched(false);
}

void FullScreen::watchScreen() {
    // Neither Windows nor X resizes a full-screen window for another screen, or for its screen
    // given another resolution (a projector's).
    disconnect(screenChanged_);
    disconnect(screenResized_);
    QWindow* handle = window_.windowHandle();
    if (!handle)
        return;
    screenChanged_ = connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        watchScreen();
        if (screen)
            fill(screen->geometry());
    });
    if (QScreen* screen = handle->screen())
        screenResized_ = connect(screen, &QScreen::geometryChanged, this, &FullScreen::fill);
}

void FullScreen::fill(const QRect& screen) {
    QWindow* handle = window_.windowHandle();
    if (!handle)
        return;
    // Full screen asked for again: where the system fills the screen itself, it fills it as it
    // is now. Without a window manager (a bare X display) only a new geometry does, asked of the
    // native window: the widget's own setGeometry() would take it out of full screen.
    handle->setWindowStates(handle->windowStates() | Qt::WindowFullScreen);
    if (handle->geometry() != screen)
        handle->setGeometry(screen);
}

void FullScreen::layOut(QSize area) {
    // At the design's own size the factor is 1 and every place its own: the design itself.
    const Scaling scaling(designSize(), area);
    forEachControl(window_, [&scaling](QWidget& control, const char* name) {
        control.setGeometry(scaling.rect(layout::mainWindow(name)));
        control.setFont(design::mainWindowFont(name, scaling.factor()));
        if (auto* label = qobject_cast<NameLabel*>(&control))
            label->setSizeFactor(scaling.factor());
    });
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || !on_)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        layOut(window_.size());
        break;
    case QEvent::WindowStateChange:
        // Taken out of full screen by the system (its window manager): left as by the keys.
        // Minimised, it comes back as it was.
        if (!(window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMinimized)))
            leave();
        break;
    case QEvent::WinIdChange:
        // Made anew (窗口置顶 changes its flags): the new native window's screen.
        watchScreen();
        break;
    default:
        break;
    }
    return false;
}

} // namespace vornask
