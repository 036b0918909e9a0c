// SPDX-License-Identifier: MIT
#include "windows_code_page.h"

#include <qt_windows.h>

#include <climits>

namespace vornask {

std::optional<QByteArray> toWindowsAnsiCodePage(QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    if (text.size() > INT_MAX)
        return std::nullopt;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    // With UTF-8 as the system code page (a Windows option) every character has a place, and
    // Windows refuses the question whether the default character was used.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* const askDefault = utf8 ? nullptr : &usedDefault;
    const int size =
        WideCharToMultiByte(CP_ACP, flags, wide, length, nullptr, 0, nullptr, askDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    const int written =
        WideCharToMultiByte(CP_ACP, flags, wide, length, bytes.data(), size, nullptr, askDefault);
    if (written != size || usedDefault)
        return std::nullopt;
    return bytes;
}

QString windowsAnsiCodePageName() {
    const UINT codePage = GetACP();
    if (codePage == 936)
        return QStringLiteral("GBK");
    return QStringLiteral("代码页 %1").arg(codePage);
}

} // namespace vornask
