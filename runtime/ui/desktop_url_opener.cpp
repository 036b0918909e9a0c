// SPDX-License-Identifier: MIT
#include "desktop_url_opener.h"

namespace vornask {

void DesktopUrlOpener::open(const QUrl& url) {
    // Only web addresses go to the shell; anything else would launch a local handler.
    if (url.scheme() != QLatin1String("https"))
        return;
    showInBrowser(url);
}

} // namespace vornask
