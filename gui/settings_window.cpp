// SPDX-License-Identifier: MIT
#include "settings_window.h"

#include "app_icon.h"
#include "clickable_label.h"
#include "design.h"
#include "download_page.h"
#include "object_names.h"
#include "version.h"

#include <utility>

namespace vornask {

SettingsWindow::SettingsWindow(UrlOpener& urls, MessageBoxMaker makeMessageBox, QUrl downloadPage, QWidget* parent)
    : QWidget(parent), urls_(urls), makeMessageBox_(std::move(makeMessageBox)),
      downloadPage_(std::move(downloadPage)) {
    using design::twipsRect;

    setObjectName(QLatin1String(form2::Window));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("设置"));
    setWindowIcon(appIcon());
    resize(design::twipsSize(7530, 4725));
    design::paintWhite(this);

    // Every label of the window is in 宋体 at 10.5 points.
    const QFont song = design::font(design::Face::Song, 10.5);
    design::makeLabel<QLabel>(this, form2::VersionCaption, QStringLiteral("软件版本："),
                              twipsRect(360, 240, 1215, 255), song);
    design::makeLabel<QLabel>(this, form2::VersionText, versionText(),
                              twipsRect(1560, 240, 1215, 255), song);
    design::makeLabel<QLabel>(this, form2::DownloadCaption, QStringLiteral("新版下载："),
                              twipsRect(360, 720, 1095, 255), song);
    // Underlined like a link, but in the ordinary colour and with the ordinary pointer.
    auto* link =
        design::makeLabel<ClickableLabel>(this, form2::DownloadLink, QStringLiteral("点击下载"),
                                          twipsRect(1560, 720, 1095, 375), song);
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
