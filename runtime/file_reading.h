// SPDX-License-Identifier: MIT
#pragma once

#include "file_problem.h"

#include <QByteArray>
#include <QString>

namespace vornask {

// What reading a file gave: its bytes, or why there are none.
struct FileContent {
    QByteArray bytes;
    FileProblem problem = FileProblem::None;
    QString systemReason; // the system's own words, for a problem of no name of its own
};

// The bytes of the regular file at path, at most limit + 1 of them, so that a caller can tell
// a file larger than it takes. Nothing but a regular file is read, and nothing waits: a pipe,
// a device or a socket of that name is SpecialFile, a folder is Folder, before any byte is
// asked for.
FileContent readRegularFile(const QString& path, qsizetype limit);

} // namespace vornask
