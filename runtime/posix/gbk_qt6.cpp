// SPDX-License-Identifier: MIT
// GBK through Qt's converter, which has it wherever Qt is built with ICU, as on Linux.
#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vornask {

struct GbkEncoder::Converter {
    // Stateless: every text is converted whole, so nothing is carried from one to the next.
    QStringEncoder encoder{"GBK", QStringConverter::Flag::Stateless};
};

// Made the first time a text is converted: Qt's GBK converter loads ICU and its tables.
GbkEncoder::GbkEncoder() = default;

GbkEncoder::~GbkEncoder() = default;

std::optional<QByteArray> GbkEncoder::convert(QStringView text) {
    if (!converter_)
        converter_ = std::make_unique<Converter>();
    QStringEncoder& encoder = converter_->encoder;
    if (!encoder.isValid())
        return std::nullopt;
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        // ICU's converter keeps the error through a reset: the next text gets a fresh one.
        converter_ = std::make_unique<Converter>();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> systemFromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    // A sequence cut off at the end is held back rather than reported.
    if (decoder.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

} // namespace vornask
