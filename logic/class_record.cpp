// SPDX-License-Identifier: MIT
#include "class_record.h"

#include "class_list_name.h"
#include "file_reading.h"
#include "roster.h"
#include "text_decoding.h"
#include "texts.h"
#include "winners_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace vornask {

// The file, UTF-8 with a byte-order mark and CR LF, as Notepad shows it:
//
//   Vornask抽签的记录，程序自动保存，请勿修改
//   不重复抽取=开
//   缺席日期=2026-12-26
//   缺席=张三                       one line for each absent pupil
//   中奖=吴  迪                     one line for each winner, in the list's order
//   共计=中奖 1 人，缺席 1 人
//
// The last line, with the counts, is written last: a file without it, or whose counts do not
// match, was cut short.

namespace {

// Far more than the largest record (32,767 winners and a whole class absent, of the longest
// names) takes, and small enough to be read whole.
constexpr qsizetype MaxRecordBytes = 4 * 1024 * 1024;

QString heading() {
    return QStringLiteral("Vornask抽签的记录，程序自动保存，请勿修改");
}
QString switchKey() {
    return QStringLiteral("不重复抽取");
}
QString dateKey() {
    return QStringLiteral("缺席日期");
}
QString absentKey() {
    return QStringLiteral("缺席");
}
QString winnerKey() {
    return QStringLiteral("中奖");
}
QString countsKey() {
    return QStringLiteral("共计");
}
QString on() {
    return QStringLiteral("开");
}
QString off() {
    return QStringLiteral("关");
}
QString countsText(qsizetype winners, qsizetype absent) {
    return QStringLiteral("中奖 %1 人，缺席 %2 人").arg(winners).arg(absent);
}

// A line holding no control character: no entry, date or switch has one.
bool isPlainText(QStringView text) {
    for (const QChar c : text) {
        if (isAsciiOrCommonHan(c.unicode()))
            continue;
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            return false;
    }
    return true;
}

// "中奖 12 人，缺席 2 人": the counts, when the text is that.
std::optional<std::pair<qsizetype, qsizetype>> countsOf(QStringView value) {
    const QString winners = QStringLiteral("中奖 ");
    const QString absent = QStringLiteral(" 人，缺席 ");
    const QString end = QStringLiteral(" 人");
    const qsizetype middle = value.indexOf(absent);
    if (!value.startsWith(winners) || !value.endsWith(end) || middle < 0)
        return std::nullopt;
    const qsizetype absentFrom = middle + absent.size();
    const QString winnerDigits = value.mid(winners.size(), middle - winners.size()).toString();
    const QString absentDigits =
        value.mid(absentFrom, value.size() - end.size() - absentFrom).toString();
    bool winnersRead = false;
    bool absentRead = false;
    const qsizetype winnerCount = winnerDigits.toLongLong(&winnersRead);
    const qsizetype absentCount = absentDigits.toLongLong(&absentRead);
    // Digits only, as written: no sign, no blanks, no leading zeros of a hand edit.
    if (!winnersRead || !absentRead || winnerCount < 0 || absentCount < 0 ||
        QString::number(winnerCount) != winnerDigits ||
        QString::number(absentCount) != absentDigits)
        return std::nullopt;
    return std::pair{winnerCount, absentCount};
}

// Reads the lines one after another into a record, noting anything that is not as written.
class RecordParser {
public:
    // A line that ended in a line end.
    void line(QStringView text) {
        if (std::exchange(first_, false)) {
            if (text == heading())
                return;
            damaged_ = true;
        }
        if (text.isEmpty())
            return; // an empty line changes nothing
        if (ended_)
            damaged_ = true; // more after the last line: not what was written, yet read
        const qsizetype equals = text.indexOf(u'=');
        if (equals <= 0 || !isPlainText(text)) {
            damaged_ = true;
            return;
        }
        entry(text.left(equals), text.mid(equals + 1));
    }

    // The part after the last line end: only the last line may stand there (a file saved by
    // an editor that ends with no line end); anything else was cut mid-way.
    void lastPart(QStringView text) {
        if (text.isEmpty())
            return;
        if (!first_ && text.startsWith(countsKey() + u'='))
            line(text);
        else
            damaged_ = true;
    }

    // A line, or the last part, that is no text.
    void notText() {
        first_ = false;
        damaged_ = true;
    }

