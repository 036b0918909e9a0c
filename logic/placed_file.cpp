// SPDX-License-Identifier: MIT
#include "placed_file.h"

#include "file_problem_text.h"

#include <QDir>
#include <QFileInfo>

namespace vornask {

// Writes lines to a file in the program's folder and, after a failure that another folder may not
// share, once more in the documents folder. writeTextFile() makes each try and returns its outcome
// as a FileAttempt. writeBesideProgram() keeps one or two of these in a PlacedFile, from which
// documentsFolderFailure() words the second failure, with failureReason() giving the cause.
FileAttempt writeTextFile(const QString& path, const QStringList& lines, TextEncoding encoding) {
    TextFileWriter writer(path, encoding);
    FileAttempt attempt;
    attempt.path = path;
    bool ok = writer.open();
    for (int i = 0; ok && i < lines.size(); ++i) {
        ok = writer.writeLine(lines[i]);
        if (!ok)
            attempt.badItemIndex = i;
    }
    // Committed only when the file opened and every line went in; otherwise the writer goes out of
    // scope uncommitted.
    ok = ok && writer.commit();
    attempt.problem = writer.problem();
    attempt.systemReason = writer.systemReason();
    return attempt;
}

namespace {

// What keeps the file out of the program's folder but may not keep it out of another.
bool worthAnotherFolder(FileProblem problem) {
    return problem == FileProblem::ReadOnlyFile || problem == FileProblem::FolderRefused ||
           problem == FileProblem::PathTooLong;
}

// The documents folder to write into instead, made if it is missing but its parent is there.
QString usableDocumentsFolder(const Folders& folders) {
    const QString documents = folders.documentsFolder();
    if (documents.isEmpty())
        return QString();
    if (QFileInfo(documents).isDir() || QDir().mkdir(documents))
        return documents;
    return QString();
}

} // namespace

PlacedFile writeBesideProgram(const Folders& folders, const QString& fileName,
                              const QStringList& lines, TextEncoding encoding) {
    PlacedFile placed;
    placed.beside = writeTextFile(QDir(folders.programFolder()).filePath(fileName), lines, encoding);
    // A fault in the lines themselves would come back in the other folder too, so it ends here
    // with moved unset.
    if (placed.beside.written() || !worthAnotherFolder(placed.beside.problem))
        return placed;
    const QString documents = usableDocumentsFolder(folders);
    if (documents.isEmpty()) {
        placed.noDocumentsFolder = true;
        return placed;
    }
    placed.moved = writeTextFile(QDir(documents).filePath(fileName), lines, encoding);
    return placed;
}

QString documentsFolderFailure(const PlacedFile& placed) {
    // Looked at first: moved is unset in this case too, and the next test would return no text.
    if (placed.noDocumentsFolder)
        return QStringLiteral("\n找不到用户的文档文件夹，名单无法改存到别处。");
    if (!placed.moved || placed.moved->written())
        return QString();
    return QStringLiteral("\n改存到“%1”也失败了。\n原因：%2")
        .arg(shownPath(placed.moved->path), failureReason(*placed.moved));
}

QString failureReason(const FileAttempt& attempt) {
    // Lines are counted from 1 here: index 4 is passed as 5, and -1, no bad line, as 0.
    return fileProblemText(attempt.problem, attempt.systemReason, attempt.badItemIndex + 1);
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace vornask
