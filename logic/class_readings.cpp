// SPDX-License-Identifier: MIT
#include "class_readings.h"

#include <QFileInfo>

namespace vornask {

std::optional<ClassReadings::Stamp> ClassReadings::stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{info.size(), info.lastModified()};
}

ClassReadings::Reading ClassReadings::read(const QString& path) {
    const std::optional<Stamp> stamp = stampOf(path);
    if (stamp) {
        const auto kept = rosters_.constFind(path);
        if (kept != rosters_.constEnd() && kept->first == *stamp)
            return {kept->second, {}};
    }
    QByteArray bytes;
    RosterReading reading = readRosterFile(path, &bytes);
    if (!reading.accepted()) {
        rosters_.remove(path);
        return {std::nullopt, std::move(reading)};
    }
    RosterInUse roster{Roster(std::move(reading.entries)), path, bytes};
    // A list changed while it was read is read again next time.
    if (stamp && stampOf(path) == stamp)
        rosters_.insert(path, {*stamp, roster});
    return {std::move(roster), {}};
}

bool ClassReadings::isRefused(const QString& path) {
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp)
        return !QFileInfo::exists(path) ? false : !readRosterFile(path).accepted();
    const auto kept = refused_.constFind(path);
    if (kept != refused_.constEnd() && kept->first == *stamp)
        return kept->second;
    const bool refused = !readRosterFile(path).accepted();
    refused_.insert(path, {*stamp, refused});
    return refused;
}

void ClassReadings::keep(const RosterInUse& roster) {
    if (roster.path.isEmpty())
        return;
    // Saved since it was read, the list is read again when wanted (the same size: rarely).
    const std::optional<Stamp> stamp = stampOf(roster.path);
    if (stamp && stamp->size == roster.bytes.size())
        rosters_.insert(roster.path, {*stamp, roster});
}

} // namespace vornask
