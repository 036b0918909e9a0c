// SPDX-License-Identifier: MIT
#include "roster_file.h"

#include "class_list_name.h"
#include "file_problem_text.h"
#include "file_reading.h"
#include "name_table.h"
#include "xlsx_sheet.h"
#include "gbk.h"
#include "roster.h"
#include "text_decoding.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

namespace vornask {

namespace {

// What an editor's "Save as UTF-8" gives, said once for every encoding fault.
const QString SaveAsUtf8 = QStringLiteral("请在记事本中“另存为”，编码选“UTF-8”");

QString tooLarge() {
    return QStringLiteral("文件太大（超过 %1 MB），不是名单文件")
        .arg(MaxRosterFileBytes / (1024 * 1024));
}

// Calls line(number, start, length) for each line of text, a QByteArray or a QStringView,
// until it returns false: LF, CR LF and a lone CR each end a line, in every encoding read
// (none has those bytes inside a character). Every line number the reading gives is counted
// here.
template <typename Text, typename Line>
void forEachLine(const Text& text, Line&& line) {
    int number = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n' && text[i] != u'\r')
            continue;
        if (!line(number++, start, i - start))
            return;
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
}

// Why the bytes are no text, if they are not.
enum class NoText { None, Unknown, Mixed };

struct Decoded {
    QString text;
    int badLine = 0; // the first line that is not text in the encoding found
    NoText fault = NoText::None;
};

Decoded noText(int line, NoText fault = NoText::Unknown) {
    return {QString(), line, fault};
}

// The first line whose bytes the decoding refuses.
template <typename Decoding>
int firstLineRefused(const QByteArray& bytes, Decoding&& decoding) {
    int found = 1;
    forEachLine(bytes, [&](int number, qsizetype start, qsizetype length) {
        if (decoding(bytes.mid(start, length)))
            return true;
        found = number;
        return false;
    });
    return found;
}

int firstLineNotUtf8(const QByteArray& bytes) {
    return firstLineRefused(bytes, [](const QByteArray& line) { return fromUtf8(line).has_value(); });
}

// The line of text that holds the code unit at index.
int lineOf(QStringView text, qsizetype index) {
    int found = 1;
    forEachLine(text, [&](int number, qsizetype start, qsizetype length) {
        found = number;
        return index > start + length;
    });
    return found;
}

// A last half character, or a surrogate without its partner, is no text.
Decoded fromMarkedUtf16(const QByteArray& bytes, ByteOrder order) {
    Utf16Reading reading = fromUtf16(bytes, order);
    if (reading.firstNotText >= 0)
        return noText(lineOf(reading.text, reading.firstNotText));
    return {std::move(reading.text)};
}

// Whether a line in UTF-8 says it was written in UTF-8: it has Chinese characters, and beyond
// ASCII nothing but what names are written with. GBK bytes are now and then UTF-8 too, but
// then of letters from Europe (a pair of GBK read as a two-byte sequence of UTF-8; "路" reads
// as "·"), hardly ever of Chinese characters.
bool readsAsNamesInUtf8(QStringView text) {
    bool han = false;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = codePointAt(text, i);
        i += units;
        if (c < 0x80)
            continue;
        if (QChar::script(c) == QChar::Script_Han)
            han = true;
        else if (c != U'·' && c != U'・' && c != U'\u3000' && !(c >= 0xFF01 && c <= 0xFF5E))
            return false;
    }
    return han;
}

// Whether the bytes are ASCII and Chinese characters of GB2312, GBK's common part, which every
// GBK name is written in: such a line is read as GBK even when it is UTF-8 of Chinese
// characters too, since so are a few names in GBK (浃剁胶).
bool isGb2312Hanzi(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto first = static_cast<uchar>(bytes[i]);
        if (first < 0x80)
            continue;
        if (first < 0xB0 || first > 0xF7 || i + 1 == bytes.size())
            return false;
        const auto second = static_cast<uchar>(bytes[++i]);
        if (second < 0xA1 || second == 0xFF)
            return false;
    }
    return true;
}

// Without a mark, as editors decide: text that is UTF-8 is UTF-8, since GBK text almost never
// is; anything else must be GBK throughout. A line of Chinese characters in UTF-8 among lines
// that are not UTF-8 is two lists in two encodings put together, which read either way would
// show names no one wrote.
Decoded fromUnmarked(const QByteArray& bytes) {
    if (std::optional<QString> text = fromUtf8(bytes))
        return {*text};
    int firstUtf8 = 0;
    int firstGbk = 0;
    int firstNeither = 0;
    forEachLine(bytes, [&](int number, qsizetype start, qsizetype length) {
        const QByteArray line = bytes.mid(start, length);
        if (const std::optional<QString> text = fromUtf8(line)) {
            if (firstUtf8 == 0 && readsAsNamesInUtf8(*text) && !isGb2312Hanzi(line))
                firstUtf8 = number;
        } else if (!hasGbkForm(line)) {
            firstNeither = number;
            return false;
        } else if (firstGbk == 0) {
            firstGbk = number;
        }
        return true;
    });
    if (firstNeither > 0)
        return noText(firstNeither);
    if (firstUtf8 > 0)
        return noText(std::max(firstUtf8, firstGbk), NoText::Mixed);
    if (std::optional<QString> text = fromGbk(bytes))
        return {*text};
    // Pairs of GBK's form that stand for no character.
    return noText(
        firstLineRefused(bytes, [](const QByteArray& line) { return fromGbk(line).has_value(); }));
}

