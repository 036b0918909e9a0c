// SPDX-License-Identifier: MIT
#include "class_readings.h"

#include "file_reading.h"

#include <QFileInfo>

namespace vornask {

std::optional<ClassReadings::Stamp> ClassReadings::stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{info.size(), info.lastModified()};
}

// The pointer leads into rosters_, so it holds only until that table next changes; read() copies
// the class out at once. A file that cannot be read gives null, just as changed bytes do.
const RosterInUse* ClassReadings::keptAsItIs(const QString& path) const {
    // Reading the bytes is cheap, taking them apart is not; and a save that keeps the size and
    // the time of change is still seen.
    const auto kept = rosters_.constFind(path);
    if (kept == rosters_.constEnd())
        return nullptr;
    const FileContent content = readRegularFile(path, MaxRosterFileBytes);
    return content.problem == FileProblem::None && content.bytes == kept->bytes ? &*kept
                                                                                : nullptr;
}

ClassReadings::Reading ClassReadings::read(const QString& path) {
    if (const RosterInUse* kept = keptAsItIs(path))
        return {*kept, {}};
    QByteArray bytes;
    RosterReading reading = readRosterFile(path, &bytes);
    if (!reading.accepted()) {
        // From here on, even a return to the earlier bytes is parsed afresh.
        rosters_.remove(path);
        return {std::nullopt, std::move(reading)};
    }
    RosterInUse roster{Roster(std::move(reading.entries)), path, bytes};
    rosters_.insert(path, roster);
    return {std::move(roster), {}};
}

bool ClassReadings::isRefused(const QString& path) {
    if (keptAsItIs(path))
        return false;
    // Taken before the file is read: a save during the reading leaves the older stamp in refused_,
    // so the next call sees a difference and reads again.
    const std::optional<Stamp> stamp = stampOf(path);
    // Nothing at the path is no refusal; a folder there is tried on each call, with no stamp to
    // keep an answer under.
    if (!stamp)
        return !QFileInfo::exists(path) ? false : !readRosterFile(path).accepted();
    const auto kept = refused_.constFind(path);
    if (kept != refused_.constEnd() && kept->first == *stamp)
        return kept->second;
    const bool refused = !readRosterFile(path).accepted();
    // Accepted lists are noted too, as false, which spares them the next parse.
    refused_.insert(path, {*stamp, refused});
    return refused;
}

void ClassReadings::keep(const RosterInUse& roster) {
    // The built-in class has an empty path, and no file to compare with.
    if (!roster.path.isEmpty())
        rosters_.insert(roster.path, roster);
}

} // namespace vornask
