// SPDX-License-Identifier: MIT
#pragma once

#include "services.h"

#include <QUrl>
#include <QWidget>

namespace vornask {

// The settings window: the version and a link to the download page. It has no owner and
// deletes itself when closed, so it holds nothing of the main window.
class SettingsWindow final : public QWidget {
    Q_OBJECT
public:
    using MessageBoxMaker = decltype(Services::makeMessageBox);

    // Without a download page (an empty one) the link says there is none and opens nothing.
    SettingsWindow(UrlOpener& urls, MessageBoxMaker makeMessageBox, QUrl downloadPage,
          QWidget* parent = nullptr);

private:
    void followLink();

    UrlOpener& urls_;
    MessageBoxMaker makeMessageBox_;
    const QUrl downloadPage_;
};

} // namespace vornask
