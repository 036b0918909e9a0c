// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>

namespace vornask {

// Why a file could not be written, in the terms a user can act on.
enum class FileProblem {
    None,
    Link,          // the name is a symbolic link, which is never written through
    Folder,        // a folder has the file's name
    SpecialFile,   // a device, a pipe or a socket has the file's name
    ReadOnlyFile,  // an earlier file of that name is read-only
    FolderRefused, // the folder takes no new file (no write access, read-only disk, missing)
    PathTooLong,
    NoPermission,
    InUse, // another program holds the file open and keeps it from being replaced
    DiskFull,
    TooLarge,    // larger than the system lets one file grow
    DeviceError, // the disk failed to read or write
    Encoding,    // a text has a character the code page cannot hold
    Other,       // anything else: the system's own words say what
};

// The problem behind the system's error code of the failed call just made.
FileProblem problemOfSystemError(int code);

// The error code of the system call just made: errno, or the last Windows error.
int lastSystemError();

} // namespace vornask

// Carried in a QVariant (the tests' tables of cases); Qt 5 needs to be told.
Q_DECLARE_METATYPE(vornask::FileProblem)
