#pragma once

#include "clickable_label.h"

namespace vornask {

// The big label showing the drawn name. While rolling it shows up to a thousand names a
// second, drawn from outlines at this size; it keeps each name's picture so that a repaint
// only copies it.
class NameLabel final : public ClickableLabel {
    Q_OBJECT
public:
    using ClickableLabel::ClickableLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vornask
