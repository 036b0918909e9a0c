// SPDX-License-Identifier: MIT
#include "class_book.h"

#include "class_catalog.h"
#include "kept_settings.h"
#include "placed_file.h"
#include "roster_refusal.h"
#include "status_text.h"
#include "texts.h"
#include "winners_list.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace vornask {

namespace {

bool sameFile(const QString& one, const QString& other) {
    return !one.isEmpty() && !other.isEmpty() && QFileInfo(one) == QFileInfo(other);
}

QString unwritableRecord(const QString& className, const FileAttempt& attempt) {
    return QStringLiteral("无法保存“%1”的抽取记录：\n%2\n原因：%3\n窗口中的中奖名单没有变，"
                          "但在这个问题解决之前，退出程序后这一轮不会保留。")
        .arg(className, shownPath(attempt.path), failureReason(attempt));
}

// When `listed` is the class read from `path` (its list, or since that was read, one of its
// other files), the class's files that are not read.
std::optional<QStringList> unreadFilesOf(const ClassFile& listed, const QString& path) {
    QStringList files = listed.others;
    files.prepend(listed.path);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (sameFile(files[i], path)) {
            files.removeAt(i);
            return files;
        }
    }
    return std::nullopt;
}

// Said once a run for each class with more than one file, as it comes into use: which one is
// read, which not, and how to have another read.
QString unusedFilesNote(const QString& className, const QString& inUse, const QStringList& others,
                        const QString& folder) {
    const auto fileName = [](const QString& path) {
        return QStringLiteral("“%1”").arg(QFileInfo(path).fileName());
    };
    QStringList unused;
    for (const QString& other : others)
        unused.append(fileName(other));
    const QString files = others.size() == 1 ? QStringLiteral("两份")
                                             : QStringLiteral(" %1 份").arg(others.size() + 1);
    const QString toUse = others.size() == 1 ? QStringLiteral("要用%1").arg(unused[0])
                                             : QStringLiteral("要用别的一份");
    return QStringLiteral("“%1”有%2名单文件（在文件夹“%3”里）。程序用的是%4，没有用%5。"
                          "%6，请把%4删掉或改名，再在“班级”中选择“%1”。")
        .arg(className, files, shownPath(folder), fileName(inUse), unused.join(u'、'), toUse);
}

} // namespace

ClassBook::ClassBook(ClassRoster& roster, ListControl& list, RandomSource& random,
                     MessageBox& messages, const Clock& clock, const QString& startNotice)
    : roster_(roster), messages_(messages), clock_(clock),
      recorded_(list, [this] { listChanged(); }), draw_(random, roster, recorded_) {
    // After the draw, which must count the class again first.
    connect(&roster_, &ClassRoster::replaced, this, [this] {
        if (quiet_)
            return;
        // 编辑名单 may have written a gone list again beside others.
        lookForUnusedFiles();
        emit changed();
    });
    QStringList notices;
    if (!startNotice.isEmpty())
        notices.append(startNotice);
    comeIn(notices);
    if (!notices.isEmpty())
        messages_.showLatest(notices.join(QStringLiteral("\n\n")),
                             startNotice.isEmpty() ? texts::notice() : rosterRefusalTitle());
}

QString ClassBook::folder() const {
    return roster_.path().isEmpty() ? QString() : QFileInfo(roster_.path()).absolutePath();
}

QString ClassBook::exportFileName() const {
    // The class built in exports where the default class does, as before there were classes.
    const QString name = className();
    return classExportFileName(name == builtInClassName() ? defaultClassName() : name);
}

QString ClassBook::recordPath() const {
    return QDir(folder()).filePath(classRecordFileName(className()));
}

QList<ClassBook::Choice> ClassBook::choices() {
    QList<Choice> found;
    bool inUseListed = false;
    const QString inUse = roster_.path();
    if (!inUse.isEmpty()) {
        // The class in use was read already: its list is not taken apart again to be marked.
        readings_.keep(roster_.inUse());
        QStringList unused;
        for (const ClassFile& listed : listClasses(folder())) {
            const std::optional<QStringList> unread = unreadFilesOf(listed, inUse);
            const bool isInUse = unread.has_value();
            inUseListed = inUseListed || isInUse;
            if (isInUse) {
                // A file put before it since is read from the next start on.
                unused = *unread;
                found.append({listed.name, inUse, true});
                continue;
            }
            const QString text = readings_.isRefused(listed.path)
                                     ? QStringLiteral("%1（名单有误）").arg(listed.name)
                                     : listed.name;
            found.append({text, listed.path, false});
        }
        // The folder was listed anyway: the status line follows a file removed or added since.
        if (setUnusedFiles(unused))
            emit changed();
    }
    // The class in use stays so when its list goes, and says so.
    if (inUse.isEmpty())
        found.append({builtInClassName(), QString(), true});
    else if (!inUseListed)
        found.append({QStringLiteral("%1（文件已不在）").arg(className()), inUse, true});
    return found;
}

bool ClassBook::isInUse(const QString& path) const {
    return path.isEmpty() ? roster_.path().isEmpty() : sameFile(path, roster_.path());
}

void ClassBook::choose(const QString& path) {
    if (path.isEmpty() || sameFile(path, roster_.path()))
        return;
    ClassReadings::Reading reading = readings_.read(path);
    if (!reading.roster) {
        const QString outcome = QStringLiteral("程序仍从“%1”抽取（共 %2 人）。"
                                               "改正后保存，再在“班级”中选择它。")
                                    .arg(className())
                                    .arg(roster_.roster().size());
        messages_.showLatest(rosterRefusal(path, reading.refusal, outcome), rosterRefusalTitle());
        return;
    }
    leave();
    quiet_ = true;
    roster_.switchTo(std::move(*reading.roster));
    quiet_ = false;
    QStringList notices;
    comeIn(notices);
    if (!notices.isEmpty())
        messages_.showLatest(notices.join(QStringLiteral("\n\n")), texts::notice());
    remember();
    emit changed();
}