    RecordReading finish() {
        RecordReading reading;
        reading.damaged = damaged_ || !switchRead_ || !ended_ || !countsMatch_;
        // The list is written only while the switch is on: a round whose switch line was
        // lost was kept with the switch on.
        if (!switchRead_ && !record_.winners.isEmpty())
            record_.withoutRepeats = true;
        reading.record = std::move(record_);
        return reading;
    }

private:
    void entry(QStringView key, QStringView value) {
        if (key == winnerKey())
            append(record_.winners, value, MaxWinners);
        else if (key == absentKey())
            append(record_.absent, value, MaxRosterSize);
        else if (key == switchKey())
            readSwitch(value);
        else if (key == dateKey())
            readDate(value.toString());
        else if (key == countsKey())
            readCounts(value);
        // Any other name of one word is from a newer program: what it means is not known
        // here, and it harms nothing of what is.
        else if (key.contains(u' '))
            damaged_ = true;
    }

    void append(QStringList& list, QStringView value, int most) {
        if (value.isEmpty() || list.size() >= most)
            damaged_ = true;
        else
            list.append(value.toString());
    }

    void readSwitch(QStringView value) {
        if (switchRead_ || (value != on() && value != off())) {
            damaged_ = true;
            return;
        }
        switchRead_ = true;
        record_.withoutRepeats = value == on();
    }

    void readDate(const QString& value) {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        // Only the form written: Qt takes others too.
        if (dateRead_ || !date.isValid() || date.toString(Qt::ISODate) != value) {
            damaged_ = true;
            return;
        }
        dateRead_ = true;
        record_.absentDate = date;
    }

    void readCounts(QStringView value) {
        const auto counts = countsOf(value);
        if (ended_ || !counts) {
            damaged_ = true;
            return;
        }
        ended_ = true;
        countsMatch_ =
            counts->first == record_.winners.size() && counts->second == record_.absent.size();
    }

    ClassRecord record_;
    bool first_ = true;
    bool switchRead_ = false;
    bool dateRead_ = false;
    bool ended_ = false;
    bool countsMatch_ = false;
    bool damaged_ = false;
};

// Calls each(from, to, last) for the lines of a text, QString or bytes: a line ends in LF or
// CR LF, which [from, to) leaves out; the last is what follows the last line end.
template <typename Text, typename Each>
void forEachLine(const Text& text, qsizetype from, Each each) {
    using Unit = typename Text::value_type;
    for (;;) {
        const qsizetype end = text.indexOf(Unit(u'\n'), from);
        const qsizetype lineEnd = end < 0 ? text.size() : end;
        const qsizetype textEnd =
            lineEnd > from && text[lineEnd - 1] == Unit(u'\r') ? lineEnd - 1 : lineEnd;
        each(from, textEnd, end < 0);
        if (end < 0)
            return;
        from = end + 1;
    }
}

void take(RecordParser& parser, QStringView line, bool last) {
    if (last)
        parser.lastPart(line);
    else
        parser.line(line);
}

RecordReading parse(const QByteArray& bytes) {
    RecordParser parser;
    const QByteArray mark = QByteArrayLiteral("\xEF\xBB\xBF");
    const qsizetype start = bytes.startsWith(mark) ? mark.size() : 0;
    // Decoded at once, as every whole record is; line by line only when some line is no text.
    if (const std::optional<QString> text = fromUtf8(bytes.mid(start))) {
        const QStringView view(*text);
        forEachLine(*text, 0, [&](qsizetype from, qsizetype to, bool last) {
            take(parser, view.mid(from, to - from), last);
        });
    } else {
        forEachLine(bytes, start, [&](qsizetype from, qsizetype to, bool last) {
            if (const std::optional<QString> line = fromUtf8(bytes.mid(from, to - from)))
                take(parser, *line, last);
            else
                parser.notText();
        });
    }
    return parser.finish();
}

// "损坏的Vornask记录-初二(3)班（2026-12-26 10时30分）.txt", or with "（2）" and on before the
// extension when that is taken: a name of no class list, record or export, since it begins
// otherwise, and of no character Windows refuses. Empty when all of them are taken.
QString freeSetAsidePath(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    const QString stem =
        QStringLiteral("损坏的") + info.completeBaseName() +
        QStringLiteral("（%1）").arg(now.toString(QStringLiteral("yyyy-MM-dd HH时mm分")));
    const QString suffix =
        info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    const QDir folder = info.absoluteDir();
    for (int n = 1; n <= 1000; ++n) {
        const QString name =
            n == 1 ? stem + suffix : stem + QStringLiteral("（%1）").arg(n) + suffix;
        const QString candidate = folder.filePath(name);
        // A name that is taken by anything, a broken link included, is not free.
        if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return QString();
}

// Moves the damaged file out of the record's way, never over another file. When it cannot be
// moved it stays where it is, and the next record written replaces it: the box has told of it.
QString setAside(const QString& path, const QDateTime& now) {
    const QString target = freeSetAsidePath(path, now);
    return !target.isEmpty() && QFile::rename(path, target) ? target : QString();
}

// The record's lines in one text, CR LF between them: its size counted first, then filled in,
// encoded at once and handed to the system in one write. Made as a list of lines, a record of
// 10,000 lines took half as long again to write.
QString recordText(const ClassRecord& record) {
    const QStringList& winners = record.withoutRepeats ? record.winners : QStringList();
    const QString separator = QStringLiteral("\r\n");
    const QString absent = absentKey() + u'=';
    const QString winner = winnerKey() + u'=';
    QStringList head{heading(), switchKey() + u'=' + (record.withoutRepeats ? on() : off())};
    if (record.absentDate.isValid())
        head.append(dateKey() + u'=' + record.absentDate.toString(Qt::ISODate));
    // The writer ends the last line.
    const QString last = countsKey() + u'=' + countsText(winners.size(), record.absent.size());

    qsizetype size = last.size();
    for (const QString& line : head)
        size += line.size() + separator.size();
    for (const QString& entry : record.absent)
        size += absent.size() + entry.size() + separator.size();
    for (const QString& entry : winners)
        size += winner.size() + entry.size() + separator.size();
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](const QString& part) {
        out = std::copy(part.begin(), part.end(), out);
    };
    for (const QString& line : head) {
        put(line);
        put(separator);
    }
    for (const QString& entry : record.absent) {
        put(absent);
        put(entry);
        put(separator);
    }
    for (const QString& entry : winners) {
        put(winner);
        put(entry);
        put(separator);
    }
    put(last);
    return text;
}

} // namespace

