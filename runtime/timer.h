// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

namespace vornask {

// A timer as the program's handlers see it: an interval of 0 to 65,535 ms and an enabled flag.
// While enabled with a non-zero interval it ticks repeatedly; an interval of 0 never ticks.
// Every tick is said to each of its listeners.
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxInterval = 65535;

    virtual ~Timer() = default;

    // Refuses an interval outside 0..MaxInterval and then leaves the timer as it was.
    bool setInterval(int milliseconds) {
        if (milliseconds < 0 || milliseconds > MaxInterval)
            return false;
        applyInterval(milliseconds);
        return true;
    }
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

signals:
    void ticked();

protected:
    // Takes an interval already known to be in range.
    virtual void applyInterval(int milliseconds) = 0;
};

// Backed by a QTimer accurate to the millisecond. The QTimer runs only while the timer is
// enabled with a non-zero interval: a QTimer with interval 0 would fire on every idle loop.
class PreciseTimer final : public Timer {
public:
    PreciseTimer();

    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }

    const QTimer& engine() const { return engine_; }

private:
    void applyInterval(int milliseconds) override;
    void apply();

    QTimer engine_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace vornask
