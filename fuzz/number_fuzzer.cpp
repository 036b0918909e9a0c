// SPDX-License-Identifier: MIT
// libFuzzer target for the leading-number reader and the rounding conversions.
//
// Input: when the first byte is 0xFF, the remaining bytes are UTF-16LE code units (lone
// surrogates and all); otherwise the whole input is UTF-8. 0xFF never occurs in UTF-8, so the
// UTF-8 side loses nothing and plain text files work as seeds.

#include "leading_number.h"
#include "rounding.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %s\n", property);
    __builtin_trap();
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

QString decode(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == 0xFF) {
        QString text;
        text.reserve(qsizetype((size - 1) / 2));
        for (size_t i = 1; i + 1 < size; i += 2)
            text += QChar(char16_t(data[i] | data[i + 1] << 8));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString withoutBlanks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!isBlank(c.unicode()))
            kept += c;
    return kept;
}

// The same reading done another way: take the longest prefix of the blank-free text of the form
// [+-] digits [. digits] [(e|E) [+-] digits], with at least one mantissa digit, and let the C
// library read it. Hex, "inf" and "nan" never reach strtod, as none of them fits the form.
double referenceReading(const QString& blankFree) {
    const auto at = [&](qsizetype i) { return i < blankFree.size() ? blankFree[i].unicode() : 0; };
    qsizetype i = 0;
    if (at(i) == u'+' || at(i) == u'-')
        ++i;
    qsizetype digits = 0;
    for (; isDigit(at(i)); ++i)
        ++digits;
    if (at(i) == u'.')
        for (++i; isDigit(at(i)); ++i)
            ++digits;
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype k = i + 1;
        if (at(k) == u'+' || at(k) == u'-')
            ++k;
        if (isDigit(at(k))) {
            while (isDigit(at(k)))
                ++k;
            end = k;
        }
    }
    const std::string number = blankFree.first(end).toStdString(); // ASCII only by construction
    char* stop = nullptr;
    const double value = std::strtod(number.c_str(), &stop);
    check(stop == number.c_str() + number.size(), "strtod reads the whole reference prefix");
    return value;
}

bool sameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

template <typename Int> void checkRounding(double value, std::optional<Int> rounded) {
    if (!std::isfinite(value)) {
        check(!rounded, "no integer for an infinity");
        return;
    }
    const double whole = std::nearbyint(value);
    // Independent of the rounding mode: nearest, and a half goes to the even neighbour.
    const double distance = std::fabs(whole - value);
    check(distance < 0.5 || (distance == 0.5 && std::fmod(whole, 2.0) == 0.0),
          "nearbyint rounds to nearest, halves to even");
    const bool fits = whole >= double(std::numeric_limits<Int>::min()) &&
                      whole <= double(std::numeric_limits<Int>::max());
    check(rounded.has_value() == fits, "an integer exactly when the rounded value fits");
    if (rounded)
        check(double(*rounded) == whole, "the integer equals nearbyint");
}

void checkConversions(double value) {
    const std::optional<qint32> i32 = vornask::roundToInt32(value);
    const std::optional<qint16> i16 = vornask::roundToInt16(value);
    checkRounding(value, i32);
    checkRounding(value, i16);
    if (i16)
        check(i32 && *i32 == *i16, "a 16-bit result implies the same 32-bit result");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = decode(data, size);
    const double value = vornask::readLeadingNumber(text);

    check(!std::isnan(value), "the result is never NaN");
    const bool anyDigit =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isDigit(c.unicode()); });
    if (!anyDigit)
        check(value == 0.0, "a text without an ASCII digit reads as 0");

    const QString blankFree = withoutBlanks(text);
    check(sameBits(value, vornask::readLeadingNumber(u" \t\n"_s + text + u"\n\t "_s)),
          "blanks before and after change nothing");
    check(sameBits(value, vornask::readLeadingNumber(blankFree)), "blanks inside change nothing");
    check(value == referenceReading(blankFree), "the result equals strtod of the leading number");

    // Rounding boundaries are hard to reach through text alone: try the neighbours too.
    checkConversions(value);
    checkConversions(std::nextafter(value, -INFINITY));
    checkConversions(std::nextafter(value, INFINITY));
    return 0;
}
