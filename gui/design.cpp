// SPDX-License-Identifier: MIT
#include "design.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace vornask::design {

// Builds the design's fonts and gives widgets their ground colours and label settings.
// mainWindowFont() finds a control's row in mainWindowFonts and passes its face and scaled size to
// font(), which takes its families from fontFamilies(). setUpLabel() ends in paintWhite(), while
// keepSystemFrame() replaces the inherited white for framed controls.
QStringList fontFamilies(Face face) {
    switch (face) {
    case Face::Song:
        return {QStringLiteral("宋体"),
                QStringLiteral("SimSun"),
                QStringLiteral("NSimSun"),
                QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("Source Han Serif SC"),
                QStringLiteral("AR PL UMing CN"),
                QStringLiteral("Songti SC"),
                QStringLiteral("STSong")};
    case Face::Hei:
        return {QStringLiteral("黑体"),
                QStringLiteral("SimHei"),
                QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Zen Hei"),
                QStringLiteral("Heiti SC"),
                QStringLiteral("STHeiti")};
    case Face::DengXian:
        // Older Windows lacks DengXian but has YaHei, the closest in shape.
        return {QStringLiteral("等线"),
                QStringLiteral("DengXian"),
                QStringLiteral("Microsoft YaHei"),
                QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Zen Hei"),
                QStringLiteral("PingFang SC")};
    }
    // Each Face returns above; a new one needs its own case, since reaching this is undefined
    // behaviour.
    Q_UNREACHABLE();
}

QFont font(Face face, qreal pointSize) {
    QFont result;
    result.setFamilies(fontFamilies(face));
    // When none of the families is installed, Qt picks a substitute by this hint.
    result.setStyleHint(face == Face::Song ? QFont::Serif : QFont::SansSerif);
    result.setPointSizeF(pointSize);
    result.setWeight(QFont::Normal);
    result.setItalic(false);
    return result;
}

// The factor multiplies the table's points: at 1.5, 9 points become 13.5, a fraction that
// setPointSizeF() in font() keeps.
QFont mainWindowFont(const char* name, qreal factor) {
    for (const ControlFont& control : mainWindowFonts)
        if (qstrcmp(control.name, name) == 0)
            return font(control.face, control.points * factor);
    qFatal("No font in the design for '%s'", name);
}

void paintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // A child widget does not fill its background by default, so the palette colour alone would
    // not show.
    widget->setAutoFillBackground(true);
}

void setUpLabel(QLabel& label, const char* name, QRect geometry, const QFont& font) {
    label.setObjectName(QLatin1String(name));
    label.setGeometry(geometry);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(false);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setFocusPolicy(Qt::NoFocus);
    paintWhite(&label);
}

void keepSystemFrame(QWidget* control) {
    // The style draws a frame from the ground colour, which the control takes from its window.
    const QPalette system = QApplication::palette(control);
    QPalette palette = control->palette();
    // Only the Window role is copied, so the control's other colours stay; all three groups are
    // needed for the frame to hold when the window is inactive or the control disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, system.brush(group, QPalette::Window));
    control->setPalette(palette);
}

} // namespace vornask::design
