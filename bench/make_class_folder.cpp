// SPDX-License-Identifier: MIT
// Fills a folder with a teacher's classes, for the start-up of the program among them: made-up
// class lists, the one in use with the round drawn so far kept in its record (不重复抽取 on),
// and the settings naming it as the class in use.
//
//   make_class_folder FOLDER CLASSES SIZE IN_USE_SIZE ROUND
//
// CLASSES class lists "Vornask名单-班N.txt" (N from 1) of SIZE names each, but the first, the
// class in use, of IN_USE_SIZE names, the first ROUND of them its round.

#include "class_catalog.h"
#include "class_list.h"
#include "class_record.h"
#include "kept_settings.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

void writeOrFail(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_class_folder: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const int classes = argc == 6 ? std::atoi(argv[2]) : 0;
    const int size = argc == 6 ? std::atoi(argv[3]) : 0;
    const int inUseSize = argc == 6 ? std::atoi(argv[4]) : 0;
    const int round = argc == 6 ? std::atoi(argv[5]) : -1;
    if (classes <= 0 || size <= 0 || inUseSize <= 0 || round < 0 || round > inUseSize) {
        std::fprintf(stderr, "usage: make_class_folder FOLDER CLASSES SIZE IN_USE_SIZE ROUND\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString inUse = QStringLiteral("班1");
    for (int i = 1; i <= classes; ++i) {
        const QString name = QStringLiteral("班%1").arg(i);
        writeOrFail(folder.filePath(vornask::classListFileName(name)),
                    vornask::bench::madeUpClassList(i == 1 ? inUseSize : size, unsigned(i)));
    }

    vornask::ClassRecord record;
    record.withoutRepeats = true;
    record.winners = vornask::bench::madeUpClass(inUseSize, 1).entries().mid(0, round);
    if (!vornask::writeClassRecord(folder.filePath(vornask::classRecordFileName(inUse)), record)
             .written()) {
        std::fprintf(stderr, "make_class_folder: cannot write the record\n");
        return 1;
    }
    vornask::KeptSettings settings;
    settings.setValue(vornask::KeptSettings::classInUse(), inUse);
    if (!settings.write(folder.path()).written()) {
        std::fprintf(stderr, "make_class_folder: cannot write the settings\n");
        return 1;
    }
    return 0;
}
