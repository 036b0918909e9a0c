// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vornask {

// The class list a teacher writes: one name a line, in the encodings their editors save in.
// The same rules serve the list read when the program starts and the class compiled in.

// "Vornask名单.txt"
QString rosterFileName();

// Larger than any class list: such a file is not read at all.
inline constexpr qsizetype MaxRosterFileBytes = 4 * 1024 * 1024;

// The widest name, in half-width characters (a Chinese character takes two): Label2 shows
// ten Chinese characters whole at its smallest size.
inline constexpr int MaxNameHalfWidths = 20;

// The faulty lines listed in a message; the rest are counted.
inline constexpr int ListedFaults = 20;

struct RosterNote {
    int line = 0; // 0: the file as a whole
    QString text; // in Chinese
};

struct RosterReading {
    QStringList entries;      // the names, stored as shown; empty when refused
    QList<RosterNote> faults; // the first ListedFaults faults
    int unlistedFaults = 0;
    QList<RosterNote> namesakes; // a name that repeats an earlier line, when asked for

    bool accepted() const { return faults.isEmpty(); }
};

// Whether to say which names repeat an earlier line: right for namesakes, so the program does
// not ask, but a build warns of them in case they are slips.
enum class Namesakes { Ignored, Noted };

// Reads a class list: UTF-8 with or without a byte-order mark, UTF-16 with one, or else GBK;
// LF, CR LF or CR line ends; blanks around a name and empty lines do not count.
RosterReading readRoster(const QByteArray& bytes, Namesakes namesakes = Namesakes::Ignored);

// The class list in a file, with a fault of its own when the file cannot be read.
RosterReading readRosterFile(const QString& path, QByteArray* bytes = nullptr,
                             Namesakes namesakes = Namesakes::Ignored);

} // namespace vornask
