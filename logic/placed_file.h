// SPDX-License-Identifier: MIT
#pragma once

#include "file_problem.h"
#include "folders.h"
#include "text_file_writer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vornask {

// One try at writing a file.
struct FileAttempt {
    QString path;
    FileProblem problem = FileProblem::None;
    QString systemReason;
    int badItemIndex = -1; // which of the lines given could not be encoded, from 0; -1: none

    bool written() const { return problem == FileProblem::None; }
};

// A file the program writes beside itself, or in the user's documents folder when its own
// folder cannot take it (an installed program's folder).
struct PlacedFile {
    FileAttempt beside;
    std::optional<FileAttempt> moved; // tried when the program's folder refused the file
    bool noDocumentsFolder = false;   // it would have been tried, but there is none

    bool written() const { return beside.written() || (moved && moved->written()); }
    // The file written, or the last one that could not be.
    const FileAttempt& last() const { return moved ? *moved : beside; }
};

// Replaces the file at `path` whole with these lines, or leaves the earlier one as it was.
FileAttempt writeTextFile(const QString& path, const QStringList& lines, TextEncoding encoding);

PlacedFile writeBesideProgram(const Folders& folders, const QString& fileName,
                              const QStringList& lines, TextEncoding encoding);

// After the program's folder refused the file, what became of it in the documents folder when
// that failed too, as further lines of a message; empty when it was written or not tried.
QString documentsFolderFailure(const PlacedFile& placed);

// Why an attempt failed, in the user's words.
QString failureReason(const FileAttempt& attempt);

// A path as the user's system writes it.
QString shownPath(const QString& path);

} // namespace vornask
