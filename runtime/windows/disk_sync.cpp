// SPDX-License-Identifier: MIT
#include "disk_sync.h"

#include <QFileDevice>

#include <io.h>
#include <windows.h>

namespace vornask {

bool syncToDisk(QFileDevice& file) {
    const int handle = file.handle();
    if (handle < 0) {
        // No open file: said so, or the caller would report what an earlier call left behind.
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(handle))) != 0;
}

} // namespace vornask