void ClassBook::useNewClass(const QString& path) {
    choose(path);
    if (sameFile(path, roster_.path()))
        messages_.showLatest(QStringLiteral("已切换到 %1（共 %2 人）")
                                 .arg(className())
                                 .arg(roster_.roster().size()),
                             texts::notice());
}

void ClassBook::leave() {
    current_.record.winners = recorded_.items();
    readings_.keep(roster_.inUse());
    others_.insert(roster_.path(), std::exchange(current_, {}));
    rollDrew_ = false;
}

void ClassBook::comeIn(QStringList& notices) {
    bool damaged = false;
    const auto known = others_.constFind(roster_.path());
    if (known != others_.constEnd()) {
        current_ = others_.take(roster_.path());
    } else if (!roster_.path().isEmpty()) {
        const RecordReading reading = readClassRecord(recordPath());
        current_.record = reading.record;
        if (!current_.record.withoutRepeats)
            current_.record.winners.clear();
        spellAsClass(current_.record, roster_.roster().entries());
        damaged = reading.damaged;
        if (damaged)
            notices.append(damagedRecordText(className(), reading));
    }
    lookForUnusedFiles();
    if (!unusedFiles_.isEmpty() && !toldOfUnused_.contains(roster_.path())) {
        toldOfUnused_.insert(roster_.path());
        notices.append(unusedFilesNote(className(), roster_.path(), unusedFiles_, folder()));
    }
    forgetAbsentOfAnotherDay();
    ClassRecord& record = current_.record;
    draw_.setWithoutRepeats(record.withoutRepeats);
    draw_.setAbsent(record.absent);
    quiet_ = true;
    draw_.winners().replaceAll(record.winners);
    quiet_ = false;
    record.winners.clear();
    // What could be read of a damaged record is whole on the disk again.
    if (damaged)
        notices.append(keepTelling());
    notices.removeAll(QString());
}

void ClassBook::keep() {
    const QString failure = keepTelling();
    if (!failure.isEmpty())
        messages_.showLatest(failure, texts::notice());
}

QString ClassBook::keepTelling() {
    // The class built in has no folder to keep anything in.
    if (roster_.path().isEmpty())
        return QString();
    ClassRecord record = current_.record;
    if (record.withoutRepeats)
        record.winners = recorded_.items();
    const FileAttempt attempt = writeClassRecord(recordPath(), record);
    if (attempt.written() || current_.failureTold)
        return QString();
    current_.failureTold = true;
    return unwritableRecord(className(), attempt);
}

void ClassBook::remember() const {
    // A setting that cannot be written costs only the class to start with next time.
    KeptSettings settings = KeptSettings::read(folder());
    settings.setValue(KeptSettings::classInUse(), className());
    settings.write(folder());
}

void ClassBook::listChanged() {
    if (quiet_)
        return;
    if (withoutRepeats())
        keep();
    emit changed();
}

void ClassBook::setWithoutRepeats(bool on) {
    current_.record.withoutRepeats = on;
    draw_.setWithoutRepeats(on);
    keep();
    emit changed();
}

void ClassBook::clearList() {
    if (withoutRepeats() && !messages_.ask(QStringLiteral("清除中奖名单，全班重新参加抽取？"),
                                           QStringLiteral("清除列表")))
        return;
    vornask::clearList(draw_.winners());
}

bool ClassBook::forgetAbsentOfAnotherDay() {
    ClassRecord& record = current_.record;
    if (record.absentDate == clock_.today())
        return false;
    const bool hadAbsent = !record.absent.isEmpty();
    record.absentDate = QDate();
    record.absent.clear();
    return hadAbsent;
}

std::optional<QString> ClassBook::drawEntry() {
    // A program left open overnight: the absent of yesterday are present again.
    if (forgetAbsentOfAnotherDay()) {
        draw_.setAbsent({});
        keep();
        emit changed();
    }
    return draw_.draw();
}

QList<bool> ClassBook::absentFlags() const {
    return draw_.absentFlags();
}

void ClassBook::setAbsent(const QStringList& entries, const QList<bool>& absent) {
    QStringList names;
    for (qsizetype i = 0; i < entries.size() && i < absent.size(); ++i)
        if (absent[i])
            names.append(entries[i]);
    ClassRecord& record = current_.record;
    record.absent = names;
    record.absentDate = names.isEmpty() ? QDate() : clock_.today();
    draw_.setAbsent(names);
    keep();
    emit changed();
}

bool ClassBook::setUnusedFiles(const QStringList& files) {
    if (files == unusedFiles_)
        return false;
    unusedFiles_ = files;
    return true;
}

void ClassBook::lookForUnusedFiles() {
    QStringList unused;
    if (!roster_.path().isEmpty()) {
        for (const ClassFile& listed : listClasses(folder())) {
            if (std::optional<QStringList> unread = unreadFilesOf(listed, roster_.path())) {
                unused = std::move(*unread);
                break;
            }
        }
    }
    setUnusedFiles(unused);
}

QString ClassBook::statusText() {
    return vornask::statusText(
        className(), roster_.roster().size(), draw_.absentCount(),
        withoutRepeats() ? std::optional<int>(draw_.undrawnCount()) : std::nullopt,
        unusedFiles_.isEmpty() ? QString() : QFileInfo(roster_.path()).fileName());
}

} // namespace vornask
