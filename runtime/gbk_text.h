// SPDX-License-Identifier: MIT
#pragma once

#include "file_problem.h"
#include "gbk.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

namespace vornask {

// Sequential output of lines ending in CR LF in GBK. Nothing reaches the path
// until commit(), which replaces an earlier file whole once every byte of the new one is on the
// disk; a failed writer leaves the earlier file untouched. A symbolic link at the path is
// refused, never written through.
class GbkTextWriter {
public:
    explicit GbkTextWriter(const QString& path);

    bool open();
    bool writeLine(QStringView text);
    bool commit();

    FileProblem problem() const { return problem_; }
    // The system's words for the last file error; empty where the problem says it all.
    QString systemReason() const { return reason_; }

private:
    bool refuseWhatMustNotBeReplaced();
    bool writeOut();
    bool fail(FileProblem problem, const QString& reason = QString());
    // Fails for a system error: by default that of the system call just made, read before
    // any other call can change it.
    bool failWithSystemError(int code = lastSystemError());

    QString path_;
    QSaveFile file_;
    GbkEncoder encoder_;
    QByteArray pending_; // encoded lines not yet handed to the system
    FileProblem problem_ = FileProblem::None;
    QString reason_;
};

} // namespace vornask
