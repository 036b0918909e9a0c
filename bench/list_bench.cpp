// SPDX-License-Identifier: MIT
// The winners list in the real main window, filled through its own "添加标签" button.
//
//   list_bench memory   resident memory grown by a full list of 32,767 items
//   list_bench add      one add with the list near empty and at 32,000 items
//   list_bench export   "导出到txt" with 0, 1,000, 10,000 and 32,767 items
//
// Each prints key=value lines; times in microseconds, medians of repeated runs.

#include "application.h"
#include "export_winners.h"
#include "main_window_harness.h"
#include "measure.h"
#include "object_names.h"
#include "winners_list.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace vornask::bench;

class WinnersBench {
public:
    WinnersBench()
        : add_(harness_.control<QPushButton>(vornask::form1::AddButton)),
          list_(harness_.control<QListWidget>(vornask::form1::WinnersList)) {
        // Something to add: a drawn entry in the big label.
        harness_.control<QPushButton>(vornask::form1::DrawButton).click();
        MainWindowHarness::drain();
        if (harness_.control<QLabel>(vornask::form1::DrawnName).text().isEmpty())
            fail(QStringLiteral("the draw button left the label empty"));
    }

    int count() const { return list_.count(); }

    // Adds until the list holds the given number of items, then lets the window catch up.
    void fillTo(int items) {
        while (list_.count() < items)
            add_.click();
        MainWindowHarness::drain();
        list_.scrollToBottom();
        MainWindowHarness::drain();
        if (list_.count() != items)
            fail(QStringLiteral("the list holds %1 items, not %2").arg(list_.count()).arg(items));
    }

    struct AddTimes {
        double handler = 0; // the click's own work, the item appended
        double idle = 0;    // until the window has laid out and repainted what follows from it
    };

    AddTimes timeOneAdd() {
        const int before = list_.count();
        const Clock::time_point start = Clock::now();
        add_.click();
        AddTimes times;
        times.handler = microsecondsSince(start);
        MainWindowHarness::drain();
        times.idle = microsecondsSince(start);
        if (list_.count() != before + 1)
            fail(QStringLiteral("an add did not add"));
        return times;
    }

    double timeOneExport() {
        QPushButton& exportButton = harness_.control<QPushButton>(vornask::form1::ExportButton);
        const auto& shown = harness_.messages().shown;
        const qsizetype before = shown.size();
        const Clock::time_point start = Clock::now();
        exportButton.click();
        const double elapsed = microsecondsSince(start);
        if (shown.size() != before + 1)
            fail(QStringLiteral("the export showed no message"));
        if (shown.last().text != QStringLiteral("导出完毕"))
            fail(QStringLiteral("the export said: %1").arg(shown.last().text));
        return elapsed;
    }

    qint64 exportedBytes() const {
        return QFileInfo(
                   QDir(harness_.folders().programFolder()).filePath(vornask::exportFileName()))
            .size();
    }

private:
    MainWindowHarness harness_;
    QPushButton& add_;
    QListWidget& list_;
};

int measureMemory() {
    WinnersBench bench;
    const long before = residentKiB();
    bench.fillTo(vornask::MaxWinners);
    const long after = residentKiB();
    std::printf("list_items=%d\nlist_growth_kib=%ld\nqt_version=%s\n", bench.count(),
                after - before, qVersion());
    return 0;
}

// Prints the median times of a run of adds from the list's present size.
void printAdds(WinnersBench& bench, const char* at, int adds) {
    std::vector<double> handler;
    std::vector<double> idle;
    for (int i = 0; i < adds; ++i) {
        const WinnersBench::AddTimes times = bench.timeOneAdd();
        handler.push_back(times.handler);
        idle.push_back(times.idle);
    }
    std::printf("add_at_%s_us=%.1f\nadd_handler_at_%s_us=%.1f\n", at, median(idle), at,
                median(handler));
}

int measureAdd() {
    constexpr int Adds = 101;
    WinnersBench bench;
    printAdds(bench, "0", Adds);
    bench.fillTo(32000);
    printAdds(bench, "32000", Adds);
    return 0;
}

int measureExport() {
    constexpr int Exports = 15;
    WinnersBench bench;
    // The empty list gives the cost of making, syncing and renaming the file alone.
    for (const int items : {0, 1000, 10000, vornask::MaxWinners}) {
        bench.fillTo(items);
        std::vector<double> times;
        for (int i = 0; i < Exports; ++i)
            times.push_back(bench.timeOneExport());
        // Every entry is six bytes in the code page, then CR LF.
        if (bench.exportedBytes() != qint64(items) * 8)
            fail(QStringLiteral("the export of %1 items has %2 bytes")
                     .arg(items)
                     .arg(bench.exportedBytes()));
        std::printf("export_%d_us=%.1f\n", items, median(times));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vornask::setUpApplication();
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "memory") == 0)
        return measureMemory();
    if (std::strcmp(mode, "add") == 0)
        return measureAdd();
    if (std::strcmp(mode, "export") == 0)
        return measureExport();
    std::fprintf(stderr, "usage: list_bench memory|add|export\n");
    return 2;
}
