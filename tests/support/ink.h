// SPDX-License-Identifier: MIT
// Where a text is inked, in device pixels, to tell a text drawn whole from one cut off.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>

namespace vornask::test {

// The pixels in which a picture of a control differs from one of the bare control.
struct Ink {
    QRect bounds;
    bool overFrame = false; // some of it where the bare control is not white
};

inline Ink inkBetween(const QImage& bareImage, const QImage& shownImage) {
    const QImage bare = bareImage.convertToFormat(QImage::Format_RGB32);
    const QImage shown = shownImage.convertToFormat(QImage::Format_RGB32);
    Ink ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y)) {
                ink.bounds |= QRect(x, y, 1, 1);
                ink.overFrame |= bare.pixel(x, y) != qRgb(255, 255, 255);
            }
    return ink;
}

// The ink of each line of a text drawn in lines, top to bottom: the runs of rows holding ink,
// parted by rows with none.
inline QList<QRect> inkLines(const QImage& bareImage, const QImage& shownImage) {
    const QImage bare = bareImage.convertToFormat(QImage::Format_RGB32);
    const QImage shown = shownImage.convertToFormat(QImage::Format_RGB32);
    QList<QRect> lines;
    bool inLine = false;
    for (int y = 0; y < shown.height(); ++y) {
        QRect row;
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                row |= QRect(x, y, 1, 1);
        if (!row.isEmpty() && inLine)
            lines.last() |= row;
        else if (!row.isEmpty())
            lines.append(row);
        inLine = !row.isEmpty();
    }
    return lines;
}

// The size of a text's ink drawn with nothing to cut it off, at the given density.
inline QSize freeInkSize(const QFont& font, const QString& text, qreal ratio) {
    const QFontMetricsF metrics(font);
    const qreal margin = metrics.height();
    const QSizeF room(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin);
    QImage image((room * ratio).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage blank = image;
    QPainter painter(&image);
    // Scaled by the painter: Qt 5 paints on an image at a whole device pixel ratio only.
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    painter.end();
    return inkBetween(blank, image).bounds.size();
}

} // namespace vornask::test
