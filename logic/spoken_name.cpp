// SPDX-License-Identifier: MIT
#include "spoken_name.h"

#include "class_list_name.h"

#include <QVector>

namespace vornask {

namespace {

bool isBlank(char32_t c) {
    return c <= 0xFFFF && isNameBlank(QChar(static_cast<char16_t>(c)));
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
