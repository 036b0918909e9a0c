// SPDX-License-Identifier: MIT
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vornask {

QString SystemFolders::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString SystemFolders::documentsFolder() const {
    // Without a home of its own (HOME unset reads as the root folder, or names a folder that is
    // not there) the user has no documents folder, and none is made up for them.
    const QString home = QDir::homePath();
    if (!QFileInfo(home).isDir() || QDir(home).isRoot())
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace vornask
