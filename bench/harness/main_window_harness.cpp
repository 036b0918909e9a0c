// SPDX-License-Identifier: MIT
#include "main_window_harness.h"

#include "class_start.h"
#include "services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace vornask::bench {

void fail(const QString& why) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(why));
    std::exit(1);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++paints;
    // False lets the event go on to the widget, which still paints; the count rises just before it
    // does.
    return false;
}

CountingTimer::CountingTimer() {
    // Counted before it is passed on, so a listener that reads ticks() already finds the current
    // tick included.
    connect(&engine_, &Timer::ticked, this, [this] {
        ++ticks_;
        emit ticked();
    });
}

void CountingTimer::setEnabled(bool enabled) {
    engine_.setEnabled(enabled);
    // Sent on every call with false, even when the timer was already off, and after the engine has
    // stopped.
    if (!enabled)
        emit switchedOff();
}

MainWindowHarness::MainWindowHarness(RosterInUse roster,
                                     const std::function<void(const QString& folder)>& prepare) {
    if (!folder_.isValid())
        fail(QStringLiteral("cannot make a temporary folder"));
    folders_.program = folder_.path();
    folders_.documents = folder_.path();
    // The folders are set by now, so the search below finds what the callback writes; the class
    // found replaces the one passed in.
    if (prepare) {
        prepare(folder_.path());
        StartingRoster start = findStartingRoster(folders_);
        if (!start.roster)
            fail(QStringLiteral("no class to start with: %1").arg(start.refusal));
        roster = std::move(*start.roster);
    }
    const Services services{
        .random = random_,
        .makeMessageBox =
            [this](QWidget&) { return std::make_unique<test::ForwardingMessageBox>(messages_); },
        .urls = urls_,
        .folders = folders_,
        .makeTimer = [this](TimerRole role) -> std::unique_ptr<Timer> {
            // Only the rolling draw's timer is counted; the others are plain ones.
            if (role != TimerRole::Roll)
                return std::make_unique<PreciseTimer>();
            auto timer = std::make_unique<CountingTimer>();
            // The window owns the timer; this plain pointer is taken before ownership moves and is
            // good only while the window keeps it.
            timer_ = timer.get();
            return timer;
        },
        .editor = editor_,
        .makeFileWatcher = [] { return std::make_unique<test::FakeFileWatcher>(); },
        .speech = speech_,
    };
    form_ = new MainWindow(services, std::move(roster));
    // Installed before the window is shown, so the first paint cannot be missed, and taken off
    // again before the counter goes out of scope.
    PaintCounter painted(*form_);
    form_->show();
    runUntil([&] { return painted.paints > 0; }, 30000);
    form_->removeEventFilter(&painted);
}

MainWindowHarness::~MainWindowHarness() {
    // Deleted here, before the members go, because the window works on services that refer to
    // them. The pointer is null if the window has already been deleted, and deleting null does
    // nothing.
    delete form_.data();
}

void MainWindowHarness::drain() {
    // Posted events first, then a few passes of the loop for the zero-time timers they start
    // (a list view lays out its items on one) and the repaints those ask for.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void MainWindowHarness::runUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer check;
    // The condition is asked again and again, so it must be cheap and change nothing.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || elapsed.elapsed() > timeoutMs)
            loop.quit();
    });
    // An interval of zero fires on each pass of the loop, so the wait ends soon after the
    // condition holds.
    check.start(0);
    if (!condition())
        loop.exec();
    // The loop quits for either reason, so the condition is asked once more to tell success from a
    // timeout.
    if (!condition())
        fail(QStringLiteral("timed out after %1 ms").arg(timeoutMs));
}

void MainWindowHarness::runFor(int milliseconds) {
    QEventLoop loop;
    // A coarse timer may be off by 5 percent, 500 ms in 10,000, which would distort a measured
    // span.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace vornask::bench
