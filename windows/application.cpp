// SPDX-License-Identifier: MIT
#include "application.h"

#include "app_icon.h"

#include <QApplication>
#include <QTranslator>

namespace vornask {

void setUpApplication() {
    // No display name: Qt would append it to every window caption, and the captions are fixed.
    QApplication::setApplicationName(QStringLiteral("vornask-draw"));
    QApplication::setDesktopFileName(QStringLiteral("vornask-draw"));
    QApplication::setWindowIcon(appIcon());

    // Qt's own texts (buttons of the message box, the context menu of a text box) in Chinese
    // like the rest, from the copy built into the program. It lives as long as the program.
    static QTranslator* qtTexts = nullptr;
    if (qtTexts)
        return;
    qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QStringLiteral(":/translations/qtbase_zh_CN.qm")))
        QApplication::installTranslator(qtTexts);
}

} // namespace vornask
