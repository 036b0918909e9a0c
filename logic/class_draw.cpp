// SPDX-License-Identifier: MIT
#include "class_draw.h"

#include "draw.h"

namespace vornask {

ClassDraw::ClassDraw(RandomSource& random, const ClassRoster& classRoster, ListControl& winners)
    : random_(random), classRoster_(classRoster), undrawn_(classRoster.roster(), winners),
      winners_(winners, undrawn_) {
    connect(&classRoster, &ClassRoster::replaced, this, [this] { undrawn_.rosterReplaced(); });
}

QString ClassDraw::withoutRepeatsText() {
    return QStringLiteral("不重复抽取（还剩 %1 人）").arg(undrawn_.count());
}

std::optional<QString> ClassDraw::draw() {
    if (!withoutRepeats_)
        return drawEntry(random_, classRoster_.roster());
    return undrawn_.draw(random_);
}

} // namespace vornask
