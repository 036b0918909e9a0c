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
// are two entries, and one of them in the list leaves the other. The class is counted against
// the list at the first draw, or when the count is asked with names in the list, so that a
// class drawn from with repeats costs nothing more; from then on a change of the list costs
// one lookup and a draw one pick, whatever the size of the class.
//
// The class is read where it is kept, never copied; whoever changes it says so with
// rosterReplaced() before the next draw.
class UndrawnEntries {
public:
    UndrawnEntries(const Roster& roster, const ListControl& winners);
    UndrawnEntries(Roster&&, const ListControl&) = delete; // would outlive the class it reads

    // The class is another: counted against the list when next asked.
    void rosterReplaced();
    // The class is read from here from now on, and counted when next asked.
    void readFrom(const Roster& roster);
    void readFrom(Roster&&) = delete;
    // The list's items were all replaced: counted again when next asked.
    void listReplaced() { rosterReplaced(); }
    // The list has changed: its item added, or about to be removed, or all of them removed.
    void listed(const QString& entry);
    void unlisted(const QString& entry);
    void listCleared();

    int count();
    // A uniform pick among them, as drawEntry picks from the class; none when all are listed.
    std::optional<QString> draw(RandomSource& random);

private:
    // The positions holding one text, and how often the list holds it. The first `listed` of
    // the positions are the ones taken.
    struct Tally {
        std::vector<int> positions;
        int listed = 0;
    };

    void countAgainstList();
    void freeAll();
    void take(int position);
    void giveBack(int position);

    const Roster* roster_;
    const ListControl& winners_;
    bool counted_ = false;
    int followed_ = 0; // the items of the list as followed, to see a change made around it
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
    void replaceAll(const QStringList& items) override;

private:
    ListControl& list_;
    UndrawnEntries& undrawn_;
};

} // namespace vornask
