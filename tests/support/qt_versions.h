// SPDX-License-Identifier: MIT
// What the tests ask of Qt that Qt 6 and Qt 5.15 (on which the Windows program is built, for
// Windows 7) say differently.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringEncoder>
#else
#include <QTextCodec>
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
using namespace Qt::StringLiterals;
#else
// u"…"_s, made as Qt 6's is.
namespace vornask::test {
inline QString operator""_s(const char16_t* text, std::size_t size) {
    return QString(reinterpret_cast<const QChar*>(text), static_cast<int>(size));
}
} // namespace vornask::test
using namespace vornask::test;
#endif

namespace vornask::test {

// A list of n copies of one value.
template <typename T> QList<T> copies(qsizetype n, const T& value) {
    QList<T> list;
    list.reserve(static_cast<int>(n));
    for (qsizetype i = 0; i < n; ++i)
        list.append(value);
    return list;
}

// The text in the encoding named, by Qt's own converter: a second opinion beside the
// program's. Empty when a character has no place there or Qt has no such converter.
inline std::optional<QByteArray> encodedByQt(const char* encoding, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringEncoder encoder(encoding);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
#else
    QTextCodec* codec = QTextCodec::codecForName(encoding);
    if (!codec)
        return std::nullopt;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars != 0)
        return std::nullopt;
    return bytes;
#endif
}

} // namespace vornask::test
