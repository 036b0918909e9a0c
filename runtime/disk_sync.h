// SPDX-License-Identifier: MIT
#pragma once

class QFileDevice;

namespace vornask {

// Waits until what was written to the open file is on the disk itself, not only in the
// system's cache. False, with lastSystemError() telling why, when the disk refused it or the
// file is not open.
bool syncToDisk(QFileDevice& file);

} // namespace vornask