Decoded decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray rest = bytes.mid(3);
        if (std::optional<QString> text = fromUtf8(rest))
            return {*text};
        return noText(firstLineNotUtf8(rest));
    }
    if (bytes.startsWith("\xFF\xFE"))
        return fromMarkedUtf16(bytes.mid(2), ByteOrder::LittleEndian);
    if (bytes.startsWith("\xFE\xFF"))
        return fromMarkedUtf16(bytes.mid(2), ByteOrder::BigEndian);
    return fromUnmarked(bytes);
}


// A reading refused for one fault of the file as a whole, or of one line.
RosterReading refusedFor(int line, const QString& text) {
    RosterReading refused;
    RosterFault fault{line, text, {}, 1};
    if (line > 0)
        fault.runs.append({line, line});
    refused.faults.append(fault);
    return refused;
}

class Reader {
public:
    Reader(qsizetype expectedNames, Namesakes namesakes) : namesakes_(namesakes) {
        expectedNames = std::min<qsizetype>(expectedNames, MaxRosterSize);
        reading_.entries.reserve(expectedNames);
        if (namesakes_ == Namesakes::Noted)
            firstLines_.reserve(expectedNames);
    }

    RosterReading readNames(const QList<ListedName>& names) {
        for (const ListedName& name : names)
            line(name.line, name.text);
        return finish();
    }

    RosterReading read(QStringView text) {
        // When the whole text has a code in GBK, no name needs to be tried on its own.
        fileInGbk_ = gbk_.holds(text);
        bool first = true;
        forEachLine(text, [&](int number, qsizetype start, qsizetype length) {
            const QStringView written = text.mid(start, length);
            // A header above the names, as a list copied from a sheet has.
            if (first && !trimmedName(written).isEmpty()) {
                first = false;
                if (isNameHeader(written))
                    return true;
            }
            line(number, written);
            return true;
        });
        return finish();
    }

private:
    // Each reason once, with its lines: a sheet pasted from Excel has the same fault on every
    // line, and a message cannot be as tall as the sheet.
    void fault(int line, const QString& text) {
        if (const auto known = reasons_.constFind(text); known != reasons_.cend()) {
            RosterFault& fault = reading_.faults[*known];
            ++fault.lines;
            if (fault.runs.last().last == line - 1)
                fault.runs.last().last = line;
            else if (fault.runs.size() < KeptRuns)
                fault.runs.append({line, line});
            return;
        }
        if (reading_.faults.size() == ListedFaults) {
            ++reading_.unlistedFaults;
            return;
        }
        reasons_.insert(text, static_cast<int>(reading_.faults.size()));
        reading_.faults.append({line, text, {{line, line}}, 1});
    }

    void line(int number, QStringView text) {
        const QStringView name = trimmedName(text);
        if (name.isEmpty())
            return;
        ++found_;
        if (found_ == MaxRosterSize + 1)
            beyondLine_ = number;
        const NameReading read = readName(name, gbk_, fileInGbk_);
        if (!read.fault.isEmpty()) {
            fault(number, read.fault);
            return;
        }
        // Beyond the largest class a line is only looked at for the faults to count.
        if (found_ > MaxRosterSize)
            return;
        if (namesakes_ == Namesakes::Noted)
            noteNamesake(number, read.entry);
        reading_.entries.append(read.entry);
    }

    void noteNamesake(int number, const QString& entry) {
        if (const auto earlier = firstLines_.constFind(entry); earlier != firstLines_.cend())
            reading_.namesakes.append(
                {number,
                 QStringLiteral("“%1”与第 %2 行同名").arg(entry, QString::number(*earlier))});
        else
            firstLines_.insert(entry, number);
    }

    RosterReading finish() {
        // Said first, whatever else is wrong: no correcting of lines makes such a file a class.
        if (found_ > MaxRosterSize) {
            if (reading_.faults.size() == ListedFaults)
                reading_.unlistedFaults += reading_.faults.takeLast().lines;
            reading_.faults.prepend(
                refusedFor(beyondLine_,
                           QStringLiteral("这是第 %1 个名字：名单最多 %2 个名字，文件中有 %3 个")
                               .arg(MaxRosterSize + 1)
                               .arg(MaxRosterSize)
                               .arg(found_))
                    .faults.first());
        }
        if (found_ == 0)
            reading_ = refusedFor(0, QStringLiteral("文件中没有名字：请每行写一个名字"));
        if (!reading_.accepted())
            reading_.entries.clear();
        return std::move(reading_);
    }

