// SPDX-License-Identifier: MIT
#include "scaling.h"

#include <QtMath>

#include <algorithm>

namespace vornask {

Scaling::Scaling(QSize design, QSize area)
    : factor_(
          std::min(qreal(area.width()) / design.width(), qreal(area.height()) / design.height())),
      offset_((area.width() - design.width() * factor_) / 2,
              (area.height() - design.height() * factor_) / 2) {}

QRect Scaling::rect(const QRect& design) const {
    const auto edge = [this](int at, qreal offset) { return qRound(offset + at * factor_); };
    const int left = edge(design.x(), offset_.x());
    const int top = edge(design.y(), offset_.y());
    const int right = edge(design.x() + design.width(), offset_.x());
    const int bottom = edge(design.y() + design.height(), offset_.y());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace vornask
