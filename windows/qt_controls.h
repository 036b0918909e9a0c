#pragma once

#include "controls.h"

#include <QAbstractButton>
#include <QLineEdit>

class QLabel;
class QListWidget;

namespace vornask {

// The logic's view of the widgets that hold the program's state.

// Every write is announced to assistive technology as a new name of the label, even when the
// text stays the same.
class LabelText final : public TextControl {
public:
    explicit LabelText(QLabel& label) : label_(label) {}
    QString text() const override;
    void setText(const QString& text) override;

private:
    QLabel& label_;
};

// The caption of a button or the text of a text box, which need nothing beyond the widget's own.
template <typename Widget> class WidgetText final : public TextControl {
public:
    explicit WidgetText(Widget& widget) : widget_(widget) {}
    QString text() const override { return widget_.text(); }
    void setText(const QString& text) override { widget_.setText(text); }

private:
    Widget& widget_;
};

using ButtonText = WidgetText<QAbstractButton>;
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

private:
    QListWidget& list_;
};

} // namespace vornask
