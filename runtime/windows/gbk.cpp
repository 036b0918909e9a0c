// SPDX-License-Identifier: MIT
// GBK through Windows' own tables for code page 936, which every Windows has whatever its own
// code page: Qt for Windows converts only to the system's code page, and puts "?" in place of
// a character that has none there.
#include "gbk.h"

#include <qt_windows.h>

#include <climits>

namespace vornask {

namespace {

constexpr UINT Gbk = 936;

} // namespace

struct GbkEncoder::Converter {};

GbkEncoder::GbkEncoder() = default;

GbkEncoder::~GbkEncoder() = default;

std::optional<QByteArray> GbkEncoder::convert(QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    if (text.size() > INT_MAX)
        return std::nullopt;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    // Windows says whether it had to put the default character in place of one.
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(Gbk, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    const int written = WideCharToMultiByte(Gbk, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(),
                                            size, nullptr, &usedDefault);
    if (written != size || usedDefault)
        return std::nullopt;
    return bytes;
}

std::optional<QString> systemFromGbk(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QString();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int length = static_cast<int>(bytes.size());
    // With MB_ERR_INVALID_CHARS Windows refuses the bytes instead of putting "?" in.
    const int size =
        MultiByteToWideChar(Gbk, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    QString text(size, Qt::Uninitialized);
    const int written = MultiByteToWideChar(Gbk, MB_ERR_INVALID_CHARS, bytes.data(), length,
                                            reinterpret_cast<wchar_t*>(text.data()), size);
    if (written != size)
        return std::nullopt;
    return text;
}

} // namespace vornask
