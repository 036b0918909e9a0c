// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

#include <QStringList>

#include <functional>
#include <utility>

namespace vornask {

// The winners list, telling of each change once it is made, and keeping a copy of its items,
// so that what is written of it never reads them back out of the control.
class RecordedList final : public ListControl {
public:
    RecordedList(ListControl& list, std::function<void()> changed)
        : list_(list), changed_(std::move(changed)) {}

    const QStringList& items() const { return items_; }

    int count() const override { return list_.count(); }
    QString item(int position) const override { return list_.item(position); }
    int selected() const override { return list_.selected(); }
    void append(const QString& text) override {
        list_.append(text);
        items_.append(text);
        changed_();
    }
    void removeAt(int position) override {
        if (position < 0 || position >= list_.count())
            return;
        list_.removeAt(position);
        items_.removeAt(position);
        changed_();
    }
    void clear() override {
        list_.clear();
        items_.clear();
        changed_();
    }
    void replaceAll(const QStringList& items) override {
        list_.replaceAll(items);
        items_ = items;
        changed_();
    }

private:
    ListControl& list_;
    std::function<void()> changed_;
    QStringList items_;
};

} // namespace vornask
