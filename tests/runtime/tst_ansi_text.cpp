/*
 * Checks the conversion of text to GBK bytes and the writer that puts such lines into a file. The
 * conversion is tried from tables, once for text that has an encoding and once for text that has
 * none. The writer is taken through open, writeLine and commit, and the file is then read back
 * from disk as raw bytes. The earlier file must stay untouched until commit succeeds, and a failed
 * line must keep the commit from happening.
 */
#include "ansi_text.h"
#include "files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using vornask::AnsiTextWriter;
using vornask::toAnsi;
using vornask::test::readFile;
using vornask::test::writeFile;

namespace {} // namespace

// Each writer test works in a temporary folder of its own, removed when the test returns, so the
// tests share no files and can run in any order.
class TestAnsiText : public QObject {
    Q_OBJECT
private slots:
    void encodes_data();
    void encodes();
    void refusesUnencodable_data();
    void refusesUnencodable();
    void writesLinesWithCrLfAndNoBom();
    void nothingWrittenIsEmptyFile();
    void replacesEarlierFileOnlyOnCommit();
    void failedWriterLeavesEarlierFile();
    void openFailsWhereAFolderHasTheName();
};

void TestAnsiText::encodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Two bytes for each character: 王 is CD F5, 晓 is CF FE and 晨 is B3 BF.
    QTest::newRow("three characters") << u"王晓晨"_s << QByteArray::fromHex("cdf5cffeb3bf");
    QTest::newRow("two characters with blanks")
        << u"吴  迪"_s << QByteArray::fromHex("cee22020b5cf");
    QTest::newRow("ASCII") << u"abc 1"_s << QByteArray("abc 1");
    // Empty text is a success with no bytes, not a refusal: the optional must hold a value.
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestAnsiText::encodes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toAnsi(text), std::optional<QByteArray>(bytes));
}

void TestAnsiText::refusesUnencodable_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("emoji") << u"王😀"_s;
    // Half of a surrogate pair is no character at all; it is appended as a QChar because a string
    // literal cannot spell it.
    QTest::newRow("lone surrogate") << u"王"_s + QChar(0xD800);
    QTest::newRow("Hangul") << u"한"_s;
}

void TestAnsiText::refusesUnencodable() {
    QFETCH(QString, text);
    QVERIFY(!toAnsi(text).has_value());
}

void TestAnsiText::writesLinesWithCrLfAndNoBom() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    AnsiTextWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"王晓晨"_s));
    QVERIFY(writer.writeLine(u"吴  迪"_s));
    QVERIFY(writer.commit());
    // Every line ends in 0D 0A, the last one too, and the file starts directly with the first
    // character's CD F5.
    QCOMPARE(readFile(path), QByteArray::fromHex("cdf5cffeb3bf0d0a"
                                                 "cee22020b5cf0d0a"));
}

void TestAnsiText::nothingWrittenIsEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    AnsiTextWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.commit());
    QCOMPARE(readFile(path), QByteArray());
}

void TestAnsiText::replacesEarlierFileOnlyOnCommit() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    // Longer than the new content, so that leftover bytes would show if the old file were
    // overwritten in place without being cut.
    QVERIFY(writeFile(path, "earlier export that is longer than the new one\r\n"));
    AnsiTextWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"x"_s));
    // Read between writeLine and commit: the new line must not be visible under this name yet.
    QCOMPARE(readFile(path), QByteArray("earlier export that is longer than the new one\r\n"));
    QVERIFY(writer.commit());
    QCOMPARE(readFile(path), QByteArray("x\r\n"));
}

void TestAnsiText::failedWriterLeavesEarlierFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    QVERIFY(writeFile(path, "kept\r\n"));
    AnsiTextWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"王"_s));
    // The line before it was accepted, so the writer already holds part of an export when this one
    // fails.
    QVERIFY(!writer.writeLine(u"😀"_s));
    QCOMPARE(writer.error(), AnsiTextWriter::Error::Encoding);
    // The same text was accepted two calls earlier; it is refused now because a failure sticks,
    // and commit refuses for the same reason.
    QVERIFY(!writer.writeLine(u"王"_s));
    QVERIFY(!writer.commit());
    QCOMPARE(readFile(path), QByteArray("kept\r\n"));
    // The writer still exists here, yet no half-written file may be listed beside the kept one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"out.txt"_s});
}

void TestAnsiText::openFailsWhereAFolderHasTheName() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"taken"_s);
    QVERIFY(QDir().mkpath(path));
    AnsiTextWriter writer(path);
    // The folder may be noticed at open or only at commit, and either is accepted. Commit is
    // called only if open succeeded.
    QVERIFY(!writer.open() || !writer.commit());
    QVERIFY(writer.error() == AnsiTextWriter::Error::Open ||
            writer.error() == AnsiTextWriter::Error::Commit);
    // Whichever step failed, the writer must also pass on a reason in words.
    QVERIFY(!writer.systemReason().isEmpty());
}

QTEST_GUILESS_MAIN(TestAnsiText)
#include "tst_ansi_text.moc"
