#pragma once

#include "clock.h"
#include "folders.h"
#include "form1.h"
#include "message_box.h"
#include "random_source.h"
#include "timer.h"
#include "url_opener.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace vornask::bench {

[[noreturn]] void fail(const QString& why);

// The program's own timer, counting its ticks and telling when it is switched off.
class CountingTimer final : public Timer {
public:
    CountingTimer();

    bool setInterval(int milliseconds) override { return engine_.setInterval(milliseconds); }
    int interval() const override { return engine_.interval(); }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return engine_.isEnabled(); }

    long ticks() const { return ticks_; }
    std::function<void()> afterTick;
    std::function<void()> onDisabled;

private:
    PreciseTimer engine_;
    long ticks_ = 0;
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Returns at once instead of waiting for the user; keeps what it would have shown.
class SilentMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString&) override {
        ++shown;
        last = text;
    }
    int shown = 0;
    QString last;
};

class NoBrowser final : public UrlOpener {
public:
    void open(const QUrl&) override {}
};

// A fresh program folder, removed at the end.
class TemporaryFolders final : public Folders {
public:
    TemporaryFolders();
    QString programFolder() const override { return folder_.path(); }
    QString documentsFolder() const override { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The main window built as the program's start builds it, on services the measurements can
// read, shown and painted once.
class Form1Harness {
public:
    Form1Harness();
    ~Form1Harness();

    Form1& form() { return *form_; }
    CountingTimer& timer() { return *timer_; }
    SilentMessageBox& messages() { return messages_; }
    const TemporaryFolders& folders() const { return folders_; }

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
    SilentMessageBox messages_;
    NoBrowser urls_;
    TemporaryFolders folders_;
    CountingTimer* timer_ = nullptr;
    QPointer<Form1> form_;
};

} // namespace vornask::bench
