// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "folders.h"
#include "message_box.h"

#include <QString>

namespace vornask {

// The export of the default class, "Vornask中奖名单.txt", after which the others are named.
QString exportFileName();

struct ExportResult {
    bool written = false;
    QString path; // the file written, or the one that could not be
};

// Writes the winners list, one item per line, to the export file in the program's folder, or
// in the documents folder when the program's folder cannot be written. The file is complete
// and closed before the user is told; a failure leaves any earlier export as it was.
// `fileName` is the export of the class in use (classExportFileName()).
ExportResult exportWinners(const ListControl& list, const Folders& folders, MessageBox& messages,
                           const QString& fileName = exportFileName());

} // namespace vornask