RecordReading readClassRecord(const QString& path) {
    return readClassRecord(path, QDateTime::currentDateTime());
}

RecordReading readClassRecord(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return RecordReading();
    const FileContent content = readRegularFile(path, MaxRecordBytes);
    RecordReading reading;
    if (content.problem == FileProblem::None)
        reading = parse(content.bytes.left(MaxRecordBytes));
    // A record that cannot be read is told of like a damaged one, so that it is not replaced
    // unseen; a folder or a device of its name is no file of the program's to move.
    const bool readable = content.problem == FileProblem::None;
    reading.damaged = reading.damaged || !readable || content.bytes.size() > MaxRecordBytes;
    if (reading.damaged && (readable || (info.isFile() && !info.isSymLink())))
        reading.setAsidePath = setAside(path, now);
    return reading;
}

FileAttempt writeClassRecord(const QString& path, const ClassRecord& record) {
    return writeTextFile(path, QStringList{recordText(record)}, TextEncoding::Utf8WithMark);
}

QString damagedRecordText(const QString& className, const RecordReading& reading) {
    const ClassRecord& record = reading.record;
    QStringList kept;
    if (record.withoutRepeats && !record.winners.isEmpty())
        kept.append(QStringLiteral("本轮已抽到的 %1 人").arg(record.winners.size()));
    if (!record.absent.isEmpty() && record.absentDate == QDate::currentDate())
        kept.append(QStringLiteral("今天缺席的 %1 人").arg(record.absent.size()));
    QString text = QStringLiteral("“%1”的记录已损坏，").arg(className);
    text += kept.isEmpty() ? QStringLiteral("其中没有能读出的内容。")
                           : QStringLiteral("能读出的已经恢复：%1。").arg(kept.join(u'，'));
    if (reading.setAsidePath.isEmpty())
        return text + QStringLiteral("\n损坏的记录无法另外保留，将被新的记录替换。");
    return text + QStringLiteral("\n损坏的记录已另外保留在：\n") + shownPath(reading.setAsidePath);
}

void spellAsClass(ClassRecord& record, const QStringList& entries) {
    const QSet<QString> inClass(entries.cbegin(), entries.cend());
    const auto known = [&](const QString& name) { return inClass.contains(name); };
    if (std::all_of(record.winners.cbegin(), record.winners.cend(), known) &&
        std::all_of(record.absent.cbegin(), record.absent.cend(), known))
        return;
    // Each entry by its name with the blanks ignored; an empty one where two entries share it.
    QHash<QString, QString> byKey;
    for (const QString& entry : inClass) {
        const QString key = spacingIgnored(entry);
        if (byKey.contains(key))
            byKey[key] = QString();
        else
            byKey.insert(key, entry);
    }
    for (QStringList* names : {&record.winners, &record.absent}) {
        for (QString& name : *names) {
            if (known(name))
                continue;
            const QString entry = byKey.value(spacingIgnored(name));
            if (!entry.isEmpty())
                name = entry;
        }
    }
}

} // namespace vornask
