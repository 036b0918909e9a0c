// SPDX-License-Identifier: MIT
#include "leading_number.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vornask {

namespace {

bool isSkipped(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// For a number beyond the range of a double: does it lie above it (an infinity) or below
// (zero)? Decided by the position of its first significant digit.
bool overflows(const QByteArray& number) {
    qint64 magnitude = 0;
    bool significant = false;
    bool fraction = false;
    qsizetype i = 0;
    for (; i < number.size() && number.at(i) != 'e'; ++i) {
        const char c = number.at(i);
        if (c == '.') {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            if (!significant && c != '0')
                significant = true;
            if (significant && !fraction)
                ++magnitude;
            else if (!significant && fraction)
                --magnitude;
        }
    }
    qint64 exponent = 0;
    bool negative = false;
    for (++i; i < number.size(); ++i) {
        if (number.at(i) == '-')
            negative = true;
        else if (number.at(i) >= '0' && number.at(i) <= '9')
            exponent = std::min<qint64>(exponent * 10 + (number.at(i) - '0'), qint64(1) << 40);
    }
    return magnitude + (negative ? -exponent : exponent) > 0;
}

} // namespace

double readLeadingNumber(QStringView text) {
    QByteArray number;
    bool negative = false;
    enum class Step { Sign, Whole, Fraction, ExponentSign, Exponent } step = Step::Sign;
    bool mantissaDigits = false;
    qsizetype mantissaEnd = 0; // where the number ends if the exponent turns out empty

    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (isSkipped(c))
            continue;
        const char ascii = static_cast<char>(c);
        if (step == Step::Sign && (c == u'+' || c == u'-')) {
            negative = c == u'-';
            step = Step::Whole;
        } else if (isDigit(c) && step <= Step::Fraction) {
            number += ascii;
            mantissaDigits = true;
            step = step == Step::Sign ? Step::Whole : step;
        } else if (c == u'.' && step <= Step::Whole) {
            number += ascii;
            step = Step::Fraction;
        } else if ((c == u'e' || c == u'E') && mantissaDigits && step <= Step::Fraction) {
            mantissaEnd = number.size();
            number += 'e';
            step = Step::ExponentSign;
        } else if (step == Step::ExponentSign && (c == u'+' || c == u'-')) {
            number += ascii;
            step = Step::Exponent;
        } else if (isDigit(c) && step >= Step::ExponentSign) {
            number += ascii;
            mantissaEnd = -1;
            step = Step::Exponent;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return 0.0;
    if (mantissaEnd > 0)
        number.truncate(mantissaEnd); // "1e" or "1e+" with no exponent digits
    // from_chars reads the C locale's form whatever locale the program runs in.
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.cbegin(), number.cend(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range)
        value = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

} // namespace vornask
