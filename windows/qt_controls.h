#pragma once

#include "controls.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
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

class ButtonText final : public TextControl {
public:
    explicit ButtonText(QAbstractButton& button) : button_(button) {}
    QString text() const override;
    void setText(const QString& text) override;

private:
    QAbstractButton& button_;
};

class LineEditText final : public TextControl {
public:
    explicit LineEditText(QLineEdit& edit) : edit_(edit) {}
    QString text() const override;
    void setText(const QString& text) override;

private:
    QLineEdit& edit_;
};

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
