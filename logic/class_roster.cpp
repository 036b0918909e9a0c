// SPDX-License-Identifier: MIT
#include "class_roster.h"

#include "placed_file.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vornask {

namespace {

// The box of a refusal fits a small screen, 1024 x 768 at 150 %, above its task bar: it lays
// the text out in rows of some RowWidth half-width characters (a Chinese one takes two), and
// has room for MessageRows of them.
constexpr int RowWidth = 40;
constexpr int MessageRows = 20;
// The runs of lines named for one reason; the others are counted.
constexpr int ShownRuns = 3;

int rowsOf(QStringView line) {
    int width = 0;
    for (const QChar c : line) {
        if (!c.isLowSurrogate())
            width += c.unicode() < 0x1100 ? 1 : 2;
    }
    return std::max(1, (width + RowWidth - 1) / RowWidth);
}

int rowsOf(const QStringList& lines) {
    int rows = 0;
    for (const QString& line : lines)
        rows += rowsOf(line);
    return rows;
}

QString faultLine(const RosterFault& fault) {
    const QString lines = faultLinesText(fault, ShownRuns);
    return lines.isEmpty() ? fault.text : lines + QStringLiteral("：") + fault.text;
}

// The file, the reasons it is refused for, as many as fit with the rest (the first always),
// the count of the other faulty lines, and what the program does.
QString refusal(const QString& path, const RosterReading& reading, const QString& outcome) {
    const QStringList before{QStringLiteral("名单文件有误："), shownPath(path), QString()};
    const QStringList after{QString(), outcome};
    const QString further = QStringLiteral("……另有 %1 行有误");
    int room = MessageRows - rowsOf(before) - rowsOf(after) - 1;
    QStringList reasons;
    int unlisted = reading.unlistedFaults;
    for (const RosterFault& fault : reading.faults) {
        const QString line = faultLine(fault);
        if (!reasons.isEmpty() && rowsOf(line) > room) {
            room = 0;
            unlisted += fault.lines;
            continue;
        }
        room -= rowsOf(line);
        reasons.append(line);
    }
    if (unlisted > 0)
        reasons.append(further.arg(unlisted));
    return (before + reasons + after).join(QLatin1Char('\n'));
}

} // namespace

QString rosterRefusalTitle() {
    return QStringLiteral("名单有误");
}

StartingRoster findStartingRoster(const Folders& folders) {
    for (const QString& folder : {folders.programFolder(), folders.documentsFolder()}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(rosterFileName());
        if (!QFileInfo::exists(path))
            continue;
        QByteArray bytes;
        const RosterReading reading = readRosterFile(path, &bytes);
        if (!reading.accepted())
            return {std::nullopt,
                    refusal(path, reading,
                            QStringLiteral("请改正后保存，再打开程序。程序没有从这份名单抽取。"))};
        return {RosterInUse{Roster(reading.entries), path, bytes}, QString()};
    }
    return {RosterInUse{}, QString()};
}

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

void ClassRoster::edit() {
    if ((inUse_.path.isEmpty() || !QFileInfo::exists(inUse_.path)) && !writeClassList())
        return;
    // The editor may tell of its failure after this roster is gone, with the program ending.
    const QString path = inUse_.path;
    editor_.edit(path, [this, alive = std::weak_ptr<int>(alive_), path] {
        if (alive.expired())
            return;
        messages_.show(
            QStringLiteral("无法打开文本编辑器。请自己打开名单文件：\n%1").arg(shownPath(path)),
            texts::notice());
    });
}

bool ClassRoster::writeClassList() {
    // Where the export goes: the program's folder, or the documents folder of an installed
    // program. UTF-8 with a byte-order mark and CR LF, which even Notepad on Windows 7 reads.
    const PlacedFile placed = writeBesideProgram(
        folders_, rosterFileName(), inUse_.roster.entries(), TextEncoding::Utf8WithMark);
    if (!placed.written()) {
        // Both places, when both were tried: the teacher may be able to free either.
        const FileAttempt& beside = placed.beside;
        messages_.show(QStringLiteral("无法写出名单文件“%1”。\n原因：%2")
                               .arg(shownPath(beside.path), failureReason(beside)) +
                           documentsFolderFailure(placed),
                       texts::notice());
        return false;
    }
    const FileAttempt& attempt = placed.last();
    QFile file(attempt.path);
    inUse_.path = attempt.path;
    inUse_.bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    watcher_->watch(inUse_.path);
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
        const QString told = refusal(inUse_.path, reading,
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
