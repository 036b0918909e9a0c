// SPDX-License-Identifier: MIT
#include "scaling.h"

#include <QtGlobal>

namespace vornask {

namespace {

// The floor of a / b, for b > 0.
qint64 floorDivided(qint64 a, qint64 b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

Scaling::Scaling(QSize design, QSize area) : design_(design), area_(area) {
    const bool byWidth =
        qint64(area.width()) * design.height() <= qint64(area.height()) * design.width();
    numerator_ = byWidth ? area.width() : area.height();
    denominator_ = byWidth ? design.width() : design.height();
}

int Scaling::edge(int at, int areaLength, int designLength) const {
    // offset + at × factor, times twice the denominator, is a whole number; rounded half up.
    const qint64 twice = qint64(areaLength) * denominator_ - qint64(designLength) * numerator_ +
                         2 * qint64(at) * numerator_;
    return int(floorDivided(twice + denominator_, 2 * qint64(denominator_)));
}

QRect Scaling::rect(const QRect& design) const {
    const int left = edge(design.x(), area_.width(), design_.width());
    const int top = edge(design.y(), area_.height(), design_.height());
    const int right = edge(design.x() + design.width(), area_.width(), design_.width());
    const int bottom = edge(design.y() + design.height(), area_.height(), design_.height());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace vornask
