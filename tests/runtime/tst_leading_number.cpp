// SPDX-License-Identifier: MIT
#include "leading_number.h"
#include "qt_versions.h"

#include <QTest>

#include <cmath>

using vornask::readLeadingNumber;

// Pins down how readLeadingNumber turns the start of a text into a double: blanks, tabs and line
// feeds are skipped wherever they stand, reading stops at the first character that cannot continue
// the number, and a text with no number gives 0. The first table holds ordinary texts, the second
// overflow and broken UTF-16, and the last test texts of a megabyte or more.
class TestLeadingNumber : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void hostileTexts_data();
    void hostileTexts();
    void hugeTexts();
};

void TestLeadingNumber::reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("initial speed") << u"10"_s << 10.0;
    QTest::newRow("empty") << u""_s << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("blank between digits") << u"2 5"_s << 25.0;
    QTest::newRow("tab and line feed anywhere") << u"\t1\n2 . 5"_s << 12.5;
    QTest::newRow("digits then letters") << u"30abc"_s << 30.0;
    QTest::newRow("half") << u"0.5"_s << 0.5;
    QTest::newRow("one and a half") << u"1.5"_s << 1.5;
    QTest::newRow("ten and a half") << u"10.5"_s << 10.5;
    QTest::newRow("eleven and a half") << u"11.5"_s << 11.5;
    QTest::newRow("negative") << u"-5"_s << -5.0;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("sign then blank") << u"- 8"_s << -8.0;
    // After one sign a digit or a point must come, so the second sign ends the reading with no
    // number.
    QTest::newRow("two signs") << u"--8"_s << 0.0;
    QTest::newRow("fraction only") << u".25"_s << 0.25;
    QTest::newRow("lone point") << u"."_s << 0.0;
    QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
    QTest::newRow("exponent") << u"1e3"_s << 1000.0;
    QTest::newRow("exponent with sign") << u"25E-1"_s << 2.5;
    // An exponent without digits is dropped and the 7 before it kept; the next row shows the same
    // after a sign.
    QTest::newRow("empty exponent") << u"7e"_s << 7.0;
    QTest::newRow("exponent sign only") << u"7e+x"_s << 7.0;
    // Were the carriage return skipped like a line feed, this would read as 12.
    QTest::newRow("carriage return is not skipped") << u"1\r2"_s << 1.0;
    QTest::newRow("no-break space is not skipped") << u"1\u00A02"_s << 1.0;
    QTest::newRow("full-width digits") << u"１２"_s << 0.0;
    QTest::newRow("digits then full-width") << u"3４"_s << 3.0;
    QTest::newRow("emoji") << u"😀5"_s << 0.0;
    QTest::newRow("digits then emoji") << u"5😀"_s << 5.0;
    QTest::newRow("Chinese") << u"十"_s << 0.0;
    QTest::newRow("underflow") << u"1e-999"_s << 0.0;
}

void TestLeadingNumber::reads() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE lets doubles differ by a tiny relative amount, but against 0.0 that leaves no room,
    // so those rows want exactly zero.
    QCOMPARE(readLeadingNumber(text), expected);
}

void TestLeadingNumber::hostileTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("overflow") << u"1e999"_s << inf;
    QTest::newRow("negative overflow") << u"-1e999"_s << -inf;
    // The exponent itself is too large for a 64-bit integer, so it must not wrap round to a small
    // or negative one.
    QTest::newRow("huge exponent digits") << u"1e99999999999999999999999"_s << inf;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + u"5"_s << 0.0;
    QTest::newRow("digits then lone low surrogate") << u"5"_s + QChar(0xDC00) << 5.0;
    // The length is given because fromUtf16 would otherwise stop at the NUL. The literal is split
    // because "\05" would be one octal escape.
    QTest::newRow("NUL stops") << QString::fromUtf16(u"4\0"
                                                     "5",
                                                     3)
                               << 4.0;
}

void TestLeadingNumber::hostileTexts() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(readLeadingNumber(text), expected);
}

void TestLeadingNumber::hugeTexts() {
    // A megabyte of digits is one very large number, beyond any double.
    const QString digits(1 << 20, QLatin1Char('9'));
    QVERIFY(std::isinf(readLeadingNumber(digits)));
    // Leading zeros do not make a number large.
    QCOMPARE(readLeadingNumber(QString(1 << 20, QLatin1Char('0')) + u"42"_s), 42.0);
    // A megabyte of blanks around a number.
    const QString blanks(1 << 20, QLatin1Char(' '));
    // Two megabytes of blanks are skipped, half before the number and half after it.
    QCOMPARE(readLeadingNumber(blanks + u"15"_s + blanks), 15.0);
    QCOMPARE(readLeadingNumber(u"0."_s + QString(1 << 20, QLatin1Char('3'))), 1.0 / 3.0);
}

QTEST_GUILESS_MAIN(TestLeadingNumber)
#include "tst_leading_number.moc"
