// SPDX-License-Identifier: MIT
#include "desktop_url_opener.h"

#include <QApplication>
#include <QWidget>

#include <qt_windows.h>
#include <shellapi.h>

namespace vornask {

void DesktopUrlOpener::showInBrowser(const QUrl& url) {
    // Straight to the shell, which starts the default browser, on behalf of the window
    // clicked in (what the shell may show belongs to it). The address, fully encoded, is
    // ASCII, which is the same in every ANSI code page.
    const QByteArray address = url.toString(QUrl::FullyEncoded).toLatin1();
    const QWidget* window = QApplication::activeWindow();
    const HWND owner = window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
    ShellExecuteA(owner, "open", address.constData(), "", "", SW_SHOWNORMAL);
}

} // namespace vornask
