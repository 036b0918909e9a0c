// SPDX-License-Identifier: MIT
// GBK through Qt 5's text codec, which has it wherever Qt is built with ICU, as on Linux.
#include "gbk.h"

#include <QTextCodec>

namespace vornask {

namespace {

QTextCodec* gbkCodec() {
    return QTextCodec::codecForName("GBK");
}

} // namespace

// Qt 5's codec is found by name and keeps nothing between texts.
struct GbkEncoder::Converter {};

GbkEncoder::GbkEncoder() = default;

GbkEncoder::~GbkEncoder() = default;

std::optional<QByteArray> GbkEncoder::convert(QStringView text) {
    QTextCodec* codec = gbkCodec();
    if (!codec)
        return std::nullopt;
    // A state of each text's own, so nothing is carried from one to the next.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray bytes = codec->fromUnicode(text.data(), static_cast<int>(text.size()), &state);
    if (state.invalidChars != 0)
        return std::nullopt;
    return bytes;
}

std::optional<QString> systemFromGbk(const QByteArray& bytes) {
    QTextCodec* codec = gbkCodec();
    if (!codec)
        return std::nullopt;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end is held back rather than reported.
    if (state.invalidChars != 0 || state.remainingChars != 0 ||
        text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

} // namespace vornask
