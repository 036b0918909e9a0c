// SPDX-License-Identifier: MIT
#include "settings_window.h"

#include "app_icon.h"
#include "clickable_label.h"
#include "design.h"
#include "download_page.h"
#include "layout.h"
#include "object_names.h"
#include "version.h"

#include <utility>

namespace vornask {

SettingsWindow::SettingsWindow(UrlOpener& urls, MessageBoxMaker makeMessageBox, QUrl downloadPage, QWidget* parent)
    : QWidget(parent), urls_(urls), makeMessageBox_(std::move(makeMessageBox)),
      downloadPage_(std::move(downloadPage)) {
    setObjectName(QLatin1String(form2::Window));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("设置"));
    setWindowIcon(appIcon());
    resize(layout::settingsWindow(form2::Window).size());
    design::paintWhite(this);

    // Every label of the window is in 宋体 at 10.5 points.
    const QFont song = design::font(design::Face::Song, 10.5);
    design::makeLabel<QLabel>(this, form2::VersionCaption, QStringLiteral("软件版本："),
                              layout::settingsWindow(form2::VersionCaption), song);
    design::makeLabel<QLabel>(this, form2::VersionText, versionText(),
                              layout::settingsWindow(form2::VersionText), song);
    design::makeLabel<QLabel>(this, form2::DownloadCaption, QStringLiteral("新版下载："),
                              layout::settingsWindow(form2::DownloadCaption), song);
    // Underlined like a link, but in the ordinary colour and with the ordinary pointer.
    auto* link =
        design::makeLabel<ClickableLabel>(this, form2::DownloadLink, QStringLiteral("点击下载"),
                                          layout::settingsWindow(form2::DownloadLink), song);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    // Taller than its caption "新版下载：": from the top, its text stays on the caption's line
    // and the underline has room.
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(link, &ClickableLabel::clicked, this, &SettingsWindow::followLink);
}

void SettingsWindow::followLink() {
    openDownloadPage(downloadPage_, urls_, *makeMessageBox_(*this));
}

} // namespace vornask
