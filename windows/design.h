// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace vornask::design {

// Window and control measures are designed in twips: 15 twips make one device-independent
// pixel, which Qt scales on high-density screens.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QSize twipsSize(int width, int height) {
    return QSize(twips(width), twips(height));
}

// The faces to try for one of the design's fonts ("宋体", "黑体", "等线"), the design's own
// face first, then the nearest faces other systems have.
QStringList fontFamilies(const QString& designFace);

// The white ground of the design's windows and labels.
void paintWhite(QWidget* widget);

// A framed control on a white window (a list, a text box) keeps the frame the system's colours
// give it, instead of one drawn from the window's white.
void keepSystemFrame(QWidget* control);

// A regular-weight font of the design at the given point size.
QFont font(const QString& designFace, qreal pointSize);

} // namespace vornask::design
