// SPDX-License-Identifier: MIT
#pragma once

#include "class_roster.h"
#include "controls.h"
#include "random_source.h"
#include "undrawn_entries.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace vornask {

// What 抽签 and every tick of a roll draw: independent draws from the class, or, with 不重复抽取,
// draws among the entries not in the winners list, so that nobody is drawn twice until the
// list lets them go again. Pupils absent are drawn in neither way. The list is changed through
// winners(), which keeps the count.
class ClassDraw final : public QObject {
    Q_OBJECT
public:
    ClassDraw(RandomSource& random, const ClassRoster& classRoster, ListControl& winners);

    ListControl& winners() { return winners_; }

    void setWithoutRepeats(bool on) { withoutRepeats_ = on; }
    bool withoutRepeats() const { return withoutRepeats_; }
    // "不重复抽取（还剩 N 人）": the entries not yet in the list.
    QString withoutRepeatsText();
    // The entries present and not yet in the list.
    int undrawnCount() { return everyoneAbsent() ? 0 : undrawn_.count(); }

    // The entries of the pupils absent, once for each (namesakes as often as absent); those not
    // in the class count for nobody.
    void setAbsent(const QStringList& absent);
    // The entries of the class absent.
    int absentCount() const { return absentCount_; }
    // One flag for each entry of the class, in its order: absent. Of namesakes, the first are
    // the absent ones.
    QList<bool> absentFlags() const;

    // The entry drawn; none when the whole class is absent, or without repeats once everyone
    // present is in the list.
    std::optional<QString> draw();
    // What a draw that gave none says, captioned texts::notice().
    QString nobodyText() const;

private:
    void countPresent();
    const Roster& drawnFrom() const { return present_ ? *present_ : classRoster_.roster(); }
    bool everyoneAbsent() const { return absentCount_ == classRoster_.roster().size(); }

    RandomSource& random_;
    const ClassRoster& classRoster_;
    UndrawnEntries undrawn_;
    TalliedList winners_;
    bool withoutRepeats_ = false;
    QStringList absent_;
    int absentCount_ = 0;
    // The class less its absent pupils, while some are absent and some are not.
    std::optional<Roster> present_;
};

} // namespace vornask
