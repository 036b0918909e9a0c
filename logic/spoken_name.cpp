// SPDX-License-Identifier: MIT
#include "spoken_name.h"

#include <QVector>

namespace vornask {

namespace {

bool isBlank(char32_t c) {
    // QChar's spaces: the ideographic space, a no-break space, tabs and the rest.
    return QChar::isSpace(c);
}

// The dot between the parts of a name, as the ways of typing it give it: the middle dot, the
// katakana one a Japanese keyboard layout types, the bullet and the hyphenation point.
bool isNameDot(char32_t c) {
    return c == U'\u00B7' || c == U'\u30FB' || c == U'\uFF65' || c == U'\u2022' ||
           c == U'\u2027' || c == U'\u2219';
}

bool isChinese(char32_t c) {
    return QChar::script(c) == QChar::Script_Han;
}

} // namespace

QString spokenName(const QString& entry) {
    const auto chars = entry.toUcs4(); // QVector in Qt 5, QList in Qt 6
    QString spoken;
    qsizetype i = 0;
    while (i < chars.size()) {
        const char32_t c = chars[i];
        if (!isBlank(c) && !isNameDot(c)) {
            spoken.append(QString::fromUcs4(&c, 1));
            ++i;
            continue;
        }
        // A run of blanks and dots, said as one pause or none.
        bool dotted = false;
        const qsizetype start = i;
        for (; i < chars.size() && (isBlank(chars[i]) || isNameDot(chars[i])); ++i)
            dotted = dotted || isNameDot(chars[i]);
        if (start == 0 || i == chars.size())
            continue;
        if (dotted)
            spoken.append(u'，');
        else if (!(isChinese(chars[start - 1]) && isChinese(chars[i])))
            spoken.append(u' ');
    }
    return spoken;
}

} // namespace vornask
