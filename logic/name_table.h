// SPDX-License-Identifier: MIT
#pragma once

#include "roster_file.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace vornask {

// A class list in columns, as teachers have it: a sheet of Excel, its "Unicode 文本" export,
// a CSV file, the school system's export. The names are the column headed 姓名 (or 名字,
// 学生姓名, 学生), else the one column of text among columns of numbers (学号).

struct TableCell {
    enum class Kind {
        Empty,   // nothing, or only blanks
        Text,    // anything else written in
        Number,  // a number, a date, a yes or no: never a name
        Formula, // the result of a formula, whatever it is
    };
    QString text; // as written, or as the sheet shows it
    Kind kind = Kind::Empty;
};

// The columns of a sheet in Excel, A to XFD: a table has no more.
inline constexpr int MaxTableColumns = 16384;

struct TableRow {
    int line = 0;           // the line of the file, or the row of the sheet, from 1
    QList<TableCell> cells; // by column, from the first; cells to the right may be missing
    bool title = false;     // one cell merged across columns, as a sheet's title is
};

// The names of a table, or why it has none the program can take.
struct TableNames {
    QList<ListedName> names; // the cells of the column of names below its header, in order
    int faultLine = 0;       // the line the fault is on; 0: the table as a whole
    QString fault;           // in Chinese, with what to do; empty when the names were found

    bool accepted() const { return fault.isEmpty(); }
};

// Whether the text of a cell heads the column of names: 姓名, 名字, 学生姓名 or 学生, blanks
// around and inside it not counting ("姓  名").
bool isNameHeader(QStringView text);

// Finds the column of names. Rows above the header that hold a title are skipped.
TableNames namesOfTable(const QList<TableRow>& rows);

// The rows of a text whose lines have columns: cells between tabs when any line has a tab,
// else between commas, in quotes as Excel writes a CSV file; the cells of a line past
// MaxTableColumns are left out, as Excel leaves them. None when no line has either.
std::optional<QList<TableRow>> textColumns(QStringView text);

} // namespace vornask
