// SPDX-License-Identifier: MIT
#pragma once

#include "class_roster.h"
#include "roster_file.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace vornask {

// The class lists of the folder as last read: switching back to a class takes its list apart
// again only when its bytes differ, and the 班级 menu marks the refused lists without reading
// every list each time it opens (once its size or time of change differ).
class ClassReadings {
public:
    struct Reading {
        std::optional<RosterInUse> roster; // when the list is accepted
        RosterReading refusal;              // why it is not, when it is not
    };

    // The class in the list at `path`: kept for when it is wanted again.
    Reading read(const QString& path);
    // Whether the list at `path` is there and refused; its names are not kept.
    bool isRefused(const QString& path);
    // A class read elsewhere, kept as if read here.
    void keep(const RosterInUse& roster);

private:
    // The class kept for `path` while its file holds the bytes it was read from; else none.
    const RosterInUse* keptAsItIs(const QString& path) const;

    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static std::optional<Stamp> stampOf(const QString& path);

    QHash<QString, RosterInUse> rosters_;
    QHash<QString, std::pair<Stamp, bool>> refused_;
};

} // namespace vornask
