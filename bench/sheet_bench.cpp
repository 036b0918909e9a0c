// SPDX-License-Identifier: MIT
// An Excel workbook read as a class file, and a hostile one refused: the time from the file's
// name to the reading, and what memory the reading takes.
//
//   sheet_bench FILE.xlsx TIMES
//   -> read_median_us=… read_max_us=… peak_growth_kib=… private_growth_kib=… refused=0|1
//
// The peak is the highest resident memory during the first reading over the resident memory
// before it; the private growth what stays after all of them.

#include "measure.h"
#include "roster_file.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    using namespace vornask;
    using namespace vornask::bench;
    if (argc != 3) {
        std::fprintf(stderr, "usage: sheet_bench FILE.xlsx TIMES\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int times = std::atoi(argv[2]);
    // Once before, so that what the first reading loads for good is not counted as its own.
    const bool refused = !readRosterFile(path).accepted();
    const long privateBefore = privateResidentKiB();
    const long before = residentKiB();
    if (!resetPeakResident()) {
        std::fprintf(stderr, "sheet_bench: cannot reset the peak of resident memory\n");
        return 1;
    }
    std::vector<double> runs;
    long peak = 0;
    for (int i = 0; i < times; ++i) {
        const Clock::time_point start = Clock::now();
        const RosterReading reading = readRosterFile(path);
        runs.push_back(microsecondsSince(start));
        if (i == 0)
            peak = peakResidentKiB();
        if (reading.accepted() == refused) {
            std::fprintf(stderr, "sheet_bench: the readings differ\n");
            return 1;
        }
    }
    double worst = 0;
    for (const double run : runs)
        worst = std::max(worst, run);
    std::printf("read_median_us=%.0f\nread_max_us=%.0f\npeak_growth_kib=%ld\n"
                "private_growth_kib=%ld\nrefused=%d\n",
                median(runs), worst, peak - before, privateResidentKiB() - privateBefore,
                refused ? 1 : 0);
    return 0;
}
