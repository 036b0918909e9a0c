// SPDX-License-Identifier: MIT
// The rolling draw in the real main window, started and stopped with its "开始" button.
//
//   rolling_bench rate SPEED SECONDS   ticks, repaints and processor time while rolling
//   rolling_bench stop SPEED TIMES     how soon a click on "停止" stops the roll
//
// The stop is clicked two ways: a press and release posted to the button, and a real click
// sent to the X server (XTEST), which reaches the program as a user's click does.

#include "application.h"
#include "form1_harness.h"
#include "measure.h"
#include "texts.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace vornask::bench;

class RollingBench {
public:
    explicit RollingBench(const char* speed)
        : button_(harness_.control<QPushButton>("Command8")),
          label_(harness_.control<QLabel>("Label2")) {
        harness_.control<QLineEdit>("Text1").setText(QString::fromLatin1(speed));
    }

    Form1Harness& harness() { return harness_; }
    QPushButton& button() { return button_; }
    QLabel& label() { return label_; }

    void start() {
        button_.click();
        if (button_.text() != vornask::texts::stop() || !harness_.timer().isEnabled())
            fail(QStringLiteral("the roll did not start"));
    }

    void stop() {
        button_.click();
        checkStopped();
    }

    void checkStopped() {
        if (button_.text() != vornask::texts::start() || harness_.timer().isEnabled())
            fail(QStringLiteral("the roll did not stop"));
    }

    // Runs the event loop from a click until the timer is off; milliseconds from the click.
    template <typename Click> double timeStop(Click click) {
        QEventLoop loop;
        Clock::time_point stopped{};
        harness_.timer().onDisabled = [&] {
            stopped = Clock::now();
            loop.quit();
        };
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        const Clock::time_point clicked = click();
        loop.exec();
        harness_.timer().onDisabled = nullptr;
        checkStopped();
        return std::chrono::duration<double, std::milli>(stopped - clicked).count();
    }

private:
    Form1Harness harness_;
    QPushButton& button_;
    QLabel& label_;
};

int measureRate(const char* speed, int seconds) {
    RollingBench bench(speed);
    PaintCounter repaints(bench.label());
    long changes = 0;
    QString shown = bench.label().text();
    bench.harness().timer().afterTick = [&] {
        if (bench.label().text() != shown)
            ++changes;
        shown = bench.label().text();
    };

    const double processorBefore = processorSeconds();
    const Clock::time_point start = Clock::now();
    bench.start();
    Form1Harness::runFor(seconds * 1000);
    bench.stop();
    const double wall = microsecondsSince(start) / 1e6;
    const double processor = processorSeconds() - processorBefore;

    const long ticks = bench.harness().timer().ticks();
    std::printf("ticks_per_s=%.1f\nrepaints_per_s=%.1f\nchanges_per_s=%.1f\ncpu_percent=%.1f\n",
                ticks / wall, repaints.paints / wall, changes / wall, 100.0 * processor / wall);
    return 0;
}

// A second connection to the display, to click as a user would.
class XClicker {
public:
    XClicker() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            fail(QStringLiteral("cannot open the display"));
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
        if (!test || !test->present)
            fail(QStringLiteral("the display has no XTEST extension"));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~XClicker() { xcb_disconnect(connection_); }

    Clock::time_point click(const QWidget& widget) {
        const qreal scale = widget.devicePixelRatioF();
        const QPoint at = widget.mapToGlobal(widget.rect().center()) * scale;
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        const Clock::time_point sent = Clock::now();
        xcb_flush(connection_);
        return sent;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

Clock::time_point postClick(QWidget& widget) {
    const QPointF local = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(local);
    const Clock::time_point posted = Clock::now();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &widget,
            new QMouseEvent(type, local, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    return posted;
}

void printLatencies(const char* how, std::vector<double> times) {
    std::printf("stop_%s_median_ms=%.2f\nstop_%s_max_ms=%.2f\n", how, median(times), how,
                *std::max_element(times.begin(), times.end()));
}

int measureStop(const char* speed, int times) {
    constexpr int RollMs = 150;
    RollingBench bench(speed);
    XClicker clicker;
    std::vector<double> posted;
    std::vector<double> real;
    for (int i = 0; i < times; ++i) {
        bench.start();
        Form1Harness::runFor(RollMs);
        posted.push_back(bench.timeStop([&] { return postClick(bench.button()); }));
        bench.start();
        Form1Harness::runFor(RollMs);
        real.push_back(bench.timeStop([&] { return clicker.click(bench.button()); }));
    }
    printLatencies("posted", posted);
    printLatencies("x", real);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: rolling_bench rate SPEED SECONDS | stop SPEED TIMES\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vornask::setUpApplication();
    if (argc != 4)
        return usage();
    const int count = std::atoi(argv[3]);
    if (count <= 0)
        return usage();
    if (std::strcmp(argv[1], "rate") == 0)
        return measureRate(argv[2], count);
    if (std::strcmp(argv[1], "stop") == 0)
        return measureStop(argv[2], count);
    return usage();
}
