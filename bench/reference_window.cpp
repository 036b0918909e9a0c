// SPDX-License-Identifier: MIT
// The yardstick for the main window's start-up: the least a Qt program showing what the main
// window is for can do. One bare window of the main window's size with one label, a roster
// entry at 72 points in the main window's font for the drawn entry. The main window's other
// two faces are opened as well, one size of each, so that both programs read the same font
// files: one label, the same three faces.

#include "design.h"
#include "layout.h"
#include "object_names.h"
#include "roster.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    for (const QFont& face : {vornask::design::font(vornask::design::Face::Song, 9),
                              vornask::design::font(vornask::design::Face::Hei, 24)})
        static_cast<void>(QFontMetrics(face).height());
    QWidget window;
    window.resize(vornask::layout::mainWindow(vornask::form1::Window).size());
    QLabel label(vornask::Roster::builtIn().entry(1), &window);
    label.setFont(vornask::design::font(vornask::design::Face::DengXian, 72));
    label.setGeometry(vornask::layout::mainWindow(vornask::form1::DrawnName));
    window.show();
    return QApplication::exec();
}
