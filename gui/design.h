// SPDX-License-Identifier: MIT
#pragma once

#include "object_names.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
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

// The design's faces: "宋体" (the buttons, the list, the speed and the settings window),
// "黑体" (the list's caption) and "等线" (the drawn name).
enum class Face { Song, Hei, DengXian };

// The faces to try for one of the design's, the design's own first, then the nearest faces
// other systems have.
QStringList fontFamilies(Face face);

// The white ground of the design's windows and labels.
void paintWhite(QWidget* widget);

// A framed control on a white window (a list, a text box) keeps the frame the system's colours
// give it, instead of one drawn from the window's white.
void keepSystemFrame(QWidget* control);

// A regular-weight font of the design at the given point size.
QFont font(Face face, qreal pointSize);

// The face and size of each control of the main window, by object name: the one table of them.
struct ControlFont {
    const char* name;
    Face face;
    qreal points;
};

// clang-format off
inline constexpr ControlFont mainWindowFonts[] = {
    {form1::DrawButton, Face::Song, 21.75},
    {form1::WinnersCaption, Face::Hei, 24},
    {form1::DrawnName, Face::DengXian, 72},
    {form1::WinnersList, Face::Song, 15},
    {form1::ClearListButton, Face::Song, 9},
    {form1::DeleteButton, Face::Song, 9},
    {form1::SettingsButton, Face::Song, 9},
    {form1::AddButton, Face::Song, 9},
    {form1::ClearNameButton, Face::Song, 9},
    {form1::QuitButton, Face::Song, 9},
    {form1::RollButton, Face::Song, 21.75},
    {form1::ExportButton, Face::Song, 9},
    {form1::SpeedCaption, Face::Song, 10.5},
    {form1::SpeedBox, Face::Song, 10.5},
    {form1::StatusLine, Face::Song, 9},
};
// clang-format on

// The font of the main window's control with object name `name`, times `factor`.
QFont mainWindowFont(const char* name, qreal factor = 1);

// Names and places a label of the design: plain text on one line, on the white ground, never
// taking the focus.
void setUpLabel(QLabel& label, const char* name, QRect geometry, const QFont& font);

template <typename Label>
Label* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                 const QFont& font) {
    auto* label = new Label(caption, parent);
    setUpLabel(*label, name, geometry, font);
    return label;
}

} // namespace vornask::design
