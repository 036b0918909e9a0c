// SPDX-License-Identifier: MIT
#include "text_file_writer.h"

#include "disk_sync.h"
#include "file_sharing.h"

#include <QFileInfo>

namespace vornask {

namespace {

// Lines are gathered and handed to the system in pieces of this size.
constexpr qsizetype ChunkSize = 64 * 1024;

// No one may write the file: its own read-only flag, which even an administrator's export
// respects rather than replacing it.
bool isReadOnly(const QFileInfo& info) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & anyWrite) || !info.isWritable();
}

} // namespace

TextFileWriter::TextFileWriter(const QString& path, TextEncoding encoding)
    : path_(path), file_(path), encoding_(encoding) {
    if (encoding_ == TextEncoding::Utf8WithMark)
        pending_ = QByteArrayLiteral("\xEF\xBB\xBF");
}

bool TextFileWriter::open() {
    if (refuseWhatMustNotBeReplaced())
        return false;
    // Unbuffered, so that every write reports its own failure: a buffered tail that cannot be
    // written would otherwise go unnoticed.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // What stops a new file from being made is nearly always the folder; the system's code
        // for it is not to be relied on everywhere (Windows may have overwritten it by now).
        FileProblem problem = problemOfSystemError(lastSystemError());
        if (problem != FileProblem::PathTooLong && problem != FileProblem::DiskFull)
            problem = FileProblem::FolderRefused;
        return fail(problem);
    }
    // A link put in place while the file was being opened would have been followed.
    return !refuseWhatMustNotBeReplaced();
}

bool TextFileWriter::refuseWhatMustNotBeReplaced() {
    const QFileInfo info(path_);
    FileProblem problem = FileProblem::None;
    if (info.isSymLink())
        problem = FileProblem::Link;
    else if (info.isDir())
        problem = FileProblem::Folder;
    else if (info.exists() && !info.isFile())
        problem = FileProblem::SpecialFile;
    else if (info.exists() && isReadOnly(info))
        problem = FileProblem::ReadOnlyFile;
    if (problem == FileProblem::None)
        return false;
    fail(problem);
    return true;
}

bool TextFileWriter::writeLine(QStringView text) {
    if (problem_ != FileProblem::None)
        return false;
    const std::optional<QByteArray> bytes = encode(text);
    if (!bytes)
        return fail(FileProblem::Encoding);
    pending_ += *bytes;
    pending_ += "\r\n";
    return pending_.size() < ChunkSize || writeOut();
}

std::optional<QByteArray> TextFileWriter::encode(QStringView text) {
    if (encoding_ == TextEncoding::Gbk)
        return encoder_.encode(text);
    // A lone surrogate has no UTF-8 either.
    if (!text.isValidUtf16())
        return std::nullopt;
    return text.toUtf8();
}

bool TextFileWriter::writeOut() {
    qsizetype done = 0;
    // The system may take part of a piece; what it refuses shows in the next call.
    while (done < pending_.size()) {
        const qint64 written = file_.write(pending_.constData() + done, pending_.size() - done);
        if (written <= 0) {
            if (file_.error() == QFileDevice::ResourceError)
                return fail(FileProblem::DiskFull);
            return failWithSystemError();
        }
        done += written;
    }
    pending_.clear();
    return true;
}

bool TextFileWriter::commit() {
    if (problem_ != FileProblem::None)
        return false;
    if (!writeOut())
        return false;
    if (!file_.flush())
        return failWithSystemError();
    if (!syncToDisk(file_))
        return failWithSystemError();
    if (refuseWhatMustNotBeReplaced())
        return false;
    // A failed commit has closed the file and removed its temporary copy; the reason is left.
    if (!file_.commit()) {
        const int code = lastSystemError();
        // The earlier file held open by another program: the code of the failed replace may
        // be lost by now, the lock is still there to see.
        if (heldOpenByAnotherProgram(path_))
            return fail(FileProblem::InUse);
        return failWithSystemError(code);
    }
    return true;
}

bool TextFileWriter::failWithSystemError(int code) {
    const FileProblem problem = problemOfSystemError(code);
    return fail(problem, problem == FileProblem::Other ? qt_error_string(code) : QString());
}

bool TextFileWriter::fail(FileProblem problem, const QString& reason) {
    problem_ = problem;
    reason_ = reason;
    pending_.clear();
    if (file_.isOpen()) {
        file_.cancelWriting();
        // A cancelled commit removes the unfinished file now. On Windows it has a name in the
        // folder until then, which the user would see beside the export while told of the
        // failure.
        file_.commit();
    }
    return false;
}

} // namespace vornask
