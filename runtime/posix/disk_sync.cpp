// SPDX-License-Identifier: MIT
#include "disk_sync.h"

#include <QFileDevice>

#include <cerrno>

#include <unistd.h>

namespace vornask {

bool syncToDisk(QFileDevice& file) {
    const int handle = file.handle();
    if (handle < 0) {
        // No open file: said so, or the caller would report what an earlier call left behind.
        errno = EBADF;
        return false;
    }
#ifdef Q_OS_LINUX
    return ::fdatasync(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

} // namespace vornask
