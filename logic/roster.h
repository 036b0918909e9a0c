// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vornask {

// The largest class the program draws from.
inline constexpr int MaxRosterSize = 10000;

// A class: its entries at positions 1 to size(), each stored as it is shown. Two-character
// names carry two blanks in the middle, so that they cover the width of three characters.
class Roster {
public:
    // The class compiled into the program, drawn from when no class list is found.
    static const Roster& builtIn();

    // One to MaxRosterSize entries, as a class list gives them.
    explicit Roster(QStringList entries);

    int size() const { return static_cast<int>(entries_.size()); }
    // The entry at a position from 1 to size().
    QString entry(int position) const;
    const QStringList& entries() const { return entries_; }
    bool contains(QStringView text) const { return entries_.contains(text); }

private:
    QStringList entries_;
};

} // namespace vornask
