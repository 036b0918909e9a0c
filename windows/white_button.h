// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace vornask {

// A button of the main window: white in every state, its caption black in the middle, a thin
// frame with rounded corners alone showing hover, focus and a press. It paints itself, as a
// style sheet on the window did pixel for pixel: the sheet put every control of the window
// under Qt's style-sheet style, which cost the start about 2 ms. To Qt and to assistive
// technology it is a QPushButton: it has no meta-object of its own.
class WhiteButton final : public QPushButton {
public:
    WhiteButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vornask
