// SPDX-License-Identifier: MIT
#include "roster.h"

#include <iterator>
#include <string_view>

namespace vornask {

namespace {

// The built-in class, compiled in from the class list the build is configured with
// (roster.cmake), stored as the program reads a class list.
constexpr std::u16string_view BuiltIn[] = {
#include "roster_table.inc"
};

static_assert(std::size(BuiltIn) >= 1 && std::size(BuiltIn) <= MaxRosterSize);

} // namespace

const Roster& Roster::builtIn() {
    static const Roster roster = [] {
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(std::size(BuiltIn)));
        // The table lives as long as the program: the strings refer to it instead of copying.
        for (const std::u16string_view entry : BuiltIn)
            entries.append(QString::fromRawData(reinterpret_cast<const QChar*>(entry.data()),
                                                static_cast<qsizetype>(entry.size())));
        return Roster(std::move(entries));
    }();
    return roster;
}

Roster::Roster(QStringList entries) : entries_(std::move(entries)) {
    Q_ASSERT(!entries_.isEmpty() && entries_.size() <= MaxRosterSize);
}

QString Roster::entry(int position) const {
    Q_ASSERT(position >= 1 && position <= size());
    return entries_.at(position - 1);
}

} // namespace vornask
