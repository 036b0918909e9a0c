// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <vector>

namespace vornask::bench {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start);

double median(std::vector<double> values);

// The resident memory of this process now, in KiB.
long residentKiB();
// Of it, the private part (RssAnon): heap and stacks, not mapped files.
long privateResidentKiB();
// The most it has been (VmHWM) since the start, or since the last resetPeakResident().
long peakResidentKiB();
// Starts the peak again from the resident memory now; false where Linux cannot.
bool resetPeakResident();

// Processor time used by this process, all its threads, user and system, in seconds.
double processorSeconds();

} // namespace vornask::bench
