// SPDX-License-Identifier: MIT
#include "file_sharing.h"
#include "files.h"
#include "qt_versions.h"
#include "text_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using vornask::FileProblem;
using vornask::GbkEncoder;
using vornask::TextEncoding;
using vornask::TextFileWriter;
using vornask::toGbk;
using vornask::test::readFile;
using vornask::test::writeFile;

// Exercises the path an exported list takes: text becomes GBK, or UTF-8 with a mark, goes line by
// line into a TextFileWriter, and reaches its final name at commit. The encoding tests hold toGbk
// and GbkEncoder to the same verdict. The writer tests use real temporary folders and check after
// each refusal both the FileProblem given and that whatever already had the name is unchanged. The
// last pair maps the system's error codes to those same problems.
class TestGbkText : public QObject {
    Q_OBJECT
private slots:
    void systemCodePageIsTheOneTested();
    void encodes_data();
    void encodes();
    void refusesUnencodable_data();
    void refusesUnencodable();
    void writesLinesWithCrLfAndNoBom();
    void writesUtf8WithAMarkWhenAsked();
    void nothingWrittenIsEmptyFile();
    void replacesEarlierFileOnlyOnCommit();
    void failedWriterLeavesEarlierFile();
    void openFailsWhereAFolderHasTheName();
    void leavesAPipeAlone();
    void neverWritesThroughALink_data();
    void neverWritesThroughALink();
    void keepsAReadOnlyFile();
    void keepsAFileHeldOpenByAnotherProgram();
    void systemErrorsHaveAProblem_data();
    void systemErrorsHaveAProblem();
};

// The Windows suites run on systems of several code pages; GBK is written on each of them.
void TestGbkText::systemCodePageIsTheOneTested() {
#ifdef Q_OS_WIN
    const QString expected = qEnvironmentVariable("VORNASK_EXPECTED_ACP");
    // The code page is compared only where the run names the one it expects.
    if (expected.isEmpty())
        QSKIP("no code page expected");
    QCOMPARE(QString::number(GetACP()), expected);
#else
    QSKIP("only Windows has a system code page of its own");
#endif
}

void TestGbkText::encodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Each ideograph takes two bytes: 王 is cdf5, 晓 is cffe and 晨 is b3bf.
    QTest::newRow("three characters") << u"王晓晨"_s << QByteArray::fromHex("cdf5cffeb3bf");
    QTest::newRow("two characters with blanks")
        << u"吴  迪"_s << QByteArray::fromHex("cee22020b5cf");
    QTest::newRow("ASCII") << u"abc 1"_s << QByteArray("abc 1");
    // Outside GB2312 but in GBK; and characters code page 1252 has in other places.
    QTest::newRow("GBK only") << u"镕"_s << QByteArray::fromHex("e946");
    // The two differ in length: the euro is the single byte 80, the middle dot the pair a1a4.
    QTest::newRow("euro and middle dot") << u"€·"_s << QByteArray::fromHex("80a1a4");
    // The edges of what is known to be there without asking the converter.
    QTest::newRow("first and last unified ideographs, full-width, blanks")
        << u"\u4E00\u9FA5\uFF01\u3000 ~\t"_s << QByteArray::fromHex("d2bbfd9ba3a1a1a1207e09");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestGbkText::encodes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Wrapped in an optional so that the empty row means success with no bytes, which differs from
    // the empty optional of a refusal.
    QCOMPARE(toGbk(text), std::optional<QByteArray>(bytes));
    QVERIFY(GbkEncoder().holds(text));
}

void TestGbkText::refusesUnencodable_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("emoji") << u"王😀"_s;
    // Half of a UTF-16 pair stands for no character, so the text is refused although its first
    // character could be encoded.
    QTest::newRow("lone surrogate") << u"王"_s + QChar(0xD800);
    QTest::newRow("Hangul") << u"한"_s;
    // One past U+9FA5, which the encoding rows accept as the last ideograph.
    QTest::newRow("just past the ideographs GBK has") << u"王\u9FA6"_s;
    // The second character is U+4DAE, below the block that starts at U+4E00; the first one alone
    // would pass.
    QTest::newRow("extension A") << u"刘䶮"_s;
}

void TestGbkText::refusesUnencodable() {
    QFETCH(QString, text);
    QVERIFY(!toGbk(text).has_value());
    QVERIFY(!GbkEncoder().holds(text));
}

void TestGbkText::writesLinesWithCrLfAndNoBom() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    TextFileWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"王晓晨"_s));
    QVERIFY(writer.writeLine(u"吴  迪"_s));
    QVERIFY(writer.commit());
    // The file begins with cdf5, the first character itself, so there is no mark, and 0d0a follows
    // the last line too.
    QCOMPARE(readFile(path), QByteArray::fromHex("cdf5cffeb3bf0d0a"
                                                 "cee22020b5cf0d0a"));
}

