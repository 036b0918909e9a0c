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

// The kinds of file a class list is read from, told by the ending of the file's name.
enum class ListFormat {
    Text,     // one name a line, or columns (a tab or a comma between them)
    Sheet,    // an Excel workbook (.xlsx): its first sheet
    OldSheet, // Excel's old format (.xls): refused with what to do
};

struct ListEnding {
    QString ending; // ".txt"
    ListFormat format;
};

// The endings of the files read as class lists, matched without regard to case as Windows
// does: ".txt", ".xlsx", ".csv", ".xls". The first is the one the program writes, and their
// order is the order in which the files of one class are preferred.
const QList<ListEnding>& classListFormats();

// The format of a class list by its file name (a path will do); Text for any other ending.
ListFormat listFormatOf(const QString& fileName);

// Larger than any class list: such a file is not read at all.
inline constexpr qsizetype MaxRosterFileBytes = 4 * 1024 * 1024;

// The different reasons a reading keeps, each with its lines; lines with further reasons are
// only counted.
inline constexpr int ListedFaults = 20;

// Consecutive line numbers, first to last.
struct LineRun {
    int first = 0;
    int last = 0;
};

// Runs kept of the lines that have one reason: enough for a message to name the first few.
inline constexpr int KeptRuns = 4;

// A reason a class list is refused for, said once for every line that has it.
struct RosterFault {
    int line = 0;        // the first line with it; 0: the file as a whole
    QString text;        // in Chinese
    QList<LineRun> runs; // the lines with it, the first KeptRuns runs of them
    int lines = 1;       // how many lines have it
};

struct RosterNote {
    int line = 0;
    QString text; // in Chinese
};

struct RosterReading {
    QStringList entries;         // the names, stored as shown; empty when refused
    QList<RosterFault> faults;   // the first ListedFaults reasons, in the order first met (a
                                 // class too large first)
    int unlistedFaults = 0;      // lines with a reason beyond those
    QList<RosterNote> namesakes; // a name that repeats an earlier line, when asked for

    bool accepted() const { return faults.isEmpty(); }
};

// The lines of a fault as a message names them: "第 3 行", "第 1–53 行", "第 2、5、9–12 行",
// the first `runs` runs of them and, when there are more, "等 40 行". Empty for the file as a
// whole.
QString faultLinesText(const RosterFault& fault, int runs = KeptRuns);

// A name as a class list holds it: the line of a text file, or the row of a sheet, it is on,
// and its text as written there (the blanks around it do not count).
struct ListedName {
    int line = 0;
    QString text;
};

// Whether to say which names repeat an earlier line: right for namesakes, so the program does
// not ask, but a build warns of them in case they are slips.
enum class Namesakes { Ignored, Noted };

// Reads a class list: UTF-8 with or without a byte-order mark, UTF-16 with one, or else GBK;
// LF, CR LF or CR line ends; blanks around a name and empty lines do not count.
RosterReading readRoster(const QByteArray& bytes, Namesakes namesakes = Namesakes::Ignored);

// Reads names given one by one, as a sheet's column of names gives them, by the rules of the
// lines of a class list: empty ones do not count, and a fault is said for the line it is on.
RosterReading readRosterNames(const QList<ListedName>& names,
                              Namesakes namesakes = Namesakes::Ignored);

// The class list in a file, by its format (listFormatOf), with a fault of its own when the
// file cannot be read.
RosterReading readRosterFile(const QString& path, QByteArray* bytes = nullptr,
                             Namesakes namesakes = Namesakes::Ignored);

} // namespace vornask
