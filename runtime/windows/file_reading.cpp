// SPDX-License-Identifier: MIT
#include "file_reading_parts.h"

#include <QDir>

#include <qt_windows.h>


namespace vornask {

namespace {

FileContent failed(DWORD code) {
    return readingFailure(static_cast<int>(code));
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

    const quint64 size = quint64(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
    const qsizetype wanted = limit + 1;
    DWORD error = 0;
    std::optional<QByteArray> bytes =
        readAtMost(size < quint64(wanted) ? qsizetype(size) : wanted, wanted,
                   [&](char* data, qsizetype count) {
                       DWORD got = 0;
                       if (ReadFile(file.get(), data, static_cast<DWORD>(count), &got, nullptr))
                           return qsizetype(got);
                       error = GetLastError();
                       return qsizetype(-1);
                   });
    if (!bytes)
        return failed(error);
    return {*std::move(bytes), FileProblem::None, QString()};
}

} // namespace vornask
