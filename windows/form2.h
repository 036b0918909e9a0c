// SPDX-License-Identifier: MIT
#pragma once

#include "url_opener.h"

#include <QWidget>

namespace vornask {

// The settings window: the version and a link to the download page. It has no owner and
// deletes itself when closed, so it holds nothing of the main window.
class Form2 final : public QWidget {
    Q_OBJECT
public:
    explicit Form2(UrlOpener& urls, QWidget* parent = nullptr);

private:
    UrlOpener& urls_;
};

} // namespace vornask
