// SPDX-License-Identifier: MIT
#include "file_reading_parts.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornask {

namespace {

// Reads a regular file through one descriptor and answers with its bytes or a problem. The path is
// opened first, then the open file's type is checked, and only then is it read, so a folder, pipe
// or device is turned down before any byte is taken from it.
FileProblem problemOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileProblem::None;
    return S_ISDIR(mode) ? FileProblem::Folder : FileProblem::SpecialFile;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileContent readRegularFile(const QString& path, qsizetype limit) {
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK opening a pipe waits for a writer, and O_NOCTTY keeps a terminal from
    // becoming the program's own.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        // Kept before stat() below can overwrite errno.
        const int code = errno;
        // A socket cannot be opened at all; what it is says more than the system's code.
        struct stat status {};
        if (::stat(name.constData(), &status) == 0 && problemOfMode(status.st_mode) != FileProblem::None)
            return {QByteArray(), problemOfMode(status.st_mode), QString()};
        return readingFailure(code);
    }
    struct stat status {};
    // Asks about the open file, not the path, so what is checked is what is read even if the path
    // is replaced meanwhile.
    if (::fstat(file.get(), &status) != 0)
        return readingFailure(errno);
    if (const FileProblem problem = problemOfMode(status.st_mode); problem != FileProblem::None)
        return {QByteArray(), problem, QString()};

    int error = 0;
    // With a limit of 100, up to 101 bytes are asked for, which tells a longer file from one of
    // exactly 100.
    std::optional<QByteArray> bytes =
        readAtMost(qsizetype(status.st_size), limit + 1, [&](char* data, qsizetype size) {
            for (;;) {
                const ssize_t got = ::read(file.get(), data, size_t(size));
                if (got >= 0)
                    return qsizetype(got);
                // EINTR means a signal came before any byte was read, so the read is simply
                // repeated.
                if (errno != EINTR) {
                    error = errno;
                    return qsizetype(-1);
                }
            }
        });
    if (!bytes)
        return readingFailure(error);
    return {*std::move(bytes), FileProblem::None, QString()};
}

} // namespace vornask
