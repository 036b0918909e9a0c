// SPDX-License-Identifier: MIT
#include "undrawn_entries.h"

#include "draw.h"

namespace vornask {

// Keeps the free positions of a class in step with the winners list, so that a draw is one pick
// from a vector. TalliedList passes its changes on to the tallies, which lead from a text to its
// positions, and slotOf_ leads from those to their slots in free_. A draw takes nothing itself:
// the entry leaves free_ once it is appended to the list.
UndrawnEntries::UndrawnEntries(const Roster& roster, const ListControl& winners)
    : roster_(&roster), winners_(winners) {}

void UndrawnEntries::rosterReplaced() {
    counted_ = false;
    tallies_.clear();
}

void UndrawnEntries::readFrom(const Roster& roster) {
    roster_ = &roster;
    rosterReplaced();
}

void UndrawnEntries::listed(const QString& entry) {
    ++followed_;
    // Before the class is counted there are no tallies to find.
    const auto found = tallies_.find(entry);
    if (found == tallies_.end())
        return;
    Tally& tally = *found;
    // Listed more often than the class holds it: nobody more to take.
    if (tally.listed < static_cast<int>(tally.positions.size()))
        take(tally.positions[static_cast<std::size_t>(tally.listed)]);
    ++tally.listed;
}

// Undoes listed() in reverse, the last position taken first. With namesakes at 3 and 8 listed
// three times, the first removal gives nothing back, the second gives back 8 and the third 3.
void UndrawnEntries::unlisted(const QString& entry) {
    --followed_;
    const auto found = tallies_.find(entry);
    if (found == tallies_.end() || found->listed == 0)
        return;
    Tally& tally = *found;
    --tally.listed;
    if (tally.listed < static_cast<int>(tally.positions.size()))
        giveBack(tally.positions[static_cast<std::size_t>(tally.listed)]);
}

void UndrawnEntries::listCleared() {
    followed_ = 0;
    // Before the class is counted there is nothing to free: the first count fills free_ and
    // slotOf_.
    if (counted_)
        freeAll();
}

int UndrawnEntries::count() {
    // Nobody listed: the whole class, which need not be counted for that.
    if (!counted_ && winners_.count() == 0)
        return roster_->size();
    countAgainstList();
    return static_cast<int>(free_.size());
}

std::optional<QString> UndrawnEntries::draw(RandomSource& random) {
    countAgainstList();
    if (free_.empty())
        return std::nullopt;
    // drawPosition counts from 1, the slots from 0.
    const int slot = drawPosition(random, static_cast<int>(free_.size())) - 1;
    return roster_->entry(free_[static_cast<std::size_t>(slot)]);
}

void UndrawnEntries::countAgainstList() {
    // A list filled or emptied other than through TalliedList is counted afresh.
    if (counted_ && followed_ == winners_.count())
        return;
    tallies_.clear();
    tallies_.reserve(roster_->size());
    for (int position = 1; position <= roster_->size(); ++position)
        tallies_[roster_->entry(position)].positions.push_back(position);
    freeAll();
    counted_ = true;
    // listed() counts every item up again, so the replay ends with followed_ equal to the list's
    // count.
    followed_ = 0;
    for (int i = 0; i < winners_.count(); ++i)
        listed(winners_.item(i));
}

void UndrawnEntries::freeAll() {
    for (Tally& tally : tallies_)
        tally.listed = 0;
    const auto size = static_cast<std::size_t>(roster_->size());
    free_.resize(size);
    slotOf_.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        free_[i] = static_cast<int>(i) + 1;
        slotOf_[i] = static_cast<int>(i);
    }
}

void UndrawnEntries::take(int position) {
    // The last free position takes the place of the one taken.
    const auto slot = static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(position - 1)]);
    // With 1, 2, 3, 4 free, taking 2 leaves 1, 4, 3, and position 4 now stands in slot 1.
    const int last = free_.back();
    free_[slot] = last;
    slotOf_[static_cast<std::size_t>(last - 1)] = static_cast<int>(slot);
    free_.pop_back();
    // Written last: when the position taken is itself the last one, the lines above have just
    // given it a slot.
    slotOf_[static_cast<std::size_t>(position - 1)] = -1;
}

void UndrawnEntries::giveBack(int position) {
    slotOf_[static_cast<std::size_t>(position - 1)] = static_cast<int>(free_.size());
    free_.push_back(position);
}

void TalliedList::append(const QString& text) {
    list_.append(text);
    undrawn_.listed(text);
}

void TalliedList::removeAt(int position) {
    if (position < 0 || position >= list_.count())
        return;
    // Told before the removal, while the item can still be read at its position.
    undrawn_.unlisted(list_.item(position));
    list_.removeAt(position);
}

void TalliedList::clear() {
    list_.clear();
    undrawn_.listCleared();
}

void TalliedList::replaceAll(const QStringList& items) {
    list_.replaceAll(items);
    undrawn_.listReplaced();
}

} // namespace vornask
