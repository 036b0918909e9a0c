// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace vornask {

class GbkEncoder;

// One name of a class list, as a line of a text file or a cell of a sheet gives it: what the
// program stores of it, or the reason it is no name. A name is stored as the list spells it,
// blanks inside and all, so that the export matches the school's own sheet of the class.

// The longest name the program takes, in characters other than blanks, "·" included: long
// names of Xinjiang ("阿布都热合曼·阿布都艾尼") are common. Label2 shows every such name whole,
// on two lines where one would be too small to read from the back of a classroom.
inline constexpr int MaxNameCharacters = 20;

struct NameReading {
    QString entry; // as stored and shown; empty when refused
    QString fault; // in Chinese; empty when it is a name
};

// A blank that may stand around or inside a name: a tab, and every kind of space (the ASCII
// and the ideographic one, a no-break space, the spaces of Word's justified lines).
bool isNameBlank(QChar c);

// The "·" between the parts of a name, or a character typed for it that looks alike; a name
// is stored with "·" for each of them.
bool isNameDot(char32_t c);

// The name without the blanks around it.
QStringView trimmedName(QStringView text);

// Reads one name, its blanks around already taken off (trimmedName), never empty. `allInGbk`:
// the whole list is known to have a code in GBK, so the name need not be tried on its own.
NameReading readName(QStringView name, GbkEncoder& gbk, bool allInGbk);

// The name with no blanks beside a Chinese character and each run of other blanks as one
// space: alike for a name as a list spells it ("吴迪", "王 晓 晨", "张伟 B", "Anna  Li") and as
// the program stored it before it kept names as written ("吴  迪", "王晓晨", "张伟B", "Anna Li").
QString spacingIgnored(QStringView name);

} // namespace vornask
