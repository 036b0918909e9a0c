// SPDX-License-Identifier: MIT
// vornask-roster-table <class list> <table .inc> <names .txt> <teacher's class list>
//
// Reads the class list as the program reads one and writes the C++ initialiser of its entries,
// the entries as stored, one a line (UTF-8), and the class as the file a teacher edits, which
// the portable program comes with (UTF-8 with a byte-order mark and CR LF, as 编辑名单 writes
// it, so that Notepad on Windows 7 reads it too). The build runs it (logic/roster.cmake). A
// refused list writes nothing: its faults go to the standard error as "<file>:<line>: <reason>",
// each reason once at its first line with the other lines it is on, and the exit status is 1,
// which stops the build. Namesakes are accepted and reported on the standard output the same
// way.
#include "roster_file.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& file, int line, const QString& text) {
    std::fprintf(stream, "%s:%d: %s\n", qUtf8Printable(file), line > 0 ? line : 1,
                 qUtf8Printable(text));
}

// Each reason once, at its first line, with the others it is on.
void printFaults(const QString& file, const vornask::RosterReading& reading) {
    for (const vornask::RosterFault& fault : reading.faults)
        print(stderr, file, fault.line,
              fault.lines > 1 ? vornask::faultLinesText(fault) + QStringLiteral("：") + fault.text
                              : fault.text);
    if (reading.unlistedFaults > 0)
        std::fprintf(stderr, "%s: ……另有 %d 行有误\n", qUtf8Printable(file),
                     reading.unlistedFaults);
}

// The initialiser of a table of std::u16string_view: ASCII alone, whatever the compiler's
// source encoding.
QByteArray table(const QStringList& entries) {
    QByteArray text =
        "// Generated from the class list by vornask-roster-table; edit the list instead.\n";
    for (const QString& entry : entries) {
        text += "    u\"";
        for (const QChar c : entry)
            text += QByteArray("\\u") + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        text += "\",\n";
    }
    return text;
}

// Rewritten only when it changes, so that reading the list again rebuilds nothing.
bool writeIfChanged(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true;
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: vornask-roster-table <class list> <table .inc> <names .txt> "
                             "<teacher's class list>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const vornask::RosterReading reading =
        vornask::readRosterFile(file, nullptr, vornask::Namesakes::Noted);
    if (!reading.accepted()) {
        std::fprintf(stderr,
                     "名单文件有误，请改正以下各行后重新构建：%s\n"
                     "The class list is refused; correct these lines and build again: %s\n",
                     qUtf8Printable(file), qUtf8Printable(file));
        printFaults(file, reading);
        return 1;
    }
    if (!reading.namesakes.isEmpty())
        std::printf("同名的同学可以这样写，否则请改正 (namesakes are allowed; otherwise correct "
                    "them):\n");
    for (const vornask::RosterNote& namesake : reading.namesakes)
        print(stdout, file, namesake.line, namesake.text);
    const QByteArray names = reading.entries.join(QLatin1Char('\n')).toUtf8() + '\n';
    const QByteArray classList =
        "\xEF\xBB\xBF" + reading.entries.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    if (!writeIfChanged(QString::fromLocal8Bit(argv[2]), table(reading.entries)) ||
        !writeIfChanged(QString::fromLocal8Bit(argv[3]), names) ||
        !writeIfChanged(QString::fromLocal8Bit(argv[4]), classList)) {
        std::fprintf(stderr, "vornask-roster-table: cannot write the table\n");
        return 2;
    }
    return 0;
}
