// SPDX-License-Identifier: MIT
#pragma once

#include "url_opener.h"

namespace vornask {

class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override;
};

} // namespace vornask
