// SPDX-License-Identifier: MIT
#include "file_watcher.h"

#include <QFileInfo>

namespace vornask {

SystemFileWatcher::SystemFileWatcher() {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SystemFileWatcher::seen);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SystemFileWatcher::seen);
}

void SystemFileWatcher::watch(const QString& path) {
    if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty())
        watcher_.removePaths(watched);
    path_ = path;
    // The folder too: an editor that saves by writing a new file and renaming it over the old
    // one ends the watch on the file itself.
    watcher_.addPath(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        watcher_.addPath(path);
}

void SystemFileWatcher::seen() {
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    emit changed();
}

} // namespace vornask
