// SPDX-License-Identifier: MIT
#include "file_reading.h"

#include <QDir>

#include <qt_windows.h>

#include <algorithm>

namespace vornask {

namespace {

FileContent failed(DWORD code) {
    FileContent content;
    content.problem = problemOfSystemError(static_cast<int>(code));
    if (content.problem == FileProblem::Other)
        content.systemReason = qt_error_string(static_cast<int>(code));
    return content;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

FileContent readRegularFile(const QString& path, qsizetype limit) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // Shared as Notepad shares it, so an editor holding the file open does not stop the
    // reading; a program that shares nothing (Excel) does, and says so. With backup semantics
    // a folder opens too, and is told apart below.
    const Handle file(CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return failed(GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.get(), &information)) {
        // A pipe or a device has no such information; a file on a disk always has.
        if (GetFileType(file.get()) != FILE_TYPE_DISK)
            return {QByteArray(), FileProblem::SpecialFile, QString()};
        return failed(GetLastError());
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return {QByteArray(), FileProblem::Folder, QString()};
    // A pipe or a device answers a read only when it has something: never read one.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return {QByteArray(), FileProblem::SpecialFile, QString()};

    FileContent content;
    const qsizetype wanted = limit + 1;
    const quint64 size = quint64(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
    content.bytes.resize(size < quint64(wanted) ? qsizetype(size) : wanted);
    qsizetype done = 0;
    for (;;) {
        if (done == content.bytes.size()) {
            // The file may have grown since it was looked at.
            if (done >= wanted)
                break;
            content.bytes.resize(std::min<qsizetype>(wanted, done + 64 * 1024));
        }
        DWORD got = 0;
        if (!ReadFile(file.get(), content.bytes.data() + done,
                      static_cast<DWORD>(content.bytes.size() - done), &got, nullptr))
            return failed(GetLastError());
        if (got == 0)
            break;
        done += got;
    }
    content.bytes.truncate(done);
    return content;
}

} // namespace vornask
