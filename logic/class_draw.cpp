// SPDX-License-Identifier: MIT
#include "class_draw.h"

#include "draw.h"
#include "rolling_draw.h"
#include "texts.h"

namespace vornask {

ClassDraw::ClassDraw(RandomSource& random, ClassRoster& classRoster, ListControl& winners,
                     MessageBox& messages)
    : random_(random), classRoster_(classRoster), undrawn_(classRoster.roster(), winners),
      winners_(winners, undrawn_), messages_(messages) {
    classRoster.onReplaced([this] { undrawn_.setRoster(classRoster_.roster()); });
}

QString ClassDraw::withoutRepeatsText() {
    return QStringLiteral("不重复抽取（还剩 %1 人）").arg(undrawn_.count());
}

void ClassDraw::draw(TextControl& result, TextControl& rollButton, Timer& rolling) {
    if (!withoutRepeats_) {
        result.setText(drawEntry(random_, classRoster_.roster()));
        return;
    }
    if (const std::optional<QString> entry = undrawn_.draw(random_)) {
        result.setText(*entry);
        return;
    }
    // Stopped before the box: the box waits for the teacher, and ticks would go on meanwhile.
    stopRolling(rollButton, rolling);
    messages_.show(QStringLiteral("全班都已抽到。清除列表后重新开始。"), texts::notice());
}

} // namespace vornask
