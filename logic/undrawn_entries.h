// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "random_source.h"
#include "roster.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace vornask {

// The entries of a class not yet in the winners list, counted entry by entry: two namesakes
// are two entries, and one of them in the list leaves the other. A change of the list costs
// one lookup and a draw one pick, whatever the size of the class.
class UndrawnEntries {
public:
    explicit UndrawnEntries(Roster roster);

    // A new class, counted against the list as it stands.
    void recount(Roster roster, const ListControl& winners);
    void listed(const QString& entry);
    void unlisted(const QString& entry);
    void listCleared();

    int count() const { return static_cast<int>(free_.size()); }
    // A uniform pick among them, as DrawEntry picks from the class; none when all are listed.
    std::optional<QString> draw(RandomSource& random) const;

private:
    // The positions holding one text, and how often the list holds it. The first `listed` of
    // the positions are the ones taken.
    struct Tally {
        std::vector<int> positions;
        int listed = 0;
    };

    void countClass();
    void take(int position);
    void giveBack(int position);

    Roster roster_;
    QHash<QString, Tally> tallies_;
    std::vector<int> free_;   // the positions not taken, in no order
    std::vector<int> slotOf_; // where each position stands in free_, -1 when taken
};

// The winners list, telling UndrawnEntries of every change made through it.
class TalliedList final : public ListControl {
public:
    TalliedList(ListControl& list, UndrawnEntries& undrawn) : list_(list), undrawn_(undrawn) {}

    int count() const override { return list_.count(); }
    QString item(int position) const override { return list_.item(position); }
    int selected() const override { return list_.selected(); }
    void append(const QString& text) override;
    void removeAt(int position) override;
    void clear() override;

private:
    ListControl& list_;
    UndrawnEntries& undrawn_;
};

} // namespace vornask
