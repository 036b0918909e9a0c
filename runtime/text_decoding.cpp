// SPDX-License-Identifier: MIT
#include "text_decoding.h"

namespace vornask {

std::optional<QString> fromUtf8(const QByteArray& bytes) {
    // Qt puts U+FFFD in place of each byte sequence that is not UTF-8, and a text read here
    // has no use for that character itself. The length is given: Qt 5 would otherwise end the
    // text at its first zero byte, and take what follows for nothing.
    QString text = QString::fromUtf8(bytes.constData(), bytes.size());
    if (text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

Utf16Reading fromUtf16(const QByteArray& bytes, ByteOrder order) {
    const bool bigEndian = order == ByteOrder::BigEndian;
    Utf16Reading reading;
    QString& text = reading.text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<uchar>(bytes.at(bigEndian ? i : i + 1));
        const auto low = static_cast<uchar>(bytes.at(bigEndian ? i + 1 : i));
        text.append(QChar(static_cast<char16_t>(high << 8 | low)));
    }
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = codePointAt(text, i);
        if (units == 1 && QChar::isSurrogate(c)) {
            reading.firstNotText = i;
            return reading;
        }
        i += units;
    }
    if (bytes.size() % 2 != 0)
        reading.firstNotText = text.size();
    return reading;
}

std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

} // namespace vornask
