// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace vornask {

// Text from bytes in the Unicode encodings, alike on every system and strict: bytes that are
// no text are refused, never read as U+FFFD. GBK, which each system converts its own way, is in
// gbk.h.

// The text, when the bytes are UTF-8 throughout.
std::optional<QString> fromUtf8(const QByteArray& bytes);

enum class ByteOrder { LittleEndian, BigEndian };

// UTF-16 as it was read, and where it stops being text: the index in `text` of the first
// surrogate without its partner, or text.size() when the bytes end in half a code unit; -1 when
// it is text throughout.
struct Utf16Reading {
    QString text;
    qsizetype firstNotText = -1;
};

Utf16Reading fromUtf16(const QByteArray& bytes, ByteOrder order);

// The code point at i, and how many code units it takes; a surrogate without its partner is
// one code unit, itself.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i);

// Printable ASCII or a unified ideograph of Unicode 1.1 (U+4E00 to U+9FA5): most of every class
// list, and known by its code point alone, without Qt's tables or a converter's, to be no
// control character and to be in GBK.
constexpr bool isAsciiOrCommonHan(char32_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0x4E00 && c <= 0x9FA5);
}

} // namespace vornask
