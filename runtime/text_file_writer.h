// SPDX-License-Identifier: MIT
#pragma once

#include "file_problem.h"
#include "gbk.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

namespace vornask {

// The encodings the program writes: GBK for the export, which editors on Chinese Windows open
// as it is; UTF-8 with a byte-order mark for the class list, which every Notepad reads and
// which holds any name.
enum class TextEncoding { Gbk, Utf8WithMark };

// Sequential output of lines ending in CR LF. Nothing reaches the path
// until commit(), which replaces an earlier file whole once every byte of the new one is on the
// disk; a failed writer leaves the earlier file untouched. A symbolic link at the path is
// refused, never written through.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path, TextEncoding encoding = TextEncoding::Gbk);

    bool open();
    bool writeLine(QStringView text);
    bool commit();

    FileProblem problem() const { return problem_; }
    // The system's words for the last file error; empty where the problem says it all.
    QString systemReason() const { return reason_; }

private:
    bool refuseWhatMustNotBeReplaced();
    std::optional<QByteArray> encode(QStringView text);
    bool writeOut();
    bool fail(FileProblem problem, const QString& reason = QString());
    // Fails for a system error: by default that of the system call just made, read before
    // any other call can change it.
    bool failWithSystemError(int code = lastSystemError());

    QString path_;
    QSaveFile file_;
    TextEncoding encoding_;
    GbkEncoder encoder_;
    QByteArray pending_; // encoded lines not yet handed to the system
    FileProblem problem_ = FileProblem::None;
    QString reason_;
};

} // namespace vornask
