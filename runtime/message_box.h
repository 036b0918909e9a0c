// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

// A message modal to the whole program, with a text, a title, one OK button and no icon;
// show() returns when the user has dismissed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text, const QString& title) = 0;
};

} // namespace vornask
