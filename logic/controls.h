// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace vornask {

// The drawn name, the winners list and the speed are kept in their controls; the logic reaches
// them through these.
class TextControl {
public:
    virtual ~TextControl() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // A draw is over (a click, a tick, the roll stopped): what is shown now may be read out.
    virtual void settle() {}
};

class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int count() const = 0;
    virtual QString item(int position) const = 0;
    // -1 when nothing is selected.
    virtual int selected() const = 0;
    virtual void append(const QString& text) = 0;
    virtual void removeAt(int position) = 0;
    virtual void clear() = 0;
    // All items at once, as another class's list is shown.
    virtual void replaceAll(const QStringList& items) {
        clear();
        for (const QString& item : items)
            append(item);
    }
};

} // namespace vornask
