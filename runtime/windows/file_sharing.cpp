// SPDX-License-Identifier: MIT
#include "file_sharing.h"

#include <QDir>

#include <qt_windows.h>

namespace vornask {

bool heldOpenByAnotherProgram(const QString& path) {
    // Replacing a file takes the right to delete it, which a program that opened it without
    // sharing that right withholds from everyone else until it closes it.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle =
        CreateFileW(name.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

} // namespace vornask
