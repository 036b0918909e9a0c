// SPDX-License-Identifier: MIT
#pragma once

// The program's message boxes as the tests and benchmarks see them: which are open, and
// whether showing one waited in an event loop of its own.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace vornask::test {

// The message boxes on screen.
inline QList<QMessageBox*> openBoxes() {
    QList<QMessageBox*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            open.append(box);
    return open;
}

// Runs step and says whether it waited in an event loop of its own, as a box shown with
// exec() does: such a box is closed from within that loop, so that step returns.
template <typename Step>
bool waitsInALoopOfItsOwn(Step&& step) {
    bool waited = false;
    QTimer inAnotherLoop;
    inAnotherLoop.setSingleShot(true);
    QObject::connect(&inAnotherLoop, &QTimer::timeout, [&waited] {
        waited = true;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    inAnotherLoop.start(0);
    step();
    return waited;
}

} // namespace vornask::test