    RosterReading reading_;
    GbkEncoder gbk_;
    QHash<QString, int> firstLines_;
    QHash<QString, int> reasons_; // where in the faults each reason is
    Namesakes namesakes_;
    int found_ = 0;
    int beyondLine_ = 0;
    bool fileInGbk_ = false;
};

// The column of names of a table, read as lines are; a table whose column of names cannot be
// told is refused once, not once for each of its rows.
RosterReading readTable(const QList<TableRow>& rows, Namesakes namesakes) {
    const TableNames table = namesOfTable(rows);
    if (!table.accepted())
        return refusedFor(table.faultLine, table.fault);
    return readRosterNames(table.names, namesakes);
}

} // namespace

QString faultLinesText(const RosterFault& fault, int runs) {
    if (fault.runs.isEmpty())
        return QString();
    QStringList shown;
    int said = 0;
    for (const LineRun& run : fault.runs.mid(0, runs)) {
        shown.append(run.first == run.last ? QString::number(run.first)
                                           : QStringLiteral("%1–%2").arg(run.first).arg(run.last));
        said += run.last - run.first + 1;
    }
    const QString lines = shown.join(QStringLiteral("、"));
    if (said < fault.lines)
        return QStringLiteral("第 %1 等 %2 行").arg(lines).arg(fault.lines);
    return QStringLiteral("第 %1 行").arg(lines);
}

QString rosterFileName() {
    return QStringLiteral("Vornask名单.txt");
}

const QList<ListEnding>& classListFormats() {
    static const QList<ListEnding> formats = {
        {rosterFileName().mid(rosterFileName().lastIndexOf(u'.')), ListFormat::Text},
        {QStringLiteral(".xlsx"), ListFormat::Sheet},
        {QStringLiteral(".csv"), ListFormat::Text},
        {QStringLiteral(".xls"), ListFormat::OldSheet},
    };
    return formats;
}

ListFormat listFormatOf(const QString& fileName) {
    for (const ListEnding& format : classListFormats()) {
        if (fileName.endsWith(format.ending, Qt::CaseInsensitive))
            return format.format;
    }
    return ListFormat::Text;
}

RosterReading readRosterNames(const QList<ListedName>& names, Namesakes namesakes) {
    return Reader(names.size(), namesakes).readNames(names);
}

RosterReading readRoster(const QByteArray& bytes, Namesakes namesakes) {
    if (bytes.size() > MaxRosterFileBytes)
        return refusedFor(0, tooLarge());
    const Decoded decoded = decode(bytes);
    if (decoded.fault == NoText::Unknown)
        return refusedFor(decoded.badLine,
                          QStringLiteral("无法识别文件的编码（不是 UTF-8、UTF-16 或 GBK）；") +
                              SaveAsUtf8);
    if (decoded.fault == NoText::Mixed)
        return refusedFor(decoded.badLine,
                          QStringLiteral("文件中混有两种编码，这一行与前面的行不同（两份名单"
                                         "合在一起时常会这样）；") +
                              SaveAsUtf8 + QStringLiteral("，并改正其中显示不对的名字"));
    // Columns, from a sheet: its column of names. A list of names alone is read line by line.
    if (const std::optional<QList<TableRow>> rows = textColumns(decoded.text))
        return readTable(*rows, namesakes);
    // A name and its line end take some six bytes at the least.
    return Reader(bytes.size() / 6 + 1, namesakes).read(decoded.text);
}

RosterReading readRosterFile(const QString& path, QByteArray* bytes, Namesakes namesakes) {
    FileContent content = readRegularFile(path, MaxRosterFileBytes);
    if (content.problem != FileProblem::None)
        return refusedFor(0, fileReadingProblemText(content.problem, content.systemReason));
    // Larger than any class list: not kept either.
    if (content.bytes.size() > MaxRosterFileBytes)
        return refusedFor(0, tooLarge());
    if (bytes)
        *bytes = content.bytes;
    switch (listFormatOf(path)) {
    case ListFormat::OldSheet:
        return refusedFor(0, oldSheetFault());
    case ListFormat::Sheet: {
        const SheetReading sheet = readSheet(content.bytes);
        if (!sheet.accepted())
            return refusedFor(0, sheet.fault);
        return readTable(sheet.rows, namesakes);
    }
    case ListFormat::Text:
        break;
    }
    return readRoster(content.bytes, namesakes);
}

} // namespace vornask
