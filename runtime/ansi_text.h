// SPDX-License-Identifier: MIT
#pragma once

#include "file_problem.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

#include <optional>

namespace vornask {

// The code page of text files for the user's editor: the system's ANSI code page on Windows,
// code page 936 (GBK) elsewhere, since the program is made for Simplified Chinese systems.
QString ansiCodePageName();

// The text in the ANSI code page; empty when a character cannot be represented there, so that
// nothing is ever written as a silent "?".
std::optional<QByteArray> toAnsi(QStringView text);

// Sequential output of lines ending in CR LF in the ANSI code page. Nothing reaches the path
// until commit(), which replaces an earlier file whole once every byte of the new one is on the
// disk; a failed writer leaves the earlier file untouched. A symbolic link at the path is
// refused, never written through.
class AnsiTextWriter {
public:
    explicit AnsiTextWriter(const QString& path);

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
    // Fails for the error of the system call just made.
    bool failWithSystemError();

    QString path_;
    QSaveFile file_;
    QStringEncoder encoder_;
    QByteArray pending_; // encoded lines not yet handed to the system
    FileProblem problem_ = FileProblem::None;
    QString reason_;
};

} // namespace vornask
