// SPDX-License-Identifier: MIT
// A class list saved again and again while the program runs and nobody dismisses the box that
// tells of it, as a teacher pressing Ctrl+S over and over: the resident memory at the start,
// after the first box and after the last save, and the boxes open at the end.
//
//   box_storm_bench SAVES
//   -> saves=… rss_start_kib=… rss_first_box_kib=… rss_end_kib=… growth_kib=… boxes_open=…
//
// The real message box, owned by a window on screen; the file watcher and the wait for a save
// to settle stand in, so that each save is read at once. Every save is another class, of 3 to
// 42 names; every seventh has a faulty line and is refused. Between two saves the event loop
// runs as it would in the program. A box that waits in an event loop of its own ends the run.

#include "boxes.h"
#include "class_list.h"
#include "class_roster.h"
#include "fakes.h"
#include "files.h"
#include "measure.h"
#include "qt_message_box.h"
#include "roster_file.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace vornask;
using vornask::bench::madeUpClassList;
using vornask::bench::residentKiB;

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "box_storm_bench: %s\n", why);
    std::exit(1);
}

void save(const QString& path, const QByteArray& bytes) {
    if (!test::writeFile(path, bytes))
        fail("cannot write the class list");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int saves = argc == 2 ? std::atoi(argv[1]) : 0;
    if (saves <= 0) {
        std::fprintf(stderr, "usage: box_storm_bench SAVES\n");
        return 2;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        fail("cannot make a temporary folder");
    test::FakeFolders folders;
    folders.program = folder.path();
    const QString path = QDir(folder.path()).filePath(rosterFileName());
    save(path, madeUpClassList(43));
    QByteArray bytes;
    const RosterReading first = readRosterFile(path, &bytes);
    if (!first.accepted())
        fail("the first class list is refused");

    QWidget window;
    window.resize(665, 456);
    window.show();
    QtMessageBox messages(&window);
    test::FakeTextEditor editor;
    auto watcher = std::make_unique<test::FakeFileWatcher>();
    auto settle = std::make_unique<test::FakeTimer>();
    test::FakeFileWatcher& watched = *watcher;
    test::FakeTimer& settled = *settle;
    ClassRoster classRoster(RosterInUse{Roster(first.entries), path, bytes}, folders, editor,
                            std::move(watcher), std::move(settle), messages);
    QCoreApplication::processEvents();

    const long start = residentKiB();
    long firstBox = 0;
    for (int i = 1; i <= saves; ++i) {
        QByteArray next = madeUpClassList(3 + i % 40, static_cast<unsigned>(i + 1));
        if (i % 7 == 0)
            next += "Tom,Li\r\n";
        save(path, next);
        watched.change();
        bool read = false;
        if (test::waitsInALoopOfItsOwn([&] { read = settled.step(); }))
            fail("the box waited in an event loop of its own");
        if (!read)
            fail("the save was not read");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i == 1)
            firstBox = residentKiB();
    }
    const auto open = static_cast<int>(test::openBoxes().size());
    if (open != 1)
        fail("not one box open at the end");
    if (saves % 7 != 0 && classRoster.roster().size() != 3 + saves % 40)
        fail("the class in use is not the last saved");
    const long end = residentKiB();
    std::printf("saves=%d\nrss_start_kib=%ld\nrss_first_box_kib=%ld\nrss_end_kib=%ld\n"
                "growth_kib=%ld\nboxes_open=%d\n",
                saves, start, firstBox, end, end - firstBox, open);
    return 0;
}
