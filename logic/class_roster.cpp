// SPDX-License-Identifier: MIT
#include "class_roster.h"

#include "class_catalog.h"
#include "class_list_file.h"
#include "placed_file.h"
#include "roster_refusal.h"
#include "texts.h"
#include "xlsx_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vornask {

ClassRoster::ClassRoster(RosterInUse start, const Folders& folders, TextEditor& editor,
                         std::unique_ptr<FileWatcher> watcher, std::unique_ptr<Timer> settle,
                         MessageBox& messages)
    : inUse_(std::move(start)), folders_(folders), editor_(editor), watcher_(std::move(watcher)),
      settle_(std::move(settle)), messages_(messages) {
    settle_->setInterval(SettleMilliseconds);
    connect(settle_.get(), &Timer::ticked, this, &ClassRoster::reread);
    // Each change starts the wait again, so the file is read once its save is over.
    connect(watcher_.get(), &FileWatcher::changed, this, [this] {
        settle_->setEnabled(false);
        settle_->setEnabled(true);
    });
    if (!inUse_.path.isEmpty())
        watcher_->watch(inUse_.path);
}

QString ClassRoster::className() const {
    if (inUse_.path.isEmpty())
        return builtInClassName();
    return classNameOfFile(QFileInfo(inUse_.path).fileName()).value_or(defaultClassName());
}

void ClassRoster::switchTo(RosterInUse other) {
    settle_->setEnabled(false);
    inUse_ = std::move(other);
    told_ = {};
    if (!inUse_.path.isEmpty())
        watcher_->watch(inUse_.path);
    emit replaced();
}

void ClassRoster::edit() {
    // Excel's old format is only ever to be saved anew from Excel, never opened to be saved in
    // it again, nor written over.
    if (!inUse_.path.isEmpty() && listFormatOf(inUse_.path) == ListFormat::OldSheet) {
        messages_.show(oldSheetFault() + u'\n' + shownPath(inUse_.path), texts::notice());
        return;
    }
    if ((inUse_.path.isEmpty() || !QFileInfo::exists(inUse_.path)) && !writeClassList())
        return;
    openClassList(editor_, inUse_.path, messages_, alive_);
}

bool ClassRoster::writeClassList() {
    // A class whose list has gone is written again where it was, else where the export goes. A
    // sheet's is written as text beside it, never as text in a file named as a sheet; a text
    // list of the class there already is not written over but read, and is the list from now on.
    QString path = inUse_.path;
    if (!path.isEmpty() && listFormatOf(path) != ListFormat::Text) {
        path = QFileInfo(path).dir().filePath(classListFileName(className()));
        if (QFileInfo::exists(path)) {
            inUse_.path = path;
            inUse_.bytes.clear();
            watcher_->watch(path);
            emit replaced();
            reread();
            return true;
        }
    }
    const QString written =
        writeClassListFile(folders_, path, rosterFileName(), inUse_.roster.entries(), messages_,
                           QStringLiteral("无法写出名单文件“%1”。"));
    if (written.isEmpty())
        return false;
    QFile file(written);
    inUse_.path = written;
    inUse_.bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    watcher_->watch(inUse_.path);
    // The class has a list, and a name, of its own now.
    emit replaced();
    return true;
}

void ClassRoster::reread() {
    settle_->setEnabled(false);
    // A list removed keeps the class; one written there again is read then.
    if (!QFileInfo::exists(inUse_.path))
        return;
    QByteArray bytes;
    const RosterReading reading = readRosterFile(inUse_.path, &bytes);
    if (!reading.accepted()) {
        const QString told = rosterRefusal(inUse_.path, reading,
                                           QStringLiteral("程序仍从原来的名单抽取（共 %1 人）。"
                                                          "改正后保存，程序会重新读取。")
                                               .arg(inUse_.roster.size()));
        // The editor's second notice of one save says nothing more. An empty file, a folder
        // and an unreadable one all read as no bytes, so the message counts too.
        if (told_.what == Told::What::Refusal && told_.refusedBytes == bytes &&
            told_.refusal == told)
            return;
        told_ = {Told::What::Refusal, bytes, told};
        messages_.showLatest(told, rosterRefusalTitle());
        return;
    }
    if (bytes == inUse_.bytes) {
        // Saved again as it was: news only when it ends a refusal.
        if (told_.what == Told::What::Refusal)
            tellOfClassInUse(QStringLiteral("名单已恢复：共 %1 人"));
        return;
    }
    inUse_.roster = Roster(reading.entries);
    inUse_.bytes = bytes;
    emit replaced();
    tellOfClassInUse(QStringLiteral("名单已更新：共 %1 人"));
}

void ClassRoster::tellOfClassInUse(const QString& news) {
    told_ = {Told::What::ClassInUse, {}, {}};
    messages_.showLatest(news.arg(inUse_.roster.size()), texts::notice());
}

} // namespace vornask
