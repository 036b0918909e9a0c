// SPDX-License-Identifier: MIT
#include "download_page.h"

#include "texts.h"

namespace vornask {

// Sends an empty address to the message box and any other to the opener, never using both.
void openDownloadPage(const QUrl& page, UrlOpener& urls, MessageBox& messages) {
    if (page.isEmpty())
        messages.show(
            QStringLiteral("这个版本没有设置下载地址，请向提供本程序的老师或学校索取新版。"),
            texts::notice());
    else
        urls.open(page);
}

} // namespace vornask
