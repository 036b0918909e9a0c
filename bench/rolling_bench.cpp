// SPDX-License-Identifier: MIT
// The rolling draw in the real main window, started and stopped with its "开始" button.
//
//   rolling_bench rate SPEED SECONDS [CLASS] [without-repeats|full-screen]
//                                  ticks, repaints, processor time and memory while rolling,
//                                  from the built-in class or a made-up one of CLASS names;
//                                  with 不重复抽取 switched on in the window's menu first, or
//                                  with the window full screen (全屏显示) on the screen it is on
//   rolling_bench stop SPEED TIMES  how soon a click on "停止" stops the roll
//
// The label keeps its pictures of names out of sight; how many it keeps shows in the private
// memory the roll adds, against the size of one picture, and in which of the names painted
// last it repaints by a mere copy.
//
// The stop is clicked two ways: a press and release posted to the button, and a real click
// sent to the X server (XTEST), which reaches the program as a user's click does.

#include "application.h"
#include "class_list.h"
#include "main_window_harness.h"
#include "measure.h"
#include "object_names.h"
#include "texts.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <time.h>

namespace {

using namespace vornask::bench;

class RollingBench {
public:
    explicit RollingBench(const char* speed, vornask::RosterInUse roster = {})
        : harness_(std::move(roster)),
          button_(harness_.control<QPushButton>(vornask::form1::RollButton)),
          label_(harness_.control<QLabel>(vornask::form1::DrawnName)) {
        harness_.control<QLineEdit>(vornask::form1::SpeedBox).setText(QString::fromLatin1(speed));
    }

    MainWindowHarness& harness() { return harness_; }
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
        const QMetaObject::Connection heard =
            QObject::connect(&harness_.timer(), &CountingTimer::switchedOff, &loop, [&] {
                stopped = Clock::now();
                loop.quit();
            });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        const Clock::time_point clicked = click();
        loop.exec();
        QObject::disconnect(heard);
        checkStopped();
        return std::chrono::duration<double, std::milli>(stopped - clicked).count();
    }

private:
    MainWindowHarness harness_;
    QPushButton& button_;
    QLabel& label_;
};

// The names the label has painted, each by when it was painted last.
class PaintedNames final : public QObject {
public:
    explicit PaintedNames(QLabel& label) : label_(label) { label.installEventFilter(this); }
    ~PaintedNames() override { label_.removeEventFilter(this); }

    QStringList latestFirst() const {
        QStringList names = last_.keys();
        std::sort(names.begin(), names.end(),
                  [&](const QString& a, const QString& b) { return last_[a] > last_[b]; });
        return names;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !label_.text().isEmpty())
            last_[label_.text()] = ++paints_;
        return false;
    }

private:
    QLabel& label_;
    QHash<QString, long> last_;
    long paints_ = 0;
};

double threadProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// Shows each name and paints the label at once, into an image of its own so that sending the
// frame to the display does not blur the time: microseconds of processor time for each, which
// another program taking the processor for a moment does not lengthen.
std::vector<double> repaintTimes(QLabel& label, const QStringList& names) {
    QImage frame(label.size() * label.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(label.devicePixelRatioF());
    // The first painting into an image sets up its paint engine; the name shown now is the
    // one painted last, so painting it again changes nothing of what the label keeps.
    label.render(&frame);
    std::vector<double> times;
    for (const QString& name : names) {
        label.setText(name);
        const double start = threadProcessorMicroseconds();
        label.render(&frame);
        times.push_back(threadProcessorMicroseconds() - start);
    }
    return times;
}

// How many of the names painted last the label still has a picture of. It keeps them out of
// sight, but it shows: a kept picture is only copied, any other name is drawn from outlines
// again. The names are shown again latest first, so that each one drawn anew pushes out only
// an older picture, one not yet looked at. Names never shown before, drawn and then shown
// again, give the two times to tell them apart by.
void countKeptPictures(QLabel& label, const QStringList& latestFirst) {
    constexpr int Looked = 64;
    const std::vector<double> times = repaintTimes(label, latestFirst.mid(0, Looked));
    const QStringList fresh = {QStringLiteral("甲乙丙"), QStringLiteral("戊己庚"),
                               QStringLiteral("辛壬癸"), QStringLiteral("寒来暑"),
                               QStringLiteral("往秋收")};
    const double drawn = median(repaintTimes(label, fresh));
    const double copied = median(repaintTimes(label, fresh));
    const double between = std::sqrt(drawn * copied);
    const auto kept =
        std::count_if(times.begin(), times.end(), [&](double time) { return time < between; });
    std::printf("pictures_kept=%lld\nlooked_at=%lld\nrepaint_copied_us=%.0f\n"
                "repaint_drawn_us=%.0f\n",
                static_cast<long long>(kept), static_cast<long long>(times.size()), copied, drawn);
}

// Switched on as the teacher does, from the window's menu. The winners list stays empty: one
// tick in as many as there are names left repeats the name shown, so with the whole class left
// the repaint rate differs from the roll's without it by the cost of the draws alone.
void drawWithoutRepeats(MainWindowHarness& harness) {
    QAction& action = harness.control<QAction>(vornask::form1::WithoutRepeatsEntry);
    action.trigger();
    if (!action.isChecked())
        fail(QStringLiteral("不重复抽取 did not switch on"));
}

// Switched on from the window's menu; measured once the window covers its screen and has
// been painted so.
void fillScreen(MainWindowHarness& harness) {
    QAction& action = harness.control<QAction>(vornask::form1::FullScreenEntry);
    action.trigger();
    QWidget& form = harness.form();
    const QRect screen = form.screen()->geometry();
    for (int waited = 0; form.geometry() != screen && waited < 5000; waited += 10)
        MainWindowHarness::runFor(10);
    if (!action.isChecked() || form.geometry() != screen)
        fail(QStringLiteral("the window did not fill the screen"));
    MainWindowHarness::drain();
    std::printf("screen=%dx%d\nlabel=%dx%d\n", screen.width(), screen.height(),
                harness.control<QLabel>(vornask::form1::DrawnName).width(),
                harness.control<QLabel>(vornask::form1::DrawnName).height());
}

enum class Mode { Plain, WithoutRepeats, FullScreen };

int measureRate(const char* speed, int seconds, int classSize, Mode mode) {
    vornask::RosterInUse roster;
    if (classSize > 0)
        roster.roster = madeUpClass(classSize);
    RollingBench bench(speed, std::move(roster));
    if (mode == Mode::WithoutRepeats)
        drawWithoutRepeats(bench.harness());
    if (mode == Mode::FullScreen)
        fillScreen(bench.harness());
    PaintCounter repaints(bench.label());
    auto painted = std::make_unique<PaintedNames>(bench.label());
    long changes = 0;
    QString shown = bench.label().text();
    QSet<QString> names;
    // Connected after the window: each tick is seen once the window has drawn.
    const QObject seeing;
    QObject::connect(&bench.harness().timer(), &vornask::Timer::ticked, &seeing, [&] {
        if (bench.label().text() != shown)
            ++changes;
        shown = bench.label().text();
        names.insert(shown);
    });

    const long privateBefore = privateResidentKiB();
    const double processorBefore = processorSeconds();
    const Clock::time_point start = Clock::now();
    bench.start();
    MainWindowHarness::runFor(seconds * 1000);
    bench.stop();
    const double wall = microsecondsSince(start) / 1e6;
    const double processor = processorSeconds() - processorBefore;
    MainWindowHarness::drain();
    const long privateGrowth = privateResidentKiB() - privateBefore;

    const long ticks = bench.harness().timer().ticks();
    std::printf("ticks_per_s=%.1f\nrepaints_per_s=%.1f\nchanges_per_s=%.1f\ncpu_percent=%.1f\n",
                ticks / wall, repaints.paints / wall, changes / wall, 100.0 * processor / wall);
    // A picture is the label's area in device pixels, four bytes each.
    const QLabel& label = bench.label();
    const QSizeF pixels = QSizeF(label.contentsRect().size()) * label.devicePixelRatioF();
    const double pictureKiB = pixels.width() * pixels.height() * 4 / 1024;
    std::printf("names_shown=%lld\nprivate_growth_kib=%ld\npicture_kib=%.1f\n",
                static_cast<long long>(names.size()), privateGrowth, pictureKiB);
    const QStringList latestFirst = painted->latestFirst();
    painted.reset();
    countKeptPictures(bench.label(), latestFirst);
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
    const QPoint local = widget.rect().center();
    const QPoint global = widget.mapToGlobal(local);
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
        MainWindowHarness::runFor(RollMs);
        posted.push_back(bench.timeStop([&] { return postClick(bench.button()); }));
        bench.start();
        MainWindowHarness::runFor(RollMs);
        real.push_back(bench.timeStop([&] { return clicker.click(bench.button()); }));
    }
    printLatencies("posted", posted);
    printLatencies("x", real);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: rolling_bench rate SPEED SECONDS [CLASS] "
                         "[without-repeats|full-screen] | stop SPEED TIMES\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vornask::setUpApplication();
    if (argc < 4)
        return usage();
    const int count = std::atoi(argv[3]);
    if (count <= 0)
        return usage();
    if (std::strcmp(argv[1], "rate") == 0) {
        int last = argc - 1;
        Mode mode = Mode::Plain;
        if (last >= 4 && std::strcmp(argv[last], "without-repeats") == 0)
            mode = Mode::WithoutRepeats;
        else if (last >= 4 && std::strcmp(argv[last], "full-screen") == 0)
            mode = Mode::FullScreen;
        if (mode != Mode::Plain)
            --last;
        if (last > 4)
            return usage();
        const int classSize = last == 4 ? std::atoi(argv[4]) : 0;
        if (last == 4 && (classSize <= 0 || classSize > vornask::MaxRosterSize))
            return usage();
        return measureRate(argv[2], count, classSize, mode);
    }
    if (std::strcmp(argv[1], "stop") == 0 && argc == 4)
        return measureStop(argv[2], count);
    return usage();
}
