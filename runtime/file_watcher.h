// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QString>

#include <functional>

namespace vornask {

// Says when a file may have changed: written, replaced by an editor's save, removed or made
// anew. Several calls may come for one save.
class FileWatcher {
public:
    virtual ~FileWatcher() = default;
    // Watches this file from now on, instead of any watched before.
    virtual void watch(const QString& path) = 0;
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    void changed() const {
        if (changed_)
            changed_();
    }

private:
    std::function<void()> changed_;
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
