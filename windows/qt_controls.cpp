#include "qt_controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace vornask {

QString LabelText::text() const {
    return label_.text();
}

void LabelText::setText(const QString& text) {
    const bool unchanged = label_.text() == text;
    label_.setText(text);
    // The label reports a change of its name itself; a draw of the same entry again is news to
    // a screen reader too, so that one is reported here.
    if (unchanged && label_.accessibleName().isEmpty()) {
        QAccessibleEvent event(&label_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

int ListWidgetControl::count() const {
    return list_.count();
}

QString ListWidgetControl::item(int position) const {
    const QListWidgetItem* entry = list_.item(position);
    return entry ? entry->text() : QString();
}

int ListWidgetControl::selected() const {
    const QList<QListWidgetItem*> chosen = list_.selectedItems();
    return chosen.isEmpty() ? -1 : list_.row(chosen.first());
}

void ListWidgetControl::append(const QString& text) {
    list_.addItem(text);
}

void ListWidgetControl::removeAt(int position) {
    QListWidgetItem* entry = list_.item(position);
    if (!entry)
        return;
    const bool wasSelected = entry->isSelected();
    delete list_.takeItem(position);
    // The view would pass the selection on to a neighbour; a list box leaves none.
    if (wasSelected)
        list_.clearSelection();
}

void ListWidgetControl::clear() {
    list_.clear();
}

} // namespace vornask
