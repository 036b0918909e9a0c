// SPDX-License-Identifier: MIT
#include "gbk.h"

#include "text_decoding.h"

#include <algorithm>

namespace vornask {

std::optional<QByteArray> GbkEncoder::encode(QStringView text) {
    // Converters drop a lone surrogate without a word, so the UTF-16 is checked first.
    if (!text.isValidUtf16())
        return std::nullopt;
    return convert(text);
}

bool GbkEncoder::holds(QStringView text) {
    // What names and their lines are made of is known to be there without asking the
    // converter, whose tables then need not be loaded: ASCII and the common Chinese
    // characters, tabs and line ends, the full-width forms, the ideographic blank and the
    // middle dot.
    const bool common = std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return isAsciiOrCommonHan(u) || u == u'\t' || u == u'\n' || u == u'\r' ||
               (u >= 0xFF01 && u <= 0xFF5E) || u == 0x3000 || u == 0x00B7;
    });
    return common || encode(text).has_value();
}

std::optional<QByteArray> toGbk(QStringView text) {
    GbkEncoder encoder;
    return encoder.encode(text);
}

bool hasGbkForm(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto first = static_cast<uchar>(bytes[i]);
        if (first < 0x80)
            continue;
        if (first == 0x80 || first == 0xFF || i + 1 == bytes.size())
            return false;
        const auto second = static_cast<uchar>(bytes[++i]);
        if (second < 0x40 || second == 0x7F || second == 0xFF)
            return false;
    }
    return true;
}

std::optional<QString> fromGbk(const QByteArray& bytes) {
    if (!hasGbkForm(bytes))
        return std::nullopt;
    return systemFromGbk(bytes);
}

} // namespace vornask
