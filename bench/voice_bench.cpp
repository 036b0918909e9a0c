// SPDX-License-Identifier: MIT
// 语音播报 in the real main window: from a draw settling to the speech engine being asked to
// speak its name, timed at the engine's door (a stand-in that stamps the time of each say()).
// Two settled draws: 抽签 clicked, and 停止 clicked after a roll's few ticks.
//
//   voice_bench [DRAWS]   (100 of each unless given)
//
// Prints key=value lines: the median and the longest of each, in microseconds.

#include "application.h"
#include "main_window_harness.h"
#include "measure.h"
#include "object_names.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace vornask::bench;

// One click that settles a draw: the time from it to the name at the engine's door.
double timeToSay(MainWindowHarness& harness, QPushButton& button) {
    StampingSpeech& speech = harness.speech();
    const qsizetype before = speech.said.size();
    const Clock::time_point start = Clock::now();
    button.click();
    if (speech.said.size() != before + 1)
        fail(QStringLiteral("%1 made %2 names spoken, not one")
                 .arg(button.text())
                 .arg(speech.said.size() - before));
    const auto elapsed = std::chrono::duration<double, std::micro>(speech.saidAt - start);
    if (speech.said.last().isEmpty())
        fail(QStringLiteral("an empty name was spoken"));
    return elapsed.count();
}

void print(const char* what, const std::vector<double>& times) {
    std::printf("%s_median_us=%.1f\n%s_max_us=%.1f\n", what, median(times), what,
                *std::max_element(times.begin(), times.end()));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vornask::setUpApplication();
    const int draws = argc > 1 ? std::atoi(argv[1]) : 100;
    if (draws <= 0) {
        std::fprintf(stderr, "usage: voice_bench [DRAWS]\n");
        return 2;
    }
    MainWindowHarness harness;
    // Turned on as a teacher does, through the window's menu.
    auto& menu = harness.control<QMenu>(vornask::form1::Menu);
    emit menu.aboutToShow();
    auto* entry = menu.findChild<QAction*>(QLatin1String(vornask::form1::VoiceEntry));
    if (!entry || !entry->isEnabled())
        fail(QStringLiteral("the menu has no 语音播报 to choose"));
    entry->trigger();
    MainWindowHarness::runUntil([&] { return harness.speech().starts > 0; }, 10000);

    auto& draw = harness.control<QPushButton>(vornask::form1::DrawButton);
    auto& roll = harness.control<QPushButton>(vornask::form1::RollButton);
    std::vector<double> drawn;
    std::vector<double> stopped;
    // The first of each is not counted: it meets what is done once (fonts, pictures).
    for (int i = -1; i < draws; ++i) {
        MainWindowHarness::drain();
        const double toSay = timeToSay(harness, draw);
        if (i >= 0)
            drawn.push_back(toSay);

        roll.click();
        const long ticks = harness.timer().ticks();
        MainWindowHarness::runUntil([&] { return harness.timer().ticks() >= ticks + 3; }, 10000);
        MainWindowHarness::drain();
        const double toStop = timeToSay(harness, roll);
        if (i >= 0)
            stopped.push_back(toStop);
    }
    print("draw_to_say", drawn);
    print("stop_to_say", stopped);
    std::printf("draws=%d\n", draws);
    return 0;
}
