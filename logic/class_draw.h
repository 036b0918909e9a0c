// SPDX-License-Identifier: MIT
#pragma once

#include "class_roster.h"
#include "controls.h"
#include "random_source.h"
#include "undrawn_entries.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vornask {

// What 抽签 and every tick of a roll draw: independent draws from the class, or, with 不重复抽取,
// draws among the entries not in the winners list, so that nobody is drawn twice until the
// list lets them go again. The list is changed through winners(), which keeps the count.
class ClassDraw final : public QObject {
    Q_OBJECT
public:
    ClassDraw(RandomSource& random, const ClassRoster& classRoster, ListControl& winners);

    ListControl& winners() { return winners_; }

    void setWithoutRepeats(bool on) { withoutRepeats_ = on; }
    // "不重复抽取（还剩 N 人）": the entries not yet in the list.
    QString withoutRepeatsText();

    // The entry drawn; none without repeats once the whole class is in the list.
    std::optional<QString> draw();

private:
    RandomSource& random_;
    const ClassRoster& classRoster_;
    UndrawnEntries undrawn_;
    TalliedList winners_;
    bool withoutRepeats_ = false;
};

} // namespace vornask
