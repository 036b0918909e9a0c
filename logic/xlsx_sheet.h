// SPDX-License-Identifier: MIT
#pragma once

#include "name_table.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vornask {

// The first sheet of an Excel workbook (.xlsx), read with Qt's XML reader from the zip it is.
// Whatever the file holds, it is never taken on trust: no part is inflated past a limit, a sheet
// of more rows than a class has is refused once it passes them, and a file that is no workbook
// (a damaged one, one with a password, Excel's old format renamed) is refused with what to do.

struct SheetReading {
    QList<TableRow> rows; // the rows that hold anything, in order; empty when refused
    QString fault;        // in Chinese, with what to do; empty when the sheet was read

    bool accepted() const { return fault.isEmpty(); }
};

SheetReading readSheet(const QByteArray& bytes);

// What the program says of Excel's old format (.xls), read or renamed.
QString oldSheetFault();

} // namespace vornask
