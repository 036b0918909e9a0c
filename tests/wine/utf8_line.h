// SPDX-License-Identifier: MIT
// The Windows helpers of the tests write their lines in UTF-8, which the shell scripts read.
#pragma once

#include <windows.h>

#include <string>

// `line` and a line end, in UTF-8.
inline std::string utf8Line(const std::wstring& line) {
    const std::wstring withEnd = line + L'\n';
    const int size = WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), int(withEnd.size()), nullptr,
                                         0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), int(withEnd.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}
