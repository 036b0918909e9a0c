// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace vornask {

// Code page 936 (GBK), in which the export is written on every system: the code page of
// Simplified Chinese Windows and of the editors the list is opened with there, whatever code
// page the computer it was drawn on uses itself.
class GbkEncoder {
public:
    GbkEncoder();
    ~GbkEncoder();
    GbkEncoder(const GbkEncoder&) = delete;
    GbkEncoder& operator=(const GbkEncoder&) = delete;

    // The text in GBK; empty when a character has no place there, so that nothing is ever
    // written as a silent "?".
    std::optional<QByteArray> encode(QStringView text);

    // Whether every character of the text has a place in GBK.
    bool holds(QStringView text);

private:
    // The conversion itself, which each system does its own way; it may load tables the first
    // time.
    std::optional<QByteArray> convert(QStringView text);

    struct Converter;
    std::unique_ptr<Converter> converter_;
};

// One text in GBK, as GbkEncoder::encode.
std::optional<QByteArray> toGbk(QStringView text);

// Bytes in GBK as text; empty when they are not GBK (a byte sequence with no character), so
// that a file in another code page is never read as a wrong name.
std::optional<QString> fromGbk(const QByteArray& bytes);

} // namespace vornask
