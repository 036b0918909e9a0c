// SPDX-License-Identifier: MIT
#pragma once

#include "file_watcher.h"
#include "folders.h"
#include "message_box.h"
#include "roster.h"
#include "roster_file.h"
#include "text_editor.h"
#include "timer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace vornask {

// A class and the class list it was read from.
struct RosterInUse {
    Roster roster = Roster::builtIn();
    QString path;     // empty: the class built into the program
    QByteArray bytes; // the file as it was read
};

// The class being drawn from. 编辑名单 opens its class list in the system's editor, writing
// the class out first if there is no list yet; each save is read again, and a good list is the
// class from the next draw on. What a reading says goes into one box, which never keeps the
// program waiting: saves that come faster than the teacher dismisses it leave one box, saying
// what is true of the last.
class ClassRoster final : public QObject {
    Q_OBJECT
public:
    // How long a file is left to settle after a change before it is read: an editor's save
    // may come as several writes.
    static constexpr int SettleMilliseconds = 300;

    ClassRoster(RosterInUse start, const Folders& folders, TextEditor& editor,
                std::unique_ptr<FileWatcher> watcher, std::unique_ptr<Timer> settle,
                MessageBox& messages);

    const Roster& roster() const { return inUse_.roster; }
    const QString& path() const { return inUse_.path; }
    const RosterInUse& inUse() const { return inUse_; }
    // builtInClassName() for the class built in, else the class of its list's file name.
    QString className() const;

    void edit();
    // Another class, read already, is the class from the next draw on; its list is watched
    // from now on.
    void switchTo(RosterInUse other);

signals:
    // A saved class list, or another class, has become the class; said before the teacher is
    // told.
    void replaced();

private:
    bool writeClassList();
    void reread();
    void tellOfClassInUse(const QString& news);

    // What the teacher was last told of the class list while the program runs: nothing yet,
    // that the list was refused (as it read then, and the message), or the class in use.
    struct Told {
        enum class What { Nothing, Refusal, ClassInUse } what = What::Nothing;
        QByteArray refusedBytes;
        QString refusal;
    };

    RosterInUse inUse_;
    const Folders& folders_;
    TextEditor& editor_;
    std::unique_ptr<FileWatcher> watcher_;
    std::unique_ptr<Timer> settle_;
    MessageBox& messages_;
    Told told_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(); // for the editor's late word
};

} // namespace vornask
