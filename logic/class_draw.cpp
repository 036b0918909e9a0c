// SPDX-License-Identifier: MIT
#include "class_draw.h"

#include "draw.h"
#include "texts.h"

#include <QHash>

namespace vornask {

// Draws from the pupils present, either independently or among those not yet in the winners list.
// A replaced roster and a new list of absent pupils both lead to countPresent(), which rebuilds
// the roster of those present and hands it to undrawn_, so both ways of drawing use the same
// entries.
ClassDraw::ClassDraw(RandomSource& random, const ClassRoster& classRoster, ListControl& winners)
    : random_(random), classRoster_(classRoster), undrawn_(classRoster.roster(), winners),
      winners_(winners, undrawn_) {
    connect(&classRoster, &ClassRoster::replaced, this, [this] { countPresent(); });
}

QString ClassDraw::withoutRepeatsText() {
    return QStringLiteral("不重复抽取（还剩 %1 人）").arg(undrawnCount());
}

void ClassDraw::setAbsent(const QStringList& absent) {
    absent_ = absent;
    countPresent();
}

QList<bool> ClassDraw::absentFlags() const {
    QHash<QString, int> left;
    for (const QString& entry : absent_)
        ++left[entry];
    QList<bool> flags;
    const QStringList& entries = classRoster_.roster().entries();
    flags.reserve(entries.size());
    for (const QString& entry : entries) {
        // Each match uses up one absence: with A absent twice, the class A, B, A, A gives true,
        // false, true, false.
        const auto found = left.find(entry);
        const bool absent = found != left.end() && *found > 0;
        if (absent)
            --*found;
        flags.append(absent);
    }
    return flags;
}

void ClassDraw::countPresent() {
    absentCount_ = 0;
    present_.reset();
    if (!absent_.isEmpty()) {
        const QList<bool> absent = absentFlags();
        const QStringList& entries = classRoster_.roster().entries();
        QStringList present;
        present.reserve(entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (absent[i])
                ++absentCount_;
            else
                present.append(entries[i]);
        }
        // With everyone absent present_ stays empty and drawnFrom() gives the whole class, so
        // draw() and undrawnCount() ask everyoneAbsent() first.
        if (absentCount_ > 0 && !present.isEmpty())
            present_.emplace(std::move(present));
    }
    // Comes last, as drawnFrom() chooses by whether present_ is set.
    undrawn_.readFrom(drawnFrom());
}

std::optional<QString> ClassDraw::draw() {
    if (everyoneAbsent())
        return std::nullopt;
    if (!withoutRepeats_)
        return drawEntry(random_, drawnFrom());
    return undrawn_.draw(random_);
}

QString ClassDraw::nobodyText() const {
    return everyoneAbsent() ? texts::everyoneAbsent() : texts::everyoneDrawn();
}

} // namespace vornask
