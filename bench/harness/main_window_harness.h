// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"
#include "fakes.h"
#include "main_window.h"
#include "measure.h"
#include "random_source.h"
#include "speech.h"
#include "timer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace vornask::bench {

[[noreturn]] void fail(const QString& why);

// The program's own timer, counting its ticks and telling when it is switched off. A listener
// to ticked() that connects after the window hears each tick after the window has drawn.
class CountingTimer final : public Timer {
    Q_OBJECT
public:
    CountingTimer();

    int interval() const override { return engine_.interval(); }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return engine_.isEnabled(); }

    long ticks() const { return ticks_; }

signals:
    void switchedOff();

private:
    void applyInterval(int milliseconds) override { engine_.setInterval(milliseconds); }

    PreciseTimer engine_;
    long ticks_ = 0;
};

// A speech engine ready from the start that speaks nothing: the time each text reaches it,
// the engine's door, is what the measurements read.
class StampingSpeech final : public Speech {
public:
    State state() const override { return State::Ready; }
    void start() override { ++starts; }
    void say(const QString& text) override {
        saidAt = Clock::now();
        said.append(text);
    }

    int starts = 0;
    QStringList said;
    Clock::time_point saidAt;
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window built as the program's start builds it, on services the measurements can
// read, shown and painted once; drawing from the built-in class unless given another.
class MainWindowHarness {
public:
    // `prepare` is given the program's folder before the window is built, to put files there
    // (class lists beside the program); the window then starts with the class the program
    // would start with, found there, instead of `roster`.
    explicit MainWindowHarness(RosterInUse roster = {},
                               const std::function<void(const QString& folder)>& prepare = {});
    ~MainWindowHarness();

    MainWindow& form() { return *form_; }
    CountingTimer& timer() { return *timer_; }
    // What the message boxes would have shown: they return at once instead of waiting.
    const test::FakeMessageBox& messages() const { return messages_; }
    // A fresh program folder, removed at the end; the documents folder is the same.
    const test::FakeFolders& folders() const { return folders_; }
    // 语音播报 is off until the window's menu turns it on.
    StampingSpeech& speech() { return speech_; }

    template <typename Widget> Widget& control(const char* name) {
        auto* widget = form_->findChild<Widget*>(QLatin1String(name));
        if (!widget)
            fail(QStringLiteral("the main window has no %1").arg(QLatin1String(name)));
        return *widget;
    }

    // Handles what the last action left pending: layout, repaints, timers that are due.
    static void drain();
    // Runs the event loop until the condition holds, or fails after the timeout.
    static void runUntil(const std::function<bool()>& condition, int timeoutMs);
    static void runFor(int milliseconds);

private:
    SystemClock clock_;
    EntropyRandomSource random_{clock_};
    test::FakeMessageBox messages_;
    test::FakeUrlOpener urls_;
    test::FakeTextEditor editor_;
    QTemporaryDir folder_;
    test::FakeFolders folders_;
    StampingSpeech speech_;
    CountingTimer* timer_ = nullptr;
    QPointer<MainWindow> form_;
};

} // namespace vornask::bench
