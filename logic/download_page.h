// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"
#include "url_opener.h"

#include <QUrl>

namespace vornask {

// 点击下载: opens the page offering newer versions in the browser. A build given no page (an
// empty address) says so, rather than open somebody else's.
void openDownloadPage(const QUrl& page, UrlOpener& urls, MessageBox& messages);

} // namespace vornask
