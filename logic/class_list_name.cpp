// SPDX-License-Identifier: MIT
#include "class_list_name.h"

#include "gbk.h"
#include "text_decoding.h"

namespace vornask {

namespace {

// A character the label could not show or the export would write as something else.
bool isControl(char32_t c) {
    // Most of a class list, without looking it up.
    if (isAsciiOrCommonHan(c))
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool isHan(char32_t c) {
    return QChar::script(c) == QChar::Script_Han;
}

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}


// A name as a message quotes it: not the whole of a line that is far too long, which would
// take rows of the message for each reason; and each control character as "□", since a line
// or paragraph separator would break the message's line, and a character that turns the
// writing direction would turn the message.
QString quoted(QStringView name) {
    constexpr qsizetype Shown = 12;
    QString shown;
    qsizetype i = 0;
    while (i < name.size()) {
        const auto [c, units] = codePointAt(name, i);
        if (i + units > Shown)
            break;
        if (isControl(c))
            shown += u'□';
        else
            shown += name.mid(i, units);
        i += units;
    }
    if (i < name.size())
        shown += QStringLiteral("……");
    return QStringLiteral("“%1”").arg(shown);
}

struct Name {
    QString entry;
    QString fault;
};

Name refused(const QString& fault) {
    return {QString(), fault};
}

// What one look through a name finds: its characters other than blanks, the first and the
// last of them, and whether blanks are inside; or the first reason it is no name.
struct Characters {
    QString fault;
    int count = 0;
    char32_t first = 0;
    char32_t last = 0;
    bool blanksInside = false;
};

// Refuses what no name holds: the columns of a sheet, and control characters.
Characters lookThrough(QStringView line) {
    Characters found;
    for (qsizetype i = 0; i < line.size();) {
        const auto [c, units] = codePointAt(line, i);
        i += units;
        if (c == U'\t' || c == U',' || c == U'，') {
            found.fault = QStringLiteral("这一行有制表符或逗号，像是从表格中复制了几列；"
                                         "请只保留姓名一列，每行一个名字");
            return found;
        }
        if (isControl(c)) {
            found.fault =
                QStringLiteral("%1中有控制字符 %2，请删去").arg(quoted(line), codePoint(c));
            return found;
        }
        if (units == 1 && isNameBlank(QChar(static_cast<char16_t>(c)))) {
            found.blanksInside = true;
            continue;
        }
        (found.count == 0 ? found.first : found.last) = c;
        ++found.count;
    }
    return found;
}

// The name as stored when blanks are inside it: between Chinese characters they only space the
// name out and are dropped; between letters or digits one blank is kept ("Anna Li"), and
// counted in keptBlanks.
QString joinedAtBlanks(QStringView line, int& keptBlanks) {
    QString entry;
    entry.reserve(line.size());
    char32_t last = 0;
    bool blankBefore = false;
    for (qsizetype i = 0; i < line.size();) {
        const auto [c, units] = codePointAt(line, i);
        if (units == 1 && isNameBlank(line[i])) {
            blankBefore = true;
        } else {
            if (blankBefore && last != 0 && !isHan(last) && !isHan(c)) {
                entry += u' ';
                ++keptBlanks;
            }
            blankBefore = false;
            entry += line.mid(i, units);
            last = c;
        }
        i += units;
    }
    return entry;
}

// The first character of the name that GBK has no code for, which the export could not
// write; empty when it has them all.
QString firstNotInGbk(const QString& entry, GbkEncoder& gbk) {
    if (gbk.holds(entry))
        return QString();
    for (qsizetype i = 0; i < entry.size();) {
        const qsizetype units = codePointAt(entry, i).second;
        const QString one = entry.mid(i, units);
        i += units;
        if (!gbk.holds(one))
            return one;
    }
    return QString();
}

// Two Chinese characters are spaced out to the width of three, as the built-in ones are.
QString spacedLikeBuiltIn(QString entry, const Characters& characters) {
    if (characters.count != 2 || !isHan(characters.first) || !isHan(characters.last))
        return entry;
    return QString::fromUcs4(&characters.first, 1) + QStringLiteral("  ") +
           QString::fromUcs4(&characters.last, 1);
}

// One line, its blanks around taken off, as an entry or the reason it is none. A class list
// may have ten thousand lines, read while the program starts: each is looked through once, and
// copied only when its blanks inside have to go.
Name readOne(QStringView line, GbkEncoder& gbk, bool fileInGbk) {
    const Characters characters = lookThrough(line);
    if (!characters.fault.isEmpty())
        return refused(characters.fault);

    int keptBlanks = 0;
    const QString entry =
        characters.blanksInside ? joinedAtBlanks(line, keptBlanks) : line.toString();

    if (!fileInGbk) {
        if (const QString missing = firstNotInGbk(entry, gbk); !missing.isEmpty())
            return refused(QStringLiteral("%1中的“%2”不在 GBK 字符集中，导出时无法写出；"
                                          "请改用常用的写法")
                               .arg(quoted(line), missing));
    }

    // A Chinese character takes two half widths, and so does every other character but the
    // blanks kept.
    if (2 * characters.count + keptBlanks > MaxNameHalfWidths)
        return refused(QStringLiteral("%1太长：名字最多 %2 个字，才能在大字中完整显示")
                           .arg(quoted(line), QString::number(MaxNameHalfWidths / 2)));

    return {spacedLikeBuiltIn(entry, characters), QString()};
}


} // namespace

bool isNameBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\u00A0';
}

QStringView trimmedName(QStringView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isNameBlank(line[begin]))
        ++begin;
    while (end > begin && isNameBlank(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

NameReading readName(QStringView name, GbkEncoder& gbk, bool allInGbk) {
    const Name read = readOne(name, gbk, allInGbk);
    return {read.entry, read.fault};
}

} // namespace vornask
