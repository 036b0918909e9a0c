// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace vornask {

// A button of the main window: white in every state, its caption black in the middle, a thin
// frame with rounded corners alone showing hover, focus and a press. It paints itself rather
// than through a style sheet, which draws the same pixels but puts every control of its window
// under Qt's style-sheet style, about 2 ms of the start. To Qt and to assistive technology it
// is a QPushButton: it has no meta-object of its own.
class WhiteButton final : public QPushButton {
public:
    WhiteButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vornask
