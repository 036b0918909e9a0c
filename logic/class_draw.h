// SPDX-License-Identifier: MIT
#pragma once

#include "class_roster.h"
#include "controls.h"
#include "message_box.h"
#include "random_source.h"
#include "timer.h"
#include "undrawn_entries.h"

#include <QString>

namespace vornask {

// What 抽签 and every tick of a roll draw: independent draws from the class, or, with 不重复抽取,
// draws among the entries not in the winners list, so that nobody is drawn twice until the
// list lets them go again. The list is changed through winners(), which keeps the count.
class ClassDraw {
public:
    ClassDraw(RandomSource& random, ClassRoster& classRoster, ListControl& winners,
              MessageBox& messages);

    ListControl& winners() { return winners_; }

    void setWithoutRepeats(bool on) { withoutRepeats_ = on; }
    // "不重复抽取（还剩 N 人）": the entries not yet in the list.
    QString withoutRepeatsText();

    // Draws into the result. Without repeats and with the whole class in the list, the result
    // stays, a roll stops, and the teacher is told once.
    void draw(TextControl& result, TextControl& rollButton, Timer& rolling);

private:
    RandomSource& random_;
    const ClassRoster& classRoster_;
    UndrawnEntries undrawn_;
    TalliedList winners_;
    MessageBox& messages_;
    bool withoutRepeats_ = false;
};

} // namespace vornask
