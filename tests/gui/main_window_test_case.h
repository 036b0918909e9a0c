// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"
#include "main_window_fixture.h"

#include <QTest>

#include <memory>

namespace vornask::test {

// A test class whose every test starts with a fresh main window on screen, built on fakes.
class MainWindowTestCase : public QObject {
    Q_OBJECT
public:
    // Called by QTEST_MAIN before it makes the application, as the program's main does.
    static void initMain() { setUpScaling(); }

protected slots:
    void init() {
        h_ = std::make_unique<MainWindowHarness>();
        QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    }
    void cleanup() { h_.reset(); }

protected:
    std::unique_ptr<MainWindowHarness> h_;
};

} // namespace vornask::test
