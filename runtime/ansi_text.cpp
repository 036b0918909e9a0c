// SPDX-License-Identifier: MIT
#include "ansi_text.h"

#include "disk_sync.h"

#include <QFileInfo>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include "windows_code_page.h"
#endif

namespace vornask {

namespace {

// Lines are gathered and handed to the system in pieces of this size.
constexpr qsizetype ChunkSize = 64 * 1024;

#ifdef Q_OS_WIN
// Windows converts by itself: Qt's converter for the system code page would put "?" in place of
// a character the code page lacks, without a word. No encoder is needed.
QStringEncoder makeEncoder() {
    return QStringEncoder();
}

std::optional<QByteArray> convert(QStringEncoder& /*encoder*/, QStringView text) {
    return toWindowsAnsiCodePage(text);
}
#else
// Stateless: every text is converted whole, so nothing is carried from one to the next.
QStringEncoder makeEncoder() {
    return QStringEncoder("GBK", QStringConverter::Flag::Stateless);
}

std::optional<QByteArray> convert(QStringEncoder& encoder, QStringView text) {
    if (!encoder.isValid())
        return std::nullopt;
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
#endif

std::optional<QByteArray> encode(QStringEncoder& encoder, QStringView text) {
    // The encoder drops a lone surrogate without flagging it, so check the UTF-16 first.
    if (!text.isValidUtf16())
        return std::nullopt;
    return convert(encoder, text);
}

// No one may write the file: its own read-only flag, which even an administrator's export
// respects rather than replacing it.
bool isReadOnly(const QFileInfo& info) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & anyWrite) || !info.isWritable();
}

} // namespace

QString ansiCodePageName() {
#ifdef Q_OS_WIN
    return windowsAnsiCodePageName();
#else
    return QStringLiteral("GBK");
#endif
}

std::optional<QByteArray> toAnsi(QStringView text) {
    QStringEncoder encoder = makeEncoder();
    return encode(encoder, text);
}

AnsiTextWriter::AnsiTextWriter(const QString& path)
    : path_(path), file_(path), encoder_(makeEncoder()) {}

bool AnsiTextWriter::open() {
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

bool AnsiTextWriter::refuseWhatMustNotBeReplaced() {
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

bool AnsiTextWriter::writeLine(QStringView text) {
    if (problem_ != FileProblem::None)
        return false;
    const std::optional<QByteArray> bytes = encode(encoder_, text);
    if (!bytes)
        return fail(FileProblem::Encoding);
    pending_ += *bytes;
    pending_ += "\r\n";
    return pending_.size() < ChunkSize || writeOut();
}

bool AnsiTextWriter::writeOut() {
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

bool AnsiTextWriter::commit() {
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
    if (!file_.commit())
        return failWithSystemError();
    return true;
}

bool AnsiTextWriter::failWithSystemError() {
    const int code = lastSystemError(); // before any other call can change it
    const FileProblem problem = problemOfSystemError(code);
    return fail(problem, problem == FileProblem::Other ? qt_error_string(code) : QString());
}

bool AnsiTextWriter::fail(FileProblem problem, const QString& reason) {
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
