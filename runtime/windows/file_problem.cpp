// SPDX-License-Identifier: MIT
#include "file_problem.h"

#include <windows.h>

namespace vornask {

// Turns Windows error codes into FileProblem values. The code is kept per thread and later calls
// may overwrite it, so read it straight after the failure.
int lastSystemError() {
    return static_cast<int>(GetLastError());
}

FileProblem problemOfSystemError(int code) {
    switch (code) {
    case ERROR_ACCESS_DENIED:
        return FileProblem::NoPermission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileProblem::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileProblem::DiskFull;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return FileProblem::PathTooLong;
    // The whole volume refuses writing, not this one file.
    case ERROR_WRITE_PROTECT:
        return FileProblem::FolderRefused;
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
        return FileProblem::DeviceError;
    default:
        // TextFileWriter adds the system's own words for this value alone.
        return FileProblem::Other;
    }
}

} // namespace vornask
