// SPDX-License-Identifier: MIT
#pragma once

#include "file_watcher.h"
#include "folders.h"
#include "message_box.h"
#include "text_editor.h"
#include "timer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace vornask {

// 新建班级…: asks for the class's name until it can be one (or 取消), makes its class list
// holding only a UTF-8 byte-order mark (so that Notepad saves it as UTF-8), opens it in the
// system's editor and watches it until it is saved with names.
class NewClass final : public QObject {
    Q_OBJECT
public:
    // How long a save is left to settle before it is read, as for the class in use.
    static constexpr int SettleMilliseconds = 300;

    NewClass(const Folders& folders, TextEditor& editor, MessageBox& messages,
             std::unique_ptr<FileWatcher> watcher, std::unique_ptr<Timer> settle);

    // The list goes in `folder`, the folder of the classes; with none, where 编辑名单 writes.
    void start(const QString& folder);

signals:
    // The new class list has been saved with names that read.
    void saved(const QString& path);

private:
    QString make(const QString& folder, const QString& name);
    void reread();

    const Folders& folders_;
    TextEditor& editor_;
    MessageBox& messages_;
    std::unique_ptr<FileWatcher> watcher_;
    std::unique_ptr<Timer> settle_;
    QString waitingFor_; // the list made, until it has names
    std::shared_ptr<int> alive_ = std::make_shared<int>(); // for the editor's late word
};

} // namespace vornask
