// SPDX-License-Identifier: MIT
// GBK through Qt's converter, which has it wherever Qt is built with ICU, as on Linux.
#include "gbk.h"

#include <QStringEncoder>

namespace vornask {

struct GbkEncoder::Converter {
    // Stateless: every text is converted whole, so nothing is carried from one to the next.
    QStringEncoder encoder{"GBK", QStringConverter::Flag::Stateless};
};

GbkEncoder::GbkEncoder() : converter_(std::make_unique<Converter>()) {}

GbkEncoder::~GbkEncoder() = default;

std::optional<QByteArray> GbkEncoder::convert(QStringView text) {
    QStringEncoder& encoder = converter_->encoder;
    if (!encoder.isValid())
        return std::nullopt;
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace vornask
