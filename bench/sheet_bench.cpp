// SPDX-License-Identifier: MIT
// An Excel workbook read as a class file, and a hostile one refused: the time from the file's
// name to the reading, and what memory the reading takes.
//
//   sheet_bench FILE.xlsx TIMES
//   -> read_median_us=… read_max_us=… peak_growth_kib=… private_growth_kib=… refused=0|1
//      xml_median_us=… (a sheet read)
//
// The peak is the highest resident memory during the first reading over the resident memory
// before it; the private growth what stays after all of them. The yardstick of a sheet read,
// timed in turn with each reading: Qt's XML reader alone going through the sheet and its
// strings, inflated beforehand, which is the most of what a reading can cost.

#include "files.h"
#include "measure.h"
#include "roster_file.h"
#include "xlsx_sheet.h"
#include "zip_archive.h"

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The parts the workbooks read have: the first sheet, and the strings under either name.
QList<QByteArray> inflatedParts(const QByteArray& bytes) {
    const vornask::ZipArchive zip(bytes);
    QList<QByteArray> parts;
    for (const QByteArray& name :
         {QByteArrayLiteral("xl/worksheets/sheet1.xml"), QByteArrayLiteral("xl/sharedStrings.xml"),
          QByteArrayLiteral("xl/strings.xml")}) {
        QByteArray part;
        if (zip.has(name) && zip.read(name, 1 << 30, [&](const QByteArray& piece) {
                part += piece;
                return true;
            }) == vornask::ZipProblem::None)
            parts.append(part);
    }
    return parts;
}

// Every token of the parts, read as the sheet reader reads them.
long tokensOf(const QList<QByteArray>& parts) {
    long tokens = 0;
    for (const QByteArray& part : parts) {
        QXmlStreamReader xml;
        xml.setNamespaceProcessing(false);
        for (qsizetype at = 0; at < part.size(); at += vornask::ZipPieceBytes) {
            xml.addData(part.mid(at, vornask::ZipPieceBytes));
            while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid)
                ++tokens;
        }
    }
    return tokens;
}

} // namespace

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
    const QByteArray bytes = test::readFile(path);
    const bool sheet = readSheet(bytes).accepted();
    const QList<QByteArray> parts = sheet ? inflatedParts(bytes) : QList<QByteArray>();
    std::vector<double> runs;
    std::vector<double> xmlRuns;
    long tokens = 0;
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
        if (sheet) {
            const Clock::time_point xmlStart = Clock::now();
            tokens += tokensOf(parts);
            xmlRuns.push_back(microsecondsSince(xmlStart));
        }
    }
    double worst = 0;
    for (const double run : runs)
        worst = std::max(worst, run);
    std::printf("read_median_us=%.0f\nread_max_us=%.0f\npeak_growth_kib=%ld\n"
                "private_growth_kib=%ld\nrefused=%d\n",
                median(runs), worst, peak - before, privateResidentKiB() - privateBefore,
                refused ? 1 : 0);
    if (sheet)
        std::printf("xml_median_us=%.0f\nxml_tokens=%ld\n", median(xmlRuns), tokens / times);
    return 0;
}
