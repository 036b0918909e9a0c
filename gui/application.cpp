// SPDX-License-Identifier: MIT
#include "application.h"

#include "app_icon.h"
#include "system_fonts.h"

#include <QApplication>
#include <QTranslator>

namespace vornask {

void setUpScaling() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 does this of itself. Qt 5 must be told to scale at all, and to scale by the screen's
    // own factor: rounded to a whole one, 150 % would draw at 200 % or at 100 %, and either
    // cuts texts off in the window's fixed layout.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}

void setUpApplication() {
    startReadingSystemFonts();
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
