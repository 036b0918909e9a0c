// SPDX-License-Identifier: MIT
#include "gbk.h"

namespace vornask {

std::optional<QByteArray> GbkEncoder::encode(QStringView text) {
    // Converters drop a lone surrogate without a word, so the UTF-16 is checked first.
    if (!text.isValidUtf16())
        return std::nullopt;
    return convert(text);
}

std::optional<QByteArray> toGbk(QStringView text) {
    GbkEncoder encoder;
    return encoder.encode(text);
}

} // namespace vornask
