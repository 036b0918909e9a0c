// SPDX-License-Identifier: MIT
// Writes a made-up class list, for the start-up of the program with a class of its own.
//
//   make_class_list SIZE PATH

#include "class_list.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size <= 0) {
        std::fprintf(stderr, "usage: make_class_list SIZE PATH\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = vornask::bench::madeUpClassList(size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_class_list: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
