// SPDX-License-Identifier: MIT
#include "class_list_name.h"

#include "gbk.h"
#include "text_decoding.h"

#include <algorithm>
#include <iterator>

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

// What phones and Word type for the "·" of a name: a bullet, the Japanese middle dot and its
// half-width form, the hyphenation point, the Greek ano teleia, the bullet operator. They look
// alike, and the export could write few of them.
constexpr char32_t DotLookAlikes[] = {U'\u2022', U'\u30FB', U'\uFF65',
                                      U'\u2027', U'\u0387', U'\u2219'};
constexpr char32_t Dot = U'\u00B7';

bool isDotLookAlike(char32_t c) {
    return std::find(std::begin(DotLookAlikes), std::end(DotLookAlikes), c) !=
           std::end(DotLookAlikes);
}

// A blank inside a name that is stored as an ordinary space: it looks the same, and the
// export could not write it. The ideographic space stays as written.
bool isOtherBlank(char32_t c) {
    return c != U' ' && c != U'\u3000' && c <= 0xFFFF &&
           isNameBlank(QChar(static_cast<char16_t>(c)));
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

QString tooLong(QStringView name) {
    return QStringLiteral("%1太长：名字最多 %2 个字（“·”算一个字，空格不算）")
        .arg(quoted(name), QString::number(MaxNameCharacters));
}

NameReading refused(const QString& fault) {
    return {QString(), fault};
}

// What one look through a name finds: how many characters other than blanks it has, and
// whether any of them is stored otherwise than written; or the first reason it is no name.
struct Characters {
    QString fault;
    int count = 0;
    bool rewritten = false;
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
        // Alt+Enter in a cell of Excel; a text file's lines never have one.
        if (c == U'\n' || c == U'\r') {
            found.fault =
                QStringLiteral("%1所在的单元格里有换行，请把它改成一行").arg(quoted(line));
            return found;
        }
        // A cell may hold 32,767 characters: the rest of one too long is not looked at.
        if (found.count > MaxNameCharacters)
            return found;
        // Most of a class list: stored as written.
        if (isAsciiOrCommonHan(c)) {
            found.count += c == U' ' ? 0 : 1;
            continue;
        }
        if (isControl(c)) {
            found.fault =
                QStringLiteral("%1中有控制字符 %2，请删去").arg(quoted(line), codePoint(c));
            return found;
        }
        if (c == U'\u3000')
            continue;
        if (isOtherBlank(c)) {
            found.rewritten = true;
            continue;
        }
        found.rewritten = found.rewritten || isDotLookAlike(c);
        ++found.count;
    }
    return found;
}

// The name with its look-alike dots as "·" and its other blanks as spaces.
QString rewritten(QStringView line) {
    QString entry;
    entry.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        const auto [c, units] = codePointAt(line, i);
        if (isDotLookAlike(c))
            entry += QChar(static_cast<char16_t>(Dot));
        else if (isOtherBlank(c))
            entry += u' ';
        else
            entry += line.mid(i, units);
        i += units;
    }
    return entry;
}

// The first character of the name that the export could not write; empty when it can write
// them all.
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

// Variants of characters of names, each with the common character it is written as.
struct Variant {
    char32_t variant;
    char32_t common;
};
constexpr Variant NameVariants[] = {
    {U'\U00020BB7', U'吉'}, // 𠮷, with 土 on top
};

// A common way to write a character the export cannot write, which it can: the ordinary form
// of a compatibility character (a full-width or half-width form, a circled number, a radical
// for the character it looks like, a duplicate of a Chinese character), or the common
// character of a variant. Empty when there is none.
QString writableForm(const QString& character, GbkEncoder& gbk) {
    const char32_t c = codePointAt(character, 0).first;
    for (const Variant& known : NameVariants) {
        if (known.variant == c)
            return QString::fromUcs4(&known.common, 1);
    }
    const QString ordinary = character.normalized(QString::NormalizationForm_KC);
    if (ordinary == character || trimmedName(ordinary).isEmpty() || !gbk.holds(ordinary))
        return QString();
    return ordinary;
}

// Why the name cannot be taken, in words a teacher can act on.
QString notWritable(QStringView line, const QString& character, GbkEncoder& gbk) {
    if (const QString form = writableForm(character, gbk); !form.isEmpty())
        return QStringLiteral("%1中的“%2”无法保存到导出的中奖名单里；请改成常用的写法“%3”")
            .arg(quoted(line), character, form);
    const char32_t c = codePointAt(character, 0).first;
    if (QChar::isLetter(c))
        return QStringLiteral("%1中的“%2”无法保存到导出的中奖名单里；请改用常用字或拼音")
            .arg(quoted(line), character);
    // Emoji, and the symbols and marks of the like.
    return QStringLiteral("%1中的“%2”是表情或特殊符号，无法保存到导出的中奖名单里；请删去")
        .arg(quoted(line), character);
}

} // namespace

bool isNameBlank(QChar c) {
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isNameDot(char32_t c) {
    return c == Dot || isDotLookAlike(c);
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

// A class list may have ten thousand names, read while the program starts: each is looked
// through once, and copied again only when a character of it is stored otherwise.
NameReading readName(QStringView name, GbkEncoder& gbk, bool allInGbk) {
    const Characters characters = lookThrough(name);
    if (!characters.fault.isEmpty())
        return refused(characters.fault);
    if (characters.count > MaxNameCharacters)
        return refused(tooLong(name));

    QString entry = characters.rewritten ? rewritten(name) : name.toString();

    if (!allInGbk) {
        if (const QString missing = firstNotInGbk(entry, gbk); !missing.isEmpty())
            return refused(notWritable(name, missing, gbk));
    }
    return {std::move(entry), QString()};
}

QString spacingIgnored(QStringView name) {
    QString key;
    key.reserve(name.size());
    char32_t last = 0;
    bool blankBefore = false;
    for (qsizetype i = 0; i < name.size();) {
        const auto [c, units] = codePointAt(name, i);
        if (units == 1 && isNameBlank(name[i])) {
            blankBefore = true;
        } else {
            if (blankBefore && last != 0 && !isHan(last) && !isHan(c))
                key += u' ';
            blankBefore = false;
            key += name.mid(i, units);
            last = c;
        }
        i += units;
    }
    return key;
}

} // namespace vornask
