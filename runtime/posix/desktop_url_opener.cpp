// SPDX-License-Identifier: MIT
#include "desktop_url_opener.h"

#include <QDesktopServices>

namespace vornask {

// Hands the address to the desktop's handler for it; openUrl's result is not passed on.
void DesktopUrlOpener::showInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace vornask
