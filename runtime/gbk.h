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

// Whether the bytes have the form of GBK, judged alike on every system (the systems' own
// converters differ: Qt's takes 0xFF for a character of its own): ASCII bytes, and pairs of a
// first byte 0x81 to 0xFE and a second 0x40 to 0x7E or 0x80 to 0xFE. 0x80 and 0xFF begin no
// character.
bool hasGbkForm(const QByteArray& bytes);

// The system's own conversion of bytes of that form, which fromGbk calls.
std::optional<QString> systemFromGbk(const QByteArray& bytes);

} // namespace vornask
