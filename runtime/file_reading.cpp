// SPDX-License-Identifier: MIT
#include "file_reading_parts.h"

#include <algorithm>

namespace vornask {

// Turns a failed call's code into a FileContent without bytes, and gathers a file's bytes through
// a caller's read function, in a buffer that grows if needed.
FileContent readingFailure(int code) {
    FileContent content;
    content.problem = problemOfSystemError(code);
    if (content.problem == FileProblem::Other)
        content.systemReason = qt_error_string(code);
    return content;
}

std::optional<QByteArray> readAtMost(qsizetype expected, qsizetype wanted,
                                     const std::function<qsizetype(char*, qsizetype)>& readSome) {
    QByteArray bytes(std::min(expected, wanted), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        // A full buffer does not prove the end, only a read of 0 does: with expected 10 and wanted
        // 100, it grows to 100, reads 0 and is cut back to 10.
        if (done == bytes.size()) {
            if (done >= wanted)
                break;
            bytes.resize(std::min<qsizetype>(wanted, done + 64 * 1024));
        }
        const qsizetype got = readSome(bytes.data() + done, bytes.size() - done);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace vornask
