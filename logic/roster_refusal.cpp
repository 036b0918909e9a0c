// SPDX-License-Identifier: MIT
#include "roster_refusal.h"

#include "placed_file.h"

#include <QStringList>

#include <algorithm>

namespace vornask {

namespace {

// The box of a refusal fits a small screen, 1024 x 768 at 150 %, above its task bar: it lays
// the text out in rows of some RowWidth half-width characters (a Chinese one takes two), and
// has room for MessageRows of them.
constexpr int RowWidth = 40;
constexpr int MessageRows = 20;
// The runs of lines named for one reason; the others are counted.
constexpr int ShownRuns = 3;

int rowsOf(QStringView line) {
    int width = 0;
    for (const QChar c : line) {
        if (!c.isLowSurrogate())
            width += c.unicode() < 0x1100 ? 1 : 2;
    }
    return std::max(1, (width + RowWidth - 1) / RowWidth);
}

int rowsOf(const QStringList& lines) {
    int rows = 0;
    for (const QString& line : lines)
        rows += rowsOf(line);
    return rows;
}

QString faultLine(const RosterFault& fault) {
    const QString lines = faultLinesText(fault, ShownRuns);
    return lines.isEmpty() ? fault.text : lines + QStringLiteral("：") + fault.text;
}

// The file, the reasons it is refused for, as many as fit with the rest (the first always),
// the count of the other faulty lines, and what the program does.
} // namespace

QString rosterRefusal(const QString& path, const RosterReading& reading, const QString& outcome) {
    const QStringList before{QStringLiteral("名单文件有误："), shownPath(path), QString()};
    const QStringList after{QString(), outcome};
    const QString further = QStringLiteral("……另有 %1 行有误");
    int room = MessageRows - rowsOf(before) - rowsOf(after) - 1;
    QStringList reasons;
    int unlisted = reading.unlistedFaults;
    for (const RosterFault& fault : reading.faults) {
        const QString line = faultLine(fault);
        if (!reasons.isEmpty() && rowsOf(line) > room) {
            room = 0;
            unlisted += fault.lines;
            continue;
        }
        room -= rowsOf(line);
        reasons.append(line);
    }
    if (unlisted > 0)
        reasons.append(further.arg(unlisted));
    return (before + reasons + after).join(QLatin1Char('\n'));
}

QString rosterRefusalTitle() {
    return QStringLiteral("名单有误");
}


} // namespace vornask
