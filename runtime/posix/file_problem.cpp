// SPDX-License-Identifier: MIT
#include "file_problem.h"

#include <cerrno>

namespace vornask {

// Sorts errno codes into the program's own kinds of file problem. The code must be taken straight
// after the failed call, since a later one may change it; a code not listed becomes Other.
int lastSystemError() {
    return errno;
}

FileProblem problemOfSystemError(int code) {
    switch (code) {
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
    default:
        return FileProblem::Other;
    }
}

} // namespace vornask
