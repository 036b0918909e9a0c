// SPDX-License-Identifier: MIT
#include "design.h"

#include <QApplication>
#include <QWidget>

namespace vornask::design {

namespace {

// Both fontFamilies() and font() ask this, so the family list and the serif hint cannot disagree.
bool isSong(const QString& face) {
    return face == QStringLiteral("宋体");
}

} // namespace

QStringList fontFamilies(const QString& designFace) {
    if (isSong(designFace))
        return {QStringLiteral("宋体"),
                QStringLiteral("SimSun"),
                QStringLiteral("NSimSun"),
                QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("Source Han Serif SC"),
                QStringLiteral("AR PL UMing CN"),
                QStringLiteral("Songti SC"),
                QStringLiteral("STSong")};
    if (designFace == QStringLiteral("黑体"))
        return {QStringLiteral("黑体"),
                QStringLiteral("SimHei"),
                QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Zen Hei"),
                QStringLiteral("Heiti SC"),
                QStringLiteral("STHeiti")};
    if (designFace == QStringLiteral("等线"))
        // Older Windows lacks DengXian but has YaHei, the closest in shape.
        return {QStringLiteral("等线"),
                QStringLiteral("DengXian"),
                QStringLiteral("Microsoft YaHei"),
                QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Zen Hei"),
                QStringLiteral("PingFang SC")};
    // A face without a list here is tried alone; font() still gives it the sans-serif hint.
    return {designFace};
}

// Qt takes the first installed family in the list; the style hint guides the fallback when none
// is. Weight and slant are set explicitly because a new QFont starts from the application's
// default font.
QFont font(const QString& designFace, qreal pointSize) {
    QFont result;
    result.setFamilies(fontFamilies(designFace));
    result.setStyleHint(isSong(designFace) ? QFont::Serif : QFont::SansSerif);
    result.setPointSizeF(pointSize);
    result.setWeight(QFont::Normal);
    result.setItalic(false);
    return result;
}

// Only the Window role changes. The fill flag is needed because a child widget such as a label
// does not otherwise paint its own ground.
void paintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void keepSystemFrame(QWidget* control) {
    // The style draws a frame from the ground colour, which the control takes from its window.
    const QPalette system = QApplication::palette(control);
    QPalette palette = control->palette();
    // Copied group by group, since the system's brush may differ between active, inactive and
    // disabled; the control's other roles stay as they are.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, system.brush(group, QPalette::Window));
    // A brush set on the control itself takes precedence over the one inherited from its window.
    control->setPalette(palette);
}

} // namespace vornask::design
