// SPDX-License-Identifier: MIT
// An add to the winners list with the round kept on disk, against the add alone: a class of
// 10,000 names, 9,999 of them in the list, the record written after each add.
//
//   record_bench FOLDER TIMES
//   -> add_off_us=… add_on_us=… extra_us=… bytes=… file_us=… file_synced_us=… read_us=…
//
// add_off_us: the add alone, an item appended to the list (and taken away again); add_on_us:
// the same add followed by the record written whole (make, write, sync, rename); extra_us the
// difference of the medians. Of the write: file_us, the record's bytes ready made put in place
// by a QSaveFile without the sync, and file_synced_us the same with it, so that the sync's
// share and that of making the text show; read_us, the record read back, as at start. Each
// figure is the median of TIMES, interleaved.

#include "class_list.h"
#include "class_record.h"
#include "disk_sync.h"
#include "measure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace vornask;
using vornask::bench::Clock;
using vornask::bench::median;
using vornask::bench::microsecondsSince;

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "record_bench: %s\n", why);
    std::exit(1);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the record back");
    return file.readAll();
}

void putInPlace(const QString& path, const QByteArray& bytes, bool synced) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.flush() || (synced && !syncToDisk(file)) ||
        !file.commit())
        fail("cannot write the record's bytes");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int times = argc == 3 ? std::atoi(argv[2]) : 0;
    if (times <= 0 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: record_bench FOLDER TIMES\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString path = folder.filePath(QStringLiteral("Vornask记录-初二(3)班.txt"));
    const QString bytesPath = folder.filePath(QStringLiteral("bytes.txt"));

    const QStringList entries = bench::madeUpClass(10000).entries();
    ClassRecord record;
    record.withoutRepeats = true;
    record.winners = entries.mid(0, 9999);
    const QString added = entries.last();
    if (!writeClassRecord(path, record).written())
        fail("cannot write the record");
    const QByteArray bytes = readAll(path);

    std::vector<double> off, on, file, synced, read;
    for (int i = 0; i < times; ++i) {
        auto start = Clock::now();
        record.winners.append(added);
        record.winners.removeLast();
        off.push_back(microsecondsSince(start));

        start = Clock::now();
        record.winners.append(added);
        record.winners.removeLast();
        if (!writeClassRecord(path, record).written())
            fail("cannot write the record");
        on.push_back(microsecondsSince(start));

        start = Clock::now();
        putInPlace(bytesPath, bytes, false);
        file.push_back(microsecondsSince(start));

        start = Clock::now();
        putInPlace(bytesPath, bytes, true);
        synced.push_back(microsecondsSince(start));

        start = Clock::now();
        const RecordReading reading = readClassRecord(path);
        read.push_back(microsecondsSince(start));
        if (reading.damaged || reading.record.winners.size() != record.winners.size())
            fail("the record did not read back whole");
    }
    QFile::remove(path);
    QFile::remove(bytesPath);
    std::printf("add_off_us=%.1f\nadd_on_us=%.1f\nextra_us=%.1f\nbytes=%lld\nfile_us=%.1f\n"
                "file_synced_us=%.1f\nread_us=%.1f\n",
                median(off), median(on), median(on) - median(off),
                static_cast<long long>(bytes.size()), median(file), median(synced), median(read));
    return 0;
}
