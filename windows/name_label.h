// SPDX-License-Identifier: MIT
#pragma once

#include "clickable_label.h"

namespace vornask {

// The big label showing the drawn name. While rolling it shows up to a thousand names a
// second, drawn from outlines at this size; it keeps each name's picture so that a repaint
// only copies it.
//
// Assistive technology reads it by the name last announced, not by every text it shows: the
// label does not report its own changes, and announce() says when it reads as it shows.
class NameLabel final : public ClickableLabel {
    Q_OBJECT
public:
    explicit NameLabel(const QString& text, QWidget* parent = nullptr);

    QString spokenName() const { return spokenName_; }
    void announce();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString spokenName_;
};

} // namespace vornask
