// SPDX-License-Identifier: MIT
#pragma once

#include "class_roster.h"
#include "folders.h"

#include <QString>

#include <optional>

namespace vornask {

// What the program starts with: in the folder of the teacher's classes, the class it was last
// using, else the default class, else the first; with no class list at all, the built-in
// class. Only that class is read. When it is refused, another class that reads is drawn from
// instead (the default class first), with a notice of why; with none, there is only the
// refusal, to be shown captioned rosterRefusalTitle() before the program ends.
struct StartingRoster {
    std::optional<RosterInUse> roster;
    QString refusal; // with no class to start with
    QString notice;  // with one: the class wanted was refused, said once the window is open
};

StartingRoster findStartingRoster(const Folders& folders);

} // namespace vornask
