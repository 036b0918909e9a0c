// SPDX-License-Identifier: MIT
// The desktop opens the file with the user's preferred program for its type (plain text, a
// spreadsheet), through xdg-open, whose exit status says whether it found one: a desktop
// without a program for that type ends it with a status other than 0.
#include "system_text_editor.h"

#include <QProcess>

namespace vornask {

void SystemTextEditor::edit(const QString& path, std::function<void()> failed) {
    // Never deleted while it runs: deleting a QProcess kills it, and with it the program that
    // xdg-open may have become. One still running when the program ends is left to run.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         opener->deleteLater();
                         failed();
                     });
    opener->start(QStringLiteral("xdg-open"), {path});
    opener->closeWriteChannel();
}

} // namespace vornask
