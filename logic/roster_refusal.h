// SPDX-License-Identifier: MIT
#pragma once

#include "roster_file.h"

#include <QString>

namespace vornask {

// "名单有误"
QString rosterRefusalTitle();

// The box that refuses a class list: the file, the reasons it is refused for (as many as fit a
// small screen, the first always), the count of the other faulty lines, and `outcome`, what the
// program does.
QString rosterRefusal(const QString& path, const RosterReading& reading, const QString& outcome);

} // namespace vornask
