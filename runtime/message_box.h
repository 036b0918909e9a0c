// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace vornask {

// Messages modal to the whole program, each with a text, a title and no icon: one OK button,
// or the two buttons of a question.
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
    // A question with 确定 and 取消: whether the user chose 确定. Returns when answered.
    virtual bool ask(const QString& text, const QString& title) = 0;
    // A line of text to type, `label` above its box: what was typed when the user chose 确定,
    // none for 取消.
    virtual std::optional<QString> askLine(const QString& label, const QString& title) = 0;
};

} // namespace vornask
