// SPDX-License-Identifier: MIT
// The desktop opens the file with the user's preferred program for plain text.
#include "system_text_editor.h"

#include <QDesktopServices>
#include <QUrl>

namespace vornask {

bool SystemTextEditor::edit(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace vornask
