// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

#include <QStringList>

#include <functional>
#include <utility>

namespace vornask {

// The winners list, telling of each change once it is made.
class RecordedList final : public ListControl {
public:
    RecordedList(ListControl& list, std::function<void()> changed)
        : list_(list), changed_(std::move(changed)) {}

    // Read from the control itself, which may also be changed around this.
    QStringList items() const {
        QStringList all;
        const int size = list_.count();
        all.reserve(size);
        for (int i = 0; i < size; ++i)
            all.append(list_.item(i));
        return all;
    }

    int count() const override { return list_.count(); }
    QString item(int position) const override { return list_.item(position); }
    int selected() const override { return list_.selected(); }
    void append(const QString& text) override {
        list_.append(text);
        changed_();
    }
    void removeAt(int position) override {
        if (position < 0 || position >= list_.count())
            return;
        list_.removeAt(position);
        changed_();
    }
    void clear() override {
        list_.clear();
        changed_();
    }
    void replaceAll(const QStringList& items) override {
        list_.replaceAll(items);
        changed_();
    }

private:
    ListControl& list_;
    std::function<void()> changed_;
};

} // namespace vornask
