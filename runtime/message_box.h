// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

// Messages modal to the whole program, each with a text, a title, one OK button and no icon.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Returns when the user has dismissed the box.
    virtual void show(const QString& text, const QString& title) = 0;
    // Returns at once, the box left open. While the box of an earlier showLatest() is still
    // open, that box says this instead: news that comes faster than the user dismisses it
    // (a class list saved again and again) keeps one box, with the latest word, and never
    // waits inside another box.
    virtual void showLatest(const QString& text, const QString& title) = 0;
};

} // namespace vornask
