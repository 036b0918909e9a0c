#include "application.h"

#include "app_icon.h"

#include <QApplication>

namespace vornask {

void setUpApplication() {
    // No display name: Qt would append it to every window caption, and the captions are fixed.
    QApplication::setApplicationName(QStringLiteral("vornask-draw"));
    QApplication::setDesktopFileName(QStringLiteral("vornask-draw"));
    QApplication::setWindowIcon(appIcon());
}

} // namespace vornask
