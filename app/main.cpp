// SPDX-License-Identifier: MIT
#include "application.h"
#include "class_start.h"
#include "clock.h"
#include "desktop_url_opener.h"
#include "file_size_limit.h"
#include "file_watcher.h"
#include "folders.h"
#include "main_window.h"
#include "qt_message_box.h"
#include "roster_refusal.h"
#include "random_source.h"
#include "services.h"
#include "session_bus.h"
#include "speech.h"
#include "system_text_editor.h"
#include "timer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    vornask::keepRunningPastFileSizeLimit();
    // The program takes no command line: Qt would otherwise read options such as -stylesheet or
    // -qwindowgeometry from it and change the window. Only the program's own name is passed on.
    static char programName[] = "vornask-draw";
    static char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
    static int qtArgc = 1;
    vornask::setUpScaling();
    vornask::goWithoutAbsentSessionBus();
    QApplication app(qtArgc, qtArgv);
    vornask::setUpApplication();

    // The class the teacher was last using, if there is a class list. A list with faults is not
    // drawn from: the teacher is told which lines to correct, and the program draws from
    // another class, or, with none that reads, ends.
    vornask::SystemFolders folders;
    vornask::StartingRoster start = vornask::findStartingRoster(folders);
    if (!start.roster) {
        vornask::QtMessageBox().show(start.refusal, vornask::rosterRefusalTitle());
        return 1;
    }

    // The services outlive every window, the settings window included.
    vornask::SystemClock clock;
    vornask::EntropyRandomSource random(clock);
    vornask::DesktopUrlOpener urls;
    vornask::SystemTextEditor editor;
    const std::unique_ptr<vornask::Speech> speech = vornask::makeSystemSpeech();
    const vornask::Services services{
        .random = random,
        .makeMessageBox =
            [](QWidget& owner) { return std::make_unique<vornask::QtMessageBox>(&owner); },
        .urls = urls,
        .folders = folders,
        .makeTimer = [](vornask::TimerRole) { return std::make_unique<vornask::PreciseTimer>(); },
        .editor = editor,
        .makeFileWatcher = [] { return std::make_unique<vornask::SystemFileWatcher>(); },
        .clock = clock,
        .speech = *speech,
    };

    // Deletes itself when closed; the program ends when its last window has closed.
    auto* window = new vornask::MainWindow(services, std::move(*start.roster), start.notice);
    window->show();
    return QApplication::exec();
}
