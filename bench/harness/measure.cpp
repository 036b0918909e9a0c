// SPDX-License-Identifier: MIT
#include "measure.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace vornask::bench {

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // nth_element left nothing greater than *middle ahead of it, so the largest there is the lower
    // middle value: 4, 1, 3, 2 gives 3 and 2, hence 2.5.
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2.0;
}

namespace {

// The field must include its colon, since strtol starts right after it, skips the blanks and stops
// at the unit. Gives -1 when no line starts with the field.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return -1;
}

} // namespace

long residentKiB() {
    return statusKiB("VmRSS:");
}

long privateResidentKiB() {
    return statusKiB("RssAnon:");
}

long peakResidentKiB() {
    return statusKiB("VmHWM:");
}

bool resetPeakResident() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    // The digit waits in the stream's buffer until now; unflushed, a refused write would not show
    // in the result.
    refs.flush();
    return static_cast<bool>(refs);
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Dividing by 1e6 keeps the fraction: 1 s and 500,000 µs give 1.5.
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace vornask::bench
