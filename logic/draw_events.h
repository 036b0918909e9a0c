// SPDX-License-Identifier: MIT
#pragma once

#include "class_book.h"
#include "controls.h"
#include "message_box.h"
#include "rolling_draw.h"

#include <QString>

#include <functional>
#include <utility>

namespace vornask {

// What 抽签, a tick of the roll, 开始/停止 and the ways of adding do with the class in use and
// the name shown: with 不重复抽取 a draw that settles (抽签 while nothing rolls, the name a roll
// stops on) goes into the winners list by itself, and adding does nothing more.
class DrawEvents {
public:
    // `settled` hears each name a draw settles on, as it is shown, once.
    DrawEvents(ClassBook& book, Roll& roll, TextControl& shown, MessageBox& messages,
               std::function<void(const QString& entry)> settled = {})
        : book_(book), roll_(roll), shown_(shown), messages_(messages),
          settled_(std::move(settled)) {}

    void drawClicked();
    void ticked();
    // `speed`: the speed box, read as the roll starts.
    void rollClicked(const TextControl& speed);
    // 添加标签, or a click on the name.
    void addClicked();

private:
    // Shows the next name; when nobody is left, stops the roll and tells the teacher.
    bool drawOnce();
    void addShown();
    // The name shown is the draw's outcome.
    void drawSettled();

    ClassBook& book_;
    Roll& roll_;
    TextControl& shown_;
    MessageBox& messages_;
    std::function<void(const QString& entry)> settled_;
};

} // namespace vornask
