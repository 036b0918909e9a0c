// SPDX-License-Identifier: MIT
#include "white_button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace vornask {

namespace {

// The frame's colour; a press shows over focus, and focus over the mouse.
QColor frameColour(QStyle::State state) {
    if (state & QStyle::State_Sunken)
        return QColor(0x00, 0x44, 0x7f);
    if (state & QStyle::State_HasFocus)
        return QColor(0x00, 0x67, 0xc0);
    if ((state & QStyle::State_Enabled) && (state & QStyle::State_MouseOver))
        return QColor(0x3c, 0x8f, 0xdc);
    return QColor(0xa0, 0xa0, 0xa0);
}

// A frame one pixel wide with corners of a two-pixel radius, antialiased. Each side is a strip
// between its corners, followed by its halves of the two corners, each an eighth of a circle
// stroked with square ends; the sides go bottom, right, left, top. Drawn in exactly these
// strokes, in this order, it is the frame of "border: 1px solid; border-radius: 2px" to the
// pixel, at every scale: overlapping antialiased strokes add up, so the order shows.
void drawFrame(QPainter& painter, const QRectF& box, const QColor& colour) {
    constexpr qreal Radius = 2;
    // The circle the corner strokes follow: half the pen inside the box's corner square.
    constexpr qreal Diameter = 2 * Radius - 1;
    const qreal left = box.left() + 0.5;
    const qreal top = box.top() + 0.5;
    const qreal right = box.right() - 2 * Radius + 0.5;
    const qreal bottom = box.bottom() - 2 * Radius + 0.5;
    const QRectF topLeft(left, top, Diameter, Diameter);
    const QRectF topRight(right, top, Diameter, Diameter);
    const QRectF bottomLeft(left, bottom, Diameter, Diameter);
    const QRectF bottomRight(right, bottom, Diameter, Diameter);

    struct Eighth {
        QRectF circle;
        int start; // degrees, counter-clockwise from three o'clock
        int span;
    };
    struct Side {
        QRectF strip;
        Eighth first;
        Eighth second;
    };
    const qreal width = box.width();
    const qreal height = box.height();
    const Side sides[] = {
        {QRectF(box.left() + Radius, box.bottom() - 1, width - 2 * Radius, 1),
         {bottomLeft, -90, -45},
         {bottomRight, -90, 45}},
        {QRectF(box.right() - 1, box.top() + Radius, 1, height - 2 * Radius),
         {topRight, 45, -45},
         {bottomRight, 315, 45}},
        {QRectF(box.left(), box.top() + Radius, 1, height - 2 * Radius),
         {topLeft, 135, 45},
         {bottomLeft, 180, 45}},
        {QRectF(box.left() + Radius, box.top(), width - 2 * Radius, 1),
         {topLeft, 135, -45},
         {topRight, 45, 45}},
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(colour, 1, Qt::SolidLine, Qt::SquareCap);
    for (const Side& side : sides) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(side.strip);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const Eighth& eighth : {side.first, side.second})
            painter.drawArc(eighth.circle, eighth.start * 16, eighth.span * 16);
    }
    painter.restore();
}

} // namespace

WhiteButton::WhiteButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Repainted when the mouse comes and goes, for the frame.
    setAttribute(Qt::WA_Hover);
}

void WhiteButton::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawFrame(painter, QRectF(rect()), frameColour(option.state));

    // The caption as the style draws a button's, inside the frame, black whatever the system's
    // colours; it does not move when the button is down.
    QPalette colours = option.palette;
    colours.setColor(QPalette::ButtonText, Qt::black);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, rect().adjusted(1, 1, -1, -1), flags, colours, isEnabled(),
                          text(), QPalette::ButtonText);
}

} // namespace vornask