void TestGbkText::writesUtf8WithAMarkWhenAsked() {
    // The class list a teacher edits: any name, and Notepad on Windows 7 reads it as UTF-8.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"class.txt"_s);
    TextFileWriter writer(path, TextEncoding::Utf8WithMark);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"刘䶮"_s));
    // UTF-8 takes every real character, but half a surrogate pair is still none, so this is the
    // one kind of text refused here.
    QVERIFY(!writer.writeLine(u"王"_s + QChar(0xD800)));
    QCOMPARE(writer.problem(), FileProblem::Encoding);
    // The first line was accepted, yet nothing may appear under the name before a commit.
    QVERIFY(!QFile::exists(path));

    // A new writer is needed, because one that has refused a line takes no more.
    TextFileWriter good(path, TextEncoding::Utf8WithMark);
    QVERIFY(good.open());
    QVERIFY(good.writeLine(u"刘䶮"_s));
    QVERIFY(good.commit());
    // The mark EF BB BF comes once, at the start of the file and not before each line.
    QCOMPARE(readFile(path), QByteArray("\xEF\xBB\xBF") + u"刘䶮"_s.toUtf8() + "\r\n");
}

void TestGbkText::nothingWrittenIsEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    TextFileWriter writer(path);
    QVERIFY(writer.open());
    // A commit without lines is a success, and no line end is added to the empty file.
    QVERIFY(writer.commit());
    QCOMPARE(readFile(path), QByteArray());
}

void TestGbkText::replacesEarlierFileOnlyOnCommit() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    // Longer than the new content, so that writing over it without cutting it off would leave a
    // tail to be seen.
    QVERIFY(writeFile(path, "earlier export that is longer than the new one\r\n"));
    TextFileWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"x"_s));
    // The new line has been accepted by now, but readers must still see the whole earlier file
    // until the commit.
    QCOMPARE(readFile(path), QByteArray("earlier export that is longer than the new one\r\n"));
    QVERIFY(writer.commit());
    QCOMPARE(readFile(path), QByteArray("x\r\n"));
}

void TestGbkText::failedWriterLeavesEarlierFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    QVERIFY(writeFile(path, "kept\r\n"));
    TextFileWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"王"_s));
    QVERIFY(!writer.writeLine(u"😀"_s));
    QCOMPARE(writer.problem(), FileProblem::Encoding);
    // This text can be encoded; it is refused because the failure before it sticks, and the commit
    // below is refused for the same reason. Otherwise a list with a line missing could replace the
    // good one.
    QVERIFY(!writer.writeLine(u"王"_s));
    QVERIFY(!writer.commit());
    QCOMPARE(readFile(path), QByteArray("kept\r\n"));
    // The failed commit must leave no half-written file beside the kept one, even while the writer
    // still exists.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"out.txt"_s});
}

void TestGbkText::openFailsWhereAFolderHasTheName() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"taken"_s);
    QVERIFY(QDir().mkpath(path));
    TextFileWriter writer(path);
    // The refusal comes at open, before any line is taken, so the caller learns of it early.
    QVERIFY(!writer.open());
    QCOMPARE(writer.problem(), FileProblem::Folder);
    QVERIFY(QFileInfo(path).isDir());
}

// A pipe of that name would take the list, or hold the program until someone read it.
void TestGbkText::leavesAPipeAlone() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes among files");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pipe"_s);
    // Mode 0644 lets the owner write, so a refusal below comes from what the file is and not from
    // its permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    TextFileWriter writer(path);
    QVERIFY(!writer.open());
    QCOMPARE(writer.problem(), FileProblem::SpecialFile);
    // isFile() is false for a pipe, so both checks together show that the name still exists and
    // has not been replaced by a regular file.
    QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
#endif
}

void TestGbkText::neverWritesThroughALink_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file") << true;
    // A dangling link is the harder case: an existence check follows the link and says nothing is
    // there, although the name is taken.
    QTest::newRow("dangling link") << false;
}

void TestGbkText::neverWritesThroughALink() {
    QFETCH(bool, targetExists);
#ifdef Q_OS_WIN
    // QSKIP returns from the test, so on Windows the rest is compiled but not run.
    QSKIP("Making a symbolic link takes an administrator on Windows");
#endif
    QTemporaryDir dir;
    const QString target = dir.filePath(u"elsewhere/secret"_s);
    QVERIFY(QDir().mkpath(dir.filePath(u"elsewhere"_s)));
    if (targetExists)
        QVERIFY(writeFile(target, "root only\n"));
    const QString path = dir.filePath(u"out.txt"_s);
    QVERIFY(QFile::link(target, path));

    TextFileWriter writer(path);
    QVERIFY(!writer.open());
    // The problem must be the link in both rows, whether or not its target exists.
    QCOMPARE(writer.problem(), FileProblem::Link);
    QVERIFY(!writer.writeLine(u"王"_s));
    QVERIFY(!writer.commit());

    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    // For the dangling link this means the target must not have been created through it.
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(readFile(target), QByteArray("root only\n"));
    // QDir::System is needed because Qt otherwise leaves a dangling link out of the listing. The
    // two names are all there may be, so no temporary file stayed behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{u"elsewhere"_s, u"out.txt"_s}));
}

