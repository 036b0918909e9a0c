// SPDX-License-Identifier: MIT
// The system's speech starting beside the main window: the window built, shown and painted
// with the engine started as the window is shown, as the program starts it, against without, in
// turn; the engine's own start in its thread, timed from the window's thread; and the longest
// the window's thread went without running its timers meanwhile, which a start on that thread
// would make the whole start.
//
//   speech_bench ROUNDS    against the speech server SPEECHD_ADDRESS names
#include "application.h"
#include "main_window_harness.h"
#include "measure.h"
#include "speech.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using vornask::makeSystemSpeech;
using vornask::setUpApplication;
using vornask::Speech;
using namespace vornask::bench;

namespace {

struct Round {
    double windowUs = 0;    // to the window's first paint
    double startCallUs = 0; // Speech::start() itself
    double engineMs = 0;    // from start() to the engine's outcome
    double stallMs = 0;     // the longest gap between the window thread's ticks of 5 ms
};

// Starts the speech when the first window is shown, before that window is painted.
class StartOnShow final : public QObject {
public:
    StartOnShow(Speech& speech, Round& round) : speech_(speech), round_(round) {
        qApp->installEventFilter(this);
    }
    Clock::time_point started;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            started = Clock::now();
            speech_.start();
            round_.startCallUs = microsecondsSince(started);
        }
        return false;
    }

private:
    Speech& speech_;
    Round& round_;
};

Round measure(bool withSpeech) {
    Round round;
    std::unique_ptr<Speech> speech;
    std::unique_ptr<StartOnShow> starter;
    if (withSpeech) {
        speech = makeSystemSpeech();
        starter = std::make_unique<StartOnShow>(*speech, round);
    }
    const Clock::time_point begin = Clock::now();
    MainWindowHarness window;
    round.windowUs = microsecondsSince(begin);
    if (!speech)
        return round;
    const Clock::time_point started = starter->started;
    if (started == Clock::time_point{})
        fail(QStringLiteral("the window was painted without being shown"));

    QEventLoop loop;
    QObject::connect(speech.get(), &Speech::stateChanged, &loop, [&] {
        round.engineMs = microsecondsSince(started) / 1000;
        loop.quit();
    });
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    Clock::time_point last = Clock::now();
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        round.stallMs = std::max(round.stallMs, microsecondsSince(last) / 1000);
        last = Clock::now();
    });
    ticks.start(5);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (speech->state() == Speech::State::Starting)
        loop.exec();
    if (speech->state() != Speech::State::Ready)
        fail(QStringLiteral("the speech is not ready (state %1): no Mandarin voice from the server")
                 .arg(static_cast<int>(speech->state())));
    return round;
}

double maximum(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: speech_bench ROUNDS\n");
        return 2;
    }
    measure(false); // fills the caches of the disk and the fonts
    measure(true);
    std::vector<double> without, with, ratios, engine, startCall, stall;
    for (int i = 0; i < rounds; ++i) {
        // Which goes first alternates, so that neither always follows the other.
        Round off, on;
        if (i % 2 == 0) {
            off = measure(false);
            on = measure(true);
        } else {
            on = measure(true);
            off = measure(false);
        }
        without.push_back(off.windowUs);
        with.push_back(on.windowUs);
        ratios.push_back(on.windowUs / off.windowUs);
        engine.push_back(on.engineMs);
        startCall.push_back(on.startCallUs);
        stall.push_back(on.stallMs);
    }
    std::printf("window_without_us=%.0f\nwindow_with_us=%.0f\nratio=%.4f\n", median(without),
                median(with), median(ratios));
    std::printf("engine_median_ms=%.1f\nengine_max_ms=%.1f\n", median(engine), maximum(engine));
    std::printf("start_call_max_us=%.0f\nstall_max_ms=%.1f\n", maximum(startCall), maximum(stall));
    return 0;
}
