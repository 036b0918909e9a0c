// SPDX-License-Identifier: MIT
#include "file_problem.h"

#include <QtGlobal>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vornask {

// Sorts a failed system call into a FileProblem in two steps: lastSystemError() fetches the code,
// problemOfSystemError() maps it. The code sits in per-thread state that a later call may
// overwrite, so it must be fetched before anything else runs. Windows and errno numbers overlap
// with different meanings, so each build compiles only its own table.
int lastSystemError() {
#ifdef Q_OS_WIN
    return static_cast<int>(GetLastError());
#else
    return errno;
#endif
}

FileProblem problemOfSystemError(int code) {
    switch (code) {
#ifdef Q_OS_WIN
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
    case ERROR_WRITE_PROTECT:
        return FileProblem::FolderRefused;
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
        return FileProblem::DeviceError;
#else
    case EACCES:
    case EPERM:
        return FileProblem::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return FileProblem::DiskFull;
    case EFBIG:
        return FileProblem::TooLarge;
    case ENAMETOOLONG:
        return FileProblem::PathTooLong;
    case EISDIR:
        return FileProblem::Folder;
    case EROFS:
        return FileProblem::FolderRefused;
    case EIO:
        return FileProblem::DeviceError;
#endif
    // Code 0 lands here too: a call that failed without leaving a code reads as Other, never as
    // None.
    default:
        return FileProblem::Other;
    }
}

} // namespace vornask