void TestGbkText::keepsAReadOnlyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    QVERIFY(writeFile(path, "kept\r\n"));
    // Read-only for everyone; the owner, even an administrator, could still replace it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TextFileWriter writer(path);
    // Refused at open: replacing a file by renaming needs rights on the folder, not on the file,
    // so the read-only flag has to be checked on purpose.
    QVERIFY(!writer.open());
    QCOMPARE(writer.problem(), FileProblem::ReadOnlyFile);
    QCOMPARE(readFile(path), QByteArray("kept\r\n"));
}

// Excel opens a list without letting anyone delete or replace it until it is closed.
void TestGbkText::keepsAFileHeldOpenByAnotherProgram() {
#ifndef Q_OS_WIN
    QSKIP("only Windows keeps an open file from being replaced");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    QVERIFY(writeFile(path, "kept\r\n"));
    // Not held yet, which shows that the answer after CreateFileW comes from the handle.
    QVERIFY(!vornask::heldOpenByAnotherProgram(path));
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // FILE_SHARE_DELETE is left out, and that is what keeps others from deleting or replacing the
    // file. Reading stays shared, so the test can still read it.
    const HANDLE held = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    QVERIFY(vornask::heldOpenByAnotherProgram(path));

    TextFileWriter writer(path);
    // Opening and writing succeed while the file is held; only the commit, which has to replace
    // it, meets the other handle.
    QVERIFY(writer.open());
    QVERIFY(writer.writeLine(u"王"_s));
    // Both results are saved and the handle closed before the checks: a failing QVERIFY returns at
    // once, and a handle left open would keep the temporary folder from being removed.
    const bool committed = writer.commit();
    const FileProblem problem = writer.problem();
    CloseHandle(held);
    QVERIFY(!committed);
    QCOMPARE(problem, FileProblem::InUse);
    QCOMPARE(readFile(path), QByteArray("kept\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"out.txt"_s});
#endif
}

void TestGbkText::systemErrorsHaveAProblem_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<FileProblem>("problem");
#ifdef Q_OS_WIN
    // The casts are needed because a test column takes only its exact type, and the Windows
    // constants are not int.
    QTest::newRow("access denied") << int(ERROR_ACCESS_DENIED) << FileProblem::NoPermission;
    QTest::newRow("sharing violation") << int(ERROR_SHARING_VIOLATION) << FileProblem::InUse;
    QTest::newRow("lock violation") << int(ERROR_LOCK_VIOLATION) << FileProblem::InUse;
    QTest::newRow("disk full") << int(ERROR_DISK_FULL) << FileProblem::DiskFull;
    QTest::newRow("name too long") << int(ERROR_FILENAME_EXCED_RANGE) << FileProblem::PathTooLong;
    QTest::newRow("write protected") << int(ERROR_WRITE_PROTECT) << FileProblem::FolderRefused;
    QTest::newRow("device") << int(ERROR_IO_DEVICE) << FileProblem::DeviceError;
    // A code without a problem of its own falls to Other.
    QTest::newRow("other") << int(ERROR_INVALID_HANDLE) << FileProblem::Other;
#else
    QTest::newRow("EACCES") << EACCES << FileProblem::NoPermission;
    QTest::newRow("EPERM") << EPERM << FileProblem::NoPermission;
    QTest::newRow("ENOSPC") << ENOSPC << FileProblem::DiskFull;
    QTest::newRow("EDQUOT") << EDQUOT << FileProblem::DiskFull;
    QTest::newRow("EFBIG") << EFBIG << FileProblem::TooLarge;
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << FileProblem::PathTooLong;
    QTest::newRow("EISDIR") << EISDIR << FileProblem::Folder;
    // A read-only file system counts as the folder refusing, unlike EACCES and EPERM, which are a
    // matter of permission.
    QTest::newRow("EROFS") << EROFS << FileProblem::FolderRefused;
    QTest::newRow("EIO") << EIO << FileProblem::DeviceError;
    QTest::newRow("EBADF") << EBADF << FileProblem::Other;
#endif
}

void TestGbkText::systemErrorsHaveAProblem() {
    QFETCH(int, code);
    QFETCH(FileProblem, problem);
    QCOMPARE(vornask::problemOfSystemError(code), problem);
}

QTEST_GUILESS_MAIN(TestGbkText)
#include "tst_gbk_text.moc"
