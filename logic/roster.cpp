// SPDX-License-Identifier: MIT
#include "roster.h"

#include <array>
#include <string_view>

namespace vornask {

namespace {

// The class, compiled in from the roster file when the build is configured (roster.cmake).
// Two-character names carry two blanks in the middle so that every name covers the width of
// three characters.
constexpr std::array<std::u16string_view, RosterSize> Roster = {
#include "roster_table.inc"
};

} // namespace

QString rosterEntry(int position) {
    Q_ASSERT(position >= 1 && position <= RosterSize);
    // The table lives as long as the program: the string refers to it instead of copying it,
    // which keeps a draw free of allocations.
    const std::u16string_view entry = Roster[static_cast<std::size_t>(position - 1)];
    return QString::fromRawData(reinterpret_cast<const QChar*>(entry.data()),
                                static_cast<qsizetype>(entry.size()));
}

bool isRosterEntry(const QString& text) {
    for (const std::u16string_view entry : Roster)
        if (text == QStringView(entry))
            return true;
    return false;
}

} // namespace vornask
