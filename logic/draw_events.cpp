// SPDX-License-Identifier: MIT
#include "draw_events.h"

#include "texts.h"
#include "winners_list.h"

namespace vornask {

bool DrawEvents::drawOnce() {
    const std::optional<QString> entry = book_.drawEntry();
    if (entry) {
        shown_.setText(*entry);
    } else {
        // Stopped before the box: the box waits for the teacher, and ticks would go on
        // meanwhile. The name shown stays, and counts for nothing more.
        book_.rollSettled();
        roll_.stop();
        messages_.show(book_.draw().nobodyText(), texts::notice());
    }
    shown_.settle();
    return entry.has_value();
}

void DrawEvents::addShown() {
    addCurrentResult(shown_, book_.draw().winners(), messages_);
}

void DrawEvents::drawSettled() {
    // Heard first: adding may wait on a box.
    if (settled_)
        settled_(shown_.text());
    if (book_.countsEachDraw())
        addShown();
}

void DrawEvents::drawClicked() {
    if (drawOnce() && !roll_.isRolling())
        drawSettled();
}

void DrawEvents::ticked() {
    drawOnce();
    if (roll_.isRolling())
        book_.rollDrew();
}

void DrawEvents::rollClicked(const TextControl& speed) {
    startOrStop(roll_, speed, messages_);
    if (!roll_.isRolling() && book_.rollSettled())
        drawSettled();
    shown_.settle();
}

void DrawEvents::addClicked() {
    if (!book_.countsEachDraw())
        addShown();
}

} // namespace vornask
