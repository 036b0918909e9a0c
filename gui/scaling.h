// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

namespace vornask {

// A window's design grown to fill an area: every place and every font times one factor, the
// smaller of the two that make the design as wide or as tall as the area, the whole centred in
// it. A place's edges are rounded, not its size, so that controls the design puts side by side
// stay side by side, with no pixel between them.
class Scaling {
public:
    Scaling(QSize design, QSize area);

    qreal factor() const { return qreal(numerator_) / denominator_; }

    // A place of the design, in the area.
    QRect rect(const QRect& design) const;

private:
    int edge(int at, int areaLength, int designLength) const;

    QSize design_;
    QSize area_;
    // The factor as a fraction: an edge half a pixel over (the design's right edge on
    // 1920 x 1080) is then rounded alike by every processor, 32-bit ones included.
    int numerator_;
    int denominator_;
};

} // namespace vornask
