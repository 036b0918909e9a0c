// SPDX-License-Identifier: MIT
#pragma once

// What the systems' readings of a file share, once each has opened the file its own way.

#include "file_reading.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace vornask {

// A failed call, by the system's code for it (errno, or GetLastError() on Windows).
FileContent readingFailure(int code);

// Reads at most `wanted` bytes through readSome(data, size), which reads up to size bytes into
// data and returns how many, 0 at the end, or -1 on a failure (keeping its code itself).
// `expected` is the file's size when it was looked at; the file may have grown since.
std::optional<QByteArray> readAtMost(qsizetype expected, qsizetype wanted,
                                     const std::function<qsizetype(char*, qsizetype)>& readSome);

} // namespace vornask
