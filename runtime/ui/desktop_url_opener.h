// SPDX-License-Identifier: MIT
#pragma once

#include "url_opener.h"

namespace vornask {

class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override;

private:
    // Hands a web address to the system's browser, in the way of each platform.
    static void showInBrowser(const QUrl& url);
};

} // namespace vornask
