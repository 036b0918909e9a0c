// SPDX-License-Identifier: MIT
#pragma once

#include "announce_pace.h"
#include "controls.h"

#include <QLineEdit>

class QListWidget;

namespace vornask {

class NameLabel;
class Roll;

// The logic's view of the widgets that hold the program's state.

// The drawn name. Every write is announced to assistive technology, even of the same text,
// except while a roll brings names: then a few a second, and the one left when it stops.
class LabelText final : public TextControl {
public:
    LabelText(NameLabel& label, const Roll& rolling) : label_(label), rolling_(rolling) {}
    QString text() const override;
    void setText(const QString& text) override;
    // After the rolling may have stopped: the name left is announced if it has not been.
    void settle() override;

private:
    bool isRolling() const;

    NameLabel& label_;
    const Roll& rolling_;
    AnnouncePace pace_;
};

// The text of a text box, which needs nothing beyond the widget's own.
template <typename Widget> class WidgetText final : public TextControl {
public:
    explicit WidgetText(Widget& widget) : widget_(widget) {}
    QString text() const override { return widget_.text(); }
    void setText(const QString& text) override { widget_.setText(text); }

private:
    Widget& widget_;
};

using LineEditText = WidgetText<QLineEdit>;

class ListWidgetControl final : public ListControl {
public:
    explicit ListWidgetControl(QListWidget& list) : list_(list) {}
    int count() const override;
    QString item(int position) const override;
    // The selected item, not the current one: after a removal nothing is selected.
    int selected() const override;
    void append(const QString& text) override;
    void removeAt(int position) override;
    void clear() override;
    // Filled in one go: the view places the rows once.
    void replaceAll(const QStringList& items) override;

private:
    QListWidget& list_;
};

} // namespace vornask
