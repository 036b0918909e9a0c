// SPDX-License-Identifier: MIT
#include "new_class.h"

#include "class_catalog.h"
#include "class_list_file.h"
#include "placed_file.h"
#include "roster_file.h"
#include "texts.h"

#include <QDir>

#include <optional>

namespace vornask {

// Takes a new class from a typed name to a list that reads. start() asks for the name, has make()
// write the file, then sets waitingFor_, watches the path and opens the editor. A change reported
// while waitingFor_ is set restarts settle_, whose tick runs reread(), and that emits saved() once
// the list is accepted.
NewClass::NewClass(const Folders& folders, TextEditor& editor, MessageBox& messages,
                   std::unique_ptr<FileWatcher> watcher, std::unique_ptr<Timer> settle)
    : folders_(folders), editor_(editor), messages_(messages), watcher_(std::move(watcher)),
      settle_(std::move(settle)) {
    settle_->setInterval(SettleMilliseconds);
    connect(settle_.get(), &Timer::ticked, this, &NewClass::reread);
    connect(watcher_.get(), &FileWatcher::changed, this, [this] {
        if (waitingFor_.isEmpty())
            return;
        // Off and on again, so that the wait counts from the latest change: changes 100 ms apart
        // give one reading, 300 ms after the last.
        settle_->setEnabled(false);
        settle_->setEnabled(true);
    });
}

void NewClass::start(const QString& folder) {
    const QList<ClassFile> existing = folder.isEmpty() ? QList<ClassFile>() : listClasses(folder);
    QString name;
    for (;;) {
        const std::optional<QString> typed =
            messages_.askLine(QStringLiteral("班级名称："), QStringLiteral("新建班级"));
        if (!typed)
            return;
        const QString problem = newClassNameProblem(*typed, existing);
        if (problem.isEmpty()) {
            name = typed->trimmed();
            break;
        }
        messages_.show(problem, texts::notice());
    }
    const QString path = make(folder, name);
    if (path.isEmpty())
        return;
    // Set before the watch begins, since the changed handler drops what comes while this is empty.
    waitingFor_ = path;
    watcher_->watch(path);
    openClassList(editor_, path, messages_, alive_);
}

QString NewClass::make(const QString& folder, const QString& name) {
    const QString fileName = classListFileName(name);
    // With no lines, only the byte-order mark: Notepad then saves it as UTF-8.
    return writeClassListFile(folders_,
                              folder.isEmpty() ? QString() : QDir(folder).filePath(fileName),
                              fileName, {}, messages_, QStringLiteral("无法新建名单文件“%1”。"));
}

void NewClass::reread() {
    settle_->setEnabled(false);
    // A list still without names is refused by the reading, so waitingFor_ stays and the next
    // change tries again.
    if (waitingFor_.isEmpty() || !readRosterFile(waitingFor_).accepted())
        return;
    // Emptied before the signal goes out, so a listener may call start() again without losing the
    // new path.
    emit saved(std::exchange(waitingFor_, QString()));
}

} // namespace vornask
