// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace vornask {

class GbkEncoder;

// One name of a class list, as a line of a text file or a cell of a sheet gives it: what the
// program stores of it, or the reason it is no name.

// The widest name, in half-width characters (a Chinese character takes two): Label2 shows
// ten Chinese characters whole at its smallest size.
inline constexpr int MaxNameHalfWidths = 20;

// The longest name the program takes, in characters other than blanks, "·" included: long
// names of Xinjiang ("阿布都热合曼·阿布都艾尼") are common. Label2 shows every such name whole,
// on two lines where one would be too small to read from the back of a classroom.
inline constexpr int MaxNameCharacters = 20;

struct NameReading {
    QString entry; // as stored and shown; empty when refused
    QString fault; // in Chinese; empty when it is a name
};

// A blank that may stand around or inside a name: the ASCII and the ideographic space, a tab,
// a no-break space.
bool isNameBlank(QChar c);

// The name without the blanks around it.
QStringView trimmedName(QStringView text);

// Reads one name, its blanks around already taken off (trimmedName), never empty. `allInGbk`:
// the whole list is known to have a code in GBK, so the name need not be tried on its own.
NameReading readName(QStringView name, GbkEncoder& gbk, bool allInGbk);

} // namespace vornask
