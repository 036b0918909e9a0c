// SPDX-License-Identifier: MIT
#pragma once

// Classes for tests: the built-in one by position, and made-up ones of any size.

#include "roster.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vornask::test {

inline QString builtInEntry(int position) {
    return Roster::builtIn().entry(position);
}

// A class of the given size, every name different and of three Chinese characters.
inline Roster madeUpRoster(int size) {
    QStringList entries;
    entries.reserve(size);
    for (int i = 0; i < size; ++i) {
        QString name;
        // Three digits in base 100, each a character from a run of common ones.
        for (int digit = 0, rest = i; digit < 3; ++digit, rest /= 100)
            name.prepend(QChar(char16_t(u'\u4E00' + 0x100 + rest % 100)));
        entries.append(name);
    }
    return Roster(entries);
}

// A class list as Notepad saves it: a byte-order mark, UTF-8, CR LF.
inline QByteArray classListOf(const QStringList& names) {
    return "\xEF\xBB\xBF" + names.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Two classes of names of three characters, which are stored as written.
inline const QStringList ClassA = {QStringLiteral("张三丰"), QStringLiteral("李四海"),
                                   QStringLiteral("王五洲")};
inline const QStringList ClassB = {QStringLiteral("赵六一"), QStringLiteral("钱七七")};

} // namespace vornask::test
