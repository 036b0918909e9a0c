// SPDX-License-Identifier: MIT
#include "disk_sync.h"

#include <QFileDevice>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vornask {

// Flushes the system's cache through the file's descriptor; Qt's own buffer is not emptied here,
// so callers must flush it first.
bool syncToDisk(QFileDevice& file) {
    const int handle = file.handle();
    if (handle < 0)
        return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(handle))) != 0;
#elif defined(Q_OS_LINUX)
    // Leaves out metadata, such as times, not needed to read the data back.
    return ::fdatasync(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

} // namespace vornask
