// SPDX-License-Identifier: MIT
// Switching between two classes of 10,000 names each, through their entries in the menu 班级 of
// the real main window, to the first draw from the new class: the entry chosen, then 抽签
// clicked, until the window is idle again with a name of the new class in the big label.
//
//   class_switch_bench [SWITCHES]   (21 unless given)
//
// Prints key=value lines: the median and the longest switch, in milliseconds.

#include "application.h"
#include "class_catalog.h"
#include "class_list.h"
#include "main_window_harness.h"
#include "measure.h"
#include "object_names.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace vornask::bench;

constexpr int ClassSize = 10000;

struct Class {
    QString name;
    unsigned seed;
};
const Class Classes[] = {{QStringLiteral("初二(3)班"), 3}, {QStringLiteral("初二(5)班"), 5}};

void writeClasses(const QString& folder) {
    for (const Class& each : Classes) {
        QFile file(QDir(folder).filePath(vornask::classListFileName(each.name)));
        const QByteArray bytes = madeUpClassList(ClassSize, each.seed);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }
}

// The entry of the class in the menu 班级, as it is when the menu opens.
QAction& classEntry(QMenu& menu, const QString& name) {
    emit menu.aboutToShow();
    const QList<QAction*> entries = menu.actions();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const QAction* entry) {
        return entry->objectName() == QLatin1String(vornask::form1::ClassEntry) &&
               entry->text() == name;
    });
    if (found == entries.end())
        fail(QStringLiteral("the menu 班级 has no entry %1").arg(name));
    return **found;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vornask::setUpApplication();
    const int switches = argc > 1 ? std::atoi(argv[1]) : 21;
    if (switches <= 0) {
        std::fprintf(stderr, "usage: class_switch_bench [SWITCHES]\n");
        return 2;
    }
    MainWindowHarness harness({}, writeClasses);
    auto& menu = harness.control<QMenu>(vornask::form1::ClassMenu);
    auto& draw = harness.control<QPushButton>(vornask::form1::DrawButton);
    auto& name = harness.control<QLabel>(vornask::form1::DrawnName);
    const vornask::Roster rosters[] = {madeUpClass(ClassSize, Classes[0].seed),
                                       madeUpClass(ClassSize, Classes[1].seed)};

    std::vector<double> times;
    // The first switch to each is not counted: it reads the file from a cold start.
    for (int i = -2; i < switches; ++i) {
        const int to = (i + 2) % 2;
        QAction& entry = classEntry(menu, Classes[to].name);
        MainWindowHarness::drain();
        const Clock::time_point start = Clock::now();
        entry.trigger();
        draw.click();
        MainWindowHarness::drain();
        const double elapsed = microsecondsSince(start);
        if (!rosters[to].contains(name.text()))
            fail(QStringLiteral("after the switch to %1 the draw gave '%2'")
                     .arg(Classes[to].name, name.text()));
        if (i >= 0)
            times.push_back(elapsed);
    }
    std::printf("switch_median_ms=%.2f\nswitch_max_ms=%.2f\nswitches=%d\n", median(times) / 1000,
                *std::max_element(times.begin(), times.end()) / 1000, switches);
    return 0;
}
