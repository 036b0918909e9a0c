// SPDX-License-Identifier: MIT
#include "qt_controls.h"

#include "name_label.h"
#include "rolling_draw.h"

#include <QLineEdit>
#include <QListWidget>

namespace vornask {

QString LabelText::text() const {
    return label_.text();
}

void LabelText::setText(const QString& text) {
    // The label takes the text first, since announce() speaks whatever the label holds at that
    // moment.
    label_.setText(text);
    if (!isRolling()) {
        pace_.reset();
        label_.announce();
    } else if (pace_.tick(rolling_.interval())) {
        label_.announce();
    }
}

void LabelText::settle() {
    if (isRolling())
        return;
    pace_.reset();
    // A name that setText() already announced during the roll is not announced a second time when
    // it turns out to be the last.
    if (label_.spokenName() != label_.text())
        label_.announce();
}

// A roll with an interval of 0 counts as stopped here: its writes are announced one by one, and
// tick() is only given intervals above 0.
bool LabelText::isRolling() const {
    return rolling_.isRolling() && rolling_.interval() > 0;
}

int ListWidgetControl::count() const {
    return list_.count();
}

QString ListWidgetControl::item(int position) const {
    const QListWidgetItem* entry = list_.item(position);
    // A position outside the list has no entry and reads as an empty string.
    return entry ? entry->text() : QString();
}

int ListWidgetControl::selected() const {
    const QList<QListWidgetItem*> chosen = list_.selectedItems();
    return chosen.isEmpty() ? -1 : list_.row(chosen.first());
}

void ListWidgetControl::append(const QString& text) {
    list_.addItem(text);
    // The name just added is the one the class watches for.
    list_.scrollToItem(list_.item(list_.count() - 1));
}

void ListWidgetControl::removeAt(int position) {
    QListWidgetItem* entry = list_.item(position);
    if (!entry)
        return;
    // Read before the delete, which leaves entry dangling. takeItem() hands the row over to the
    // caller, so it is freed here.
    const bool wasSelected = entry->isSelected();
    delete list_.takeItem(position);
    // The view would pass the selection on to a neighbour; a list box leaves none.
    if (wasSelected)
        list_.clearSelection();
}

void ListWidgetControl::clear() {
    list_.clear();
}

void ListWidgetControl::replaceAll(const QStringList& items) {
    list_.clear();
    list_.addItems(items);
    if (list_.count() > 0)
        list_.scrollToItem(list_.item(list_.count() - 1));
}

} // namespace vornask
