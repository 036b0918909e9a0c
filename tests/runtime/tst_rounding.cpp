// SPDX-License-Identifier: MIT
#include "rounding.h"

#include <QTest>

#include <cmath>
#include <limits>

using vornask::roundToInt16;
using vornask::roundToInt32;

using Optional32 = std::optional<qint32>;
// Checks rounding to 32 and 16 bits: halves go to the even neighbour, and a result outside the
// type, a NaN or an infinity gives an empty optional instead of a number. The rows at the limits
// show that the range is judged after rounding, not before. The metatype lets the optional serve
// as a column of test data.
Q_DECLARE_METATYPE(Optional32)

class TestRounding : public QObject {
    Q_OBJECT
private slots:
    void toInt32_data();
    void toInt32();
    void toInt16_data();
    void toInt16();
};

void TestRounding::toInt32_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<Optional32>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("0.5 to even 0") << 0.5 << Optional32(0);
    // 1.5 and 2.5 both give 2, where rounding halves upwards would give 2 and 3.
    QTest::newRow("1.5 to even 2") << 1.5 << Optional32(2);
    QTest::newRow("2.5 to even 2") << 2.5 << Optional32(2);
    QTest::newRow("10.5 to 10") << 10.5 << Optional32(10);
    QTest::newRow("11.5 to 12") << 11.5 << Optional32(12);
    QTest::newRow("-0.5 to 0") << -0.5 << Optional32(0);
    QTest::newRow("-1.5 to -2") << -1.5 << Optional32(-2);
    QTest::newRow("-2.5 to -2") << -2.5 << Optional32(-2);
    QTest::newRow("nearest below half") << 10.49 << Optional32(10);
    QTest::newRow("nearest above half") << 10.51 << Optional32(11);
    QTest::newRow("max") << 2147483647.0 << Optional32(2147483647);
    QTest::newRow("max plus a bit rounds down") << 2147483647.4 << Optional32(2147483647);
    // The neighbours are 2147483647, which is odd, and 2147483648, which is even but one past the
    // largest value.
    QTest::newRow("max plus half rounds to even, out") << 2147483647.5 << Optional32();
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    QTest::newRow("min") << -2147483648.0 << Optional32(-2147483647 - 1);
    QTest::newRow("min minus half rounds to even, in")
        << -2147483648.5 << Optional32(-2147483647 - 1);
    QTest::newRow("below min") << -2147483649.0 << Optional32();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << Optional32();
    QTest::newRow("infinity") << inf << Optional32();
    QTest::newRow("minus infinity") << -inf << Optional32();
    QTest::newRow("1e300") << 1e300 << Optional32();
}

void TestRounding::toInt32() {
    QFETCH(double, value);
    QFETCH(Optional32, expected);
    QCOMPARE(roundToInt32(value), expected);
}

void TestRounding::toInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected"); // -99999 for a refusal
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("max") << 32767.0 << 32767;
    // The tie goes to 32768, one past the largest value, while at the other end -32768.5 goes to
    // -32768 and stays in.
    QTest::newRow("max plus half is even 32768, out") << 32767.5 << -99999;
    QTest::newRow("min") << -32768.0 << -32768;
    QTest::newRow("min minus half is even -32768") << -32768.5 << -32768;
    QTest::newRow("below min") << -32769.0 << -99999;
    QTest::newRow("NaN") << std::nan("") << -99999;
}

void TestRounding::toInt16() {
    QFETCH(double, value);
    QFETCH(int, expected);
    const std::optional<qint16> result = roundToInt16(value);
    // -99999 lies outside 16 bits, so it cannot be mistaken for a result.
    QCOMPARE(result.has_value(), expected != -99999);
    if (result)
        QCOMPARE(int(*result), expected);
}

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_rounding.moc"
