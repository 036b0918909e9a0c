// SPDX-License-Identifier: MIT
// A class list saved again while the program runs, read on the program's own file watcher and
// settle timer: the time from the start of the save to the new class being drawn from.
//
//   reread_bench SIZE TIMES
//   -> in_place_median_ms=… in_place_max_ms=… replaced_median_ms=… replaced_max_ms=…
//
// Each save writes another class of SIZE names, the two ways editors save: over the file
// itself, and into a new file renamed over it. The window's other services are stand-ins; the
// message box that tells of the new class returns at once.

#include "class_list.h"
#include "class_roster.h"
#include "fakes.h"
#include "file_watcher.h"
#include "files.h"
#include "measure.h"
#include "roster_file.h"
#include "timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace vornask;
using Steady = std::chrono::steady_clock;
using vornask::bench::madeUpClass;
using vornask::bench::madeUpClassList;
using vornask::bench::median;

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "reread_bench: %s\n", why);
    std::exit(1);
}

void save(const QString& path, const QByteArray& bytes, bool inPlace) {
    if (inPlace) {
        if (!test::writeFile(path, bytes))
            fail("cannot write the class list");
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail("cannot replace the class list");
}

void idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void printTimes(const char* how, const std::vector<double>& times) {
    std::printf("%s_median_ms=%.1f\n%s_max_ms=%.1f\n", how, median(times), how,
                *std::max_element(times.begin(), times.end()));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    const int times = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size <= 0 || size > MaxRosterSize || times <= 0) {
        std::fprintf(stderr, "usage: reread_bench SIZE TIMES\n");
        return 2;
    }

    QTemporaryDir folder;
    if (!folder.isValid())
        fail("cannot make a temporary folder");
    test::FakeFolders folders;
    folders.program = folder.path();
    folders.documents = folder.path();
    const QString path = QDir(folder.path()).filePath(rosterFileName());
    save(path, madeUpClassList(size, 1), true);
    QByteArray bytes;
    const RosterReading first = readRosterFile(path, &bytes);
    if (!first.accepted())
        fail("the first class list is refused");

    test::FakeTextEditor editor;
    test::FakeMessageBox messages;
    ClassRoster classRoster(RosterInUse{Roster(first.entries), path, bytes}, folders, editor,
                            std::make_unique<SystemFileWatcher>(), std::make_unique<PreciseTimer>(),
                            messages);

    std::vector<double> inPlace;
    std::vector<double> replaced;
    for (int i = 0; i < 2 * times; ++i) {
        // Another class every time, so that every save changes the list.
        const Roster next = madeUpClass(size, static_cast<unsigned>(i + 2));
        const QByteArray nextBytes = madeUpClassList(size, static_cast<unsigned>(i + 2));
        const bool overItself = i % 2 == 0;

        QEventLoop loop;
        Steady::time_point taken{};
        messages.onShow = [&] {
            taken = Steady::now();
            loop.quit();
        };
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        const Steady::time_point saved = Steady::now();
        save(path, nextBytes, overItself);
        loop.exec();
        messages.onShow = nullptr;
        if (taken == Steady::time_point{} || classRoster.roster().entries() != next.entries())
            fail("the saved class is not the one drawn from within 5 s");
        (overItself ? inPlace : replaced)
            .push_back(std::chrono::duration<double, std::milli>(taken - saved).count());
        // Whatever the save still has the watcher tell comes before the next save.
        idle(100);
    }
    printTimes("in_place", inPlace);
    printTimes("replaced", replaced);
    return 0;
}
