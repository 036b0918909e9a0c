// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace vornask {

// Says when a file may have changed: written, replaced by an editor's save, removed or made
// anew, to each of its listeners. Several may come for one save.
class FileWatcher : public QObject {
    Q_OBJECT
public:
    // Watches this file from now on, instead of any watched before.
    virtual void watch(const QString& path) = 0;

signals:
    void changed();
};

class SystemFileWatcher final : public FileWatcher {
public:
    SystemFileWatcher();
    void watch(const QString& path) override;

private:
    void seen();

    QFileSystemWatcher watcher_;
    QString path_;
};

} // namespace vornask
