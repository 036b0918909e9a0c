// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

namespace vornask {

// Opens an address with the user's default browser. Whether it opened is not reported.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

} // namespace vornask
