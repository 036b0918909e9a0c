// SPDX-License-Identifier: MIT
#include "file_reading.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornask {

namespace {

FileProblem problemOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileProblem::None;
    return S_ISDIR(mode) ? FileProblem::Folder : FileProblem::SpecialFile;
}

FileContent failed(int code) {
    FileContent content;
    content.problem = problemOfSystemError(code);
    if (content.problem == FileProblem::Other)
        content.systemReason = qt_error_string(code);
    return content;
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
        const int code = errno;
        // A socket cannot be opened at all; what it is says more than the system's code.
        struct stat status {};
        if (::stat(name.constData(), &status) == 0 && problemOfMode(status.st_mode) != FileProblem::None)
            return {QByteArray(), problemOfMode(status.st_mode), QString()};
        return failed(code);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failed(errno);
    if (const FileProblem problem = problemOfMode(status.st_mode); problem != FileProblem::None)
        return {QByteArray(), problem, QString()};

    FileContent content;
    const qsizetype wanted = limit + 1;
    const qsizetype expected = status.st_size < wanted ? qsizetype(status.st_size) : wanted;
    content.bytes.resize(expected);
    qsizetype done = 0;
    for (;;) {
        if (done == content.bytes.size()) {
            // The file may have grown since it was looked at.
            if (done >= wanted)
                break;
            content.bytes.resize(std::min<qsizetype>(wanted, done + 64 * 1024));
        }
        const ssize_t got = ::read(file.get(), content.bytes.data() + done,
                                   size_t(content.bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            break;
        done += got;
    }
    content.bytes.truncate(done);
    return content;
}

} // namespace vornask
