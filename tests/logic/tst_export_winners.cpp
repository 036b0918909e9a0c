// SPDX-License-Identifier: MIT
#include "export_winners.h"
#include "fakes.h"
#include "files.h"
#include "qt_versions.h"
#include "roster_file.h"
#include "rosters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

namespace {

// A program folder and a documents folder of its own for each test.
struct ExportFixture {
    // Only the program folder is made. The documents folder starts out missing, so its existence
    // afterwards shows whether the export turned to it.
    ExportFixture() {
        folders.program = root.filePath(u"program"_s);
        folders.documents = root.filePath(u"documents"_s);
        QDir().mkpath(folders.program);
    }
    // The name is spelled out instead of taken from exportFileName(), so a change to that function
    // makes these tests fail.
    QString exportPath() const { return QDir(folders.program).filePath(u"Vornask中奖名单.txt"_s); }
    QString documentsPath() const {
        return QDir(folders.documents).filePath(u"Vornask中奖名单.txt"_s);
    }
    bool writeEarlier(const QString& path) const { return writeFile(path, earlier); }

    // Removes the whole tree when the fixture goes. Everything a test makes must lie under it.
    QTemporaryDir root;
    FakeFolders folders;
    FakeList list;
    FakeMessageBox messages;
    // The same bytes that an export of builtInEntry(1) alone gives. A test that checks this file
    // was kept must export some other list, or it could not tell a kept file from a rewritten one.
    const QByteArray earlier = QByteArray::fromHex("cdf5cffeb3bf0d0a");
};

} // namespace

// Each test runs exportWinners on a fresh ExportFixture and compares three accounts of the
// outcome: the returned result, the bytes and names found on disk, and the text of the single
// message box. A failed QVERIFY or QCOMPARE returns from the test at once, so later checks may
// rely on earlier ones, as messages.shown[0] relies on the size check before it.
class TestExportWinners : public QObject {
    Q_OBJECT
private slots:
    void writesEachItemInOrder_data();
    void writesEachItemInOrder();
    void secondExportReplacesTheFirst();
    void messageComesAfterTheFileIsComplete();
    void folderWithTrailingSeparator();
    void unwritableProgramFolderFallsBackToDocuments();
    void failureWhenNeitherFolderCanBeWritten();
    void failureKeepsEarlierExport_data();
    void failureKeepsEarlierExport();
    void fallbackSaysTheTrueReason_data();
    void fallbackSaysTheTrueReason();
    void noFallbackWithoutAHome_data();
    void noFallbackWithoutAHome();
    void neverWritesThroughALink_data();
    void neverWritesThroughALink();
};

void TestExportWinners::writesEachItemInOrder_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QByteArray>("bytes");
    // No items means no bytes at all, not even a line end.
    QTest::newRow("empty list, empty file") << QStringList() << QByteArray();
    // Two bytes of GBK for each of three characters, then CR LF: 8 bytes.
    QTest::newRow("three-character entry")
        << QStringList{builtInEntry(1)} << QByteArray::fromHex("cdf5cffeb3bf0d0a");
    // The two blanks inside the name are the bytes 2020, which brings this entry to 8 bytes as
    // well.
    QTest::newRow("two-character entry keeps its blanks")
        << QStringList{builtInEntry(10)} << QByteArray::fromHex("cee22020b5cf0d0a");
    QTest::newRow("duplicates written as often as they occur")
        << QStringList{builtInEntry(10), builtInEntry(1), builtInEntry(10)}
        << QByteArray::fromHex("cee22020b5cf0d0a"
                               "cdf5cffeb3bf0d0a"
                               "cee22020b5cf0d0a");
    // As the class list spells each name, so that the export matches the school's sheet.
    const RosterReading listed =
        readRoster(classListOf({u"吴迪"_s, u"吴 迪"_s, u"Anna Li"_s, u"阿依古丽•买买提"_s}));
    // The first two names differ by one blank, byte 20, and must stay different. Latin letters
    // take one byte each, and the dot in the last name is expected as a1a4, the middle dot of GBK.
    QTest::newRow("names as the class list spells them")
        << listed.entries
        << QByteArray::fromHex("cee2b5cf0d0a"
                               "cee220b5cf0d0a"
                               "416e6e61204c690d0a"
                               "b0a2d2c0b9c5c0f6a1a4c2f2c2f2cce10d0a");
}

void TestExportWinners::writesEachItemInOrder() {
    QFETCH(QStringList, items);
    QFETCH(QByteArray, bytes);
    ExportFixture f;
    f.list.items = items;
    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(result.written);
    QCOMPARE(result.path, f.exportPath());
    QCOMPARE(readFile(f.exportPath()), bytes);
    // The export only reads the list; it must not clear or reorder it.
    QCOMPARE(f.list.items, items);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, u"导出完毕"_s);
    QCOMPARE(f.messages.shown[0].title, u"提示"_s);
    // With a writable program folder the documents folder is not even created.
    QVERIFY(!QDir(f.folders.documents).exists());
}

void TestExportWinners::secondExportReplacesTheFirst() {
    ExportFixture f;
    f.list.items = QStringList{builtInEntry(1), builtInEntry(2), builtInEntry(3)};
    QVERIFY(exportWinners(f.list, f.folders, f.messages).written);
    // One item after three: writing over the old file without cutting it off would leave its last
    // 16 bytes behind.
    f.list.items = QStringList{builtInEntry(10)};
    QVERIFY(exportWinners(f.list, f.folders, f.messages).written);
    QCOMPARE(readFile(f.exportPath()), QByteArray::fromHex("cee22020b5cf0d0a"));
    // No temporary files left beside it.
    QCOMPARE(QDir(f.folders.program).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestExportWinners::messageComesAfterTheFileIsComplete() {
    ExportFixture f;
    f.list.items = QStringList{builtInEntry(5), builtInEntry(6)};
    QByteArray whileShown;
    // Reads the file at the moment the box is shown, as a user would who opens it while the box is
    // still up.
    f.messages.onShow = [&] { whileShown = readFile(f.exportPath()); };
    QVERIFY(exportWinners(f.list, f.folders, f.messages).written);
    // Two entries of 8 bytes each. The next check shows that nothing is added once the box has
    // closed.
    QCOMPARE(whileShown.size(), 16);
    QCOMPARE(whileShown, readFile(f.exportPath()));
}

void TestExportWinners::folderWithTrailingSeparator() {
    ExportFixture f;
    f.folders.program += u'/';
    f.list.items = QStringList{builtInEntry(1)};
    QVERIFY(exportWinners(f.list, f.folders, f.messages).written);
    QCOMPARE(QDir(f.folders.program).entryList(QDir::Files), QStringList{u"Vornask中奖名单.txt"_s});
    // Nothing with a separator in its name lands in the folder above.
    QCOMPARE(QDir(f.root.path()).entryList(QDir::Files), QStringList());
}

void TestExportWinners::unwritableProgramFolderFallsBackToDocuments() {
    ExportFixture f;
    // A folder that cannot take new files (one that is not there fails the same way even for
    // root, who may write into any read-only folder).
    f.folders.program = f.root.filePath(u"missing/program"_s);
    f.list.items = QStringList{builtInEntry(32)};
    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(result.written);
    // The documents folder did not exist before, so the fallback has to create it as well.
    QCOMPARE(result.path, f.documentsPath());
    QCOMPARE(readFile(f.documentsPath()), QByteArray::fromHex("b2dc2020d1f40d0a"));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(u"导出完毕"_s));
    // The box shows paths in the system's own form, with backslashes on Windows, so the expected
    // path is converted too.
    QVERIFY(f.messages.shown[0].text.contains(QDir::toNativeSeparators(f.documentsPath())));
}

void TestExportWinners::failureWhenNeitherFolderCanBeWritten() {
    ExportFixture f;
    f.folders.program = f.root.filePath(u"missing/program"_s);
    // A file where the documents folder should be.
    f.folders.documents = f.root.filePath(u"blocked"_s);
    // Only the presence of a file matters here, not its content: no folder can be made at a path a
    // file already holds.
    QVERIFY(f.writeEarlier(f.folders.documents));
    f.list.items = QStringList{builtInEntry(1)};
    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(!result.written);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(u"导出失败"_s));
    QVERIFY(f.messages.shown[0].text.contains(u"Vornask中奖名单.txt"_s));
    QCOMPARE(f.list.items, QStringList{builtInEntry(1)});
}

void TestExportWinners::failureKeepsEarlierExport_data() {
    QTest::addColumn<bool>("folderTakesTheName");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("reason");
    // The bad item is the second, after one that encodes well, so a file written item by item
    // would already have replaced the earlier export. The message counts items from 1.
    QTest::newRow("unencodable item")
        << false << QStringList{builtInEntry(1), u"😀"_s, builtInEntry(2)}
        << u"第 2 项含有无法用 GBK 编码保存的字符"_s;
    // Only a fragment of the reason is matched for this row.
    QTest::newRow("a folder has the file's name")
        << true << QStringList{builtInEntry(1)} << u"无法"_s;
}

void TestExportWinners::failureKeepsEarlierExport() {
    QFETCH(bool, folderTakesTheName);
    QFETCH(QStringList, items);
    QFETCH(QString, reason);
    ExportFixture f;
    // The folder takes the export's own name inside the program folder, so new files can still be
    // made beside it but none can take its place.
    if (folderTakesTheName)
        QVERIFY(QDir().mkpath(f.exportPath()));
    else
        QVERIFY(f.writeEarlier(f.exportPath()));
    f.list.items = items;
    // A selection other than the usual none, so that a reset by the export would show.
    f.list.selection = 1;

    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(!result.written);
    if (folderTakesTheName)
        QVERIFY(QFileInfo(f.exportPath()).isDir());
    else
        QCOMPARE(readFile(f.exportPath()), f.earlier);
    QCOMPARE(f.list.items, items);
    QCOMPARE(f.list.selection, 1);
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown[0].text;
    QVERIFY2(text.startsWith(u"导出失败"_s) && text.contains(reason), qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(f.exportPath())));
    // Neither a temporary file nor a copy in the documents folder is left behind.
    QCOMPARE(QDir(f.folders.program)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .size(),
             1);
    QVERIFY(!QFile::exists(f.documentsPath()));
}

void TestExportWinners::fallbackSaysTheTrueReason_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the earlier export is read-only")
        << u"read-only"_s << u"原有的导出文件是只读的"_s;
    // An installed program's folder: the documents folder is the expected place, said calmly.
    QTest::newRow("the folder takes no new file") << u"missing"_s << QString();
    QTest::newRow("the path is too long") << u"too long"_s << u"文件路径过长"_s;
}

// When the list cannot go beside the program it goes to the documents folder, and the box
// says where it went; for a fault, also what it was and that a file beside the program is the
// older list.
void TestExportWinners::fallbackSaysTheTrueReason() {
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    ExportFixture f;
    const bool readOnly = cause == u"read-only"_s;
    if (readOnly) {
        QVERIFY(f.writeEarlier(f.exportPath()));
        // The folder itself stays writable, so the refusal has to come from the state of the file.
        // Replacing a file by renaming over it needs rights on the folder only on POSIX systems.
        QVERIFY(QFile::setPermissions(f.exportPath(), QFile::ReadOwner | QFile::ReadGroup));
    } else if (cause == u"missing"_s) {
        f.folders.program = f.root.filePath(u"missing/program"_s);
    } else {
#ifdef Q_OS_WIN
        QSKIP("Qt on Windows takes paths of up to 32,767 characters");
#endif
        // A folder path a little short of the system's limit, which the file name then passes.
        QString folder = f.folders.program;
        // Adds folders of at most 200 characters, within the usual limit of 255 for one name,
        // until the path has exactly 4,075 bytes. At 4,000 bytes it adds a separator and 74
        // letters. The separator and the 23 bytes of the file name in UTF-8 then make 4,099, past
        // the 4,096 of Linux.
        while (QFile::encodeName(folder).size() < 4075)
            folder += u'/' + QString(qMin(200, 4074 - int(QFile::encodeName(folder).size())), u'd');
        if (!QDir().mkpath(folder))
            QSKIP("This file system does not take paths this long");
        f.folders.program = folder;
    }
    f.list.items = QStringList{builtInEntry(5)};

    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(result.written);
    QCOMPARE(result.path, f.documentsPath());
    QCOMPARE(readFile(f.documentsPath()).size(), 8);
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown[0].text;
    const QString documents = QDir::toNativeSeparators(f.documentsPath());
    if (reason.isEmpty()) {
        // Compared whole, so that any added word about a fault would fail the test.
        QCOMPARE(text, u"导出完毕。名单保存在：\n"_s + documents);
        return;
    }
    QVERIFY2(text.startsWith(u"导出完毕\n名单无法保存到程序所在的文件夹（"_s + reason) &&
                 text.contains(documents),
             qPrintable(text));
    // Only the read-only case has an earlier file beside the program, so only there may the box
    // warn that it is out of date.
    QCOMPARE(text.contains(u"是较早的名单，没有更新"_s), readOnly);
    if (readOnly)
        QCOMPARE(readFile(f.exportPath()), f.earlier);
}

void TestExportWinners::noFallbackWithoutAHome_data() {
    QTest::addColumn<QString>("documents");
    QTest::newRow("no home at all") << QString();
    // The parent folder is missing too. In the other tests the documents folder is missing but its
    // parent, root, exists, and there the export does create it.
    QTest::newRow("a home that is not there") << u"no-home/Documents"_s;
}

// Without a documents folder of an existing home the export fails and makes no folder.
void TestExportWinners::noFallbackWithoutAHome() {
    QFETCH(QString, documents);
    ExportFixture f;
    f.folders.program = f.root.filePath(u"missing/program"_s);
    // An empty path is passed on as it is, since root.filePath() would turn it into a path under
    // root.
    f.folders.documents = documents.isEmpty() ? QString() : f.root.filePath(documents);
    f.list.items = QStringList{builtInEntry(1)};
    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(!result.written);
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown[0].text;
    QVERIFY2(text.startsWith(u"导出失败"_s) && text.contains(u"找不到用户的文档文件夹"_s),
             qPrintable(text));
    // The fixture made the program folder; neither "missing" nor "no-home" may have appeared
    // beside it.
    QCOMPARE(QDir(f.root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"program"_s});
}

void TestExportWinners::neverWritesThroughALink_data() {
    QTest::addColumn<bool>("dangling");
    QTest::newRow("a link to another file") << false;
    QTest::newRow("a dangling link") << true;
}

// A link planted at the export path is refused: neither it nor what it points to changes,
// and the list does not go elsewhere either.
void TestExportWinners::neverWritesThroughALink() {
#ifdef Q_OS_WIN
    QSKIP("Making a symbolic link takes a right that a test on Windows may not have");
#else
    QFETCH(bool, dangling);
    ExportFixture f;
    const QString target = f.root.filePath(u"elsewhere.txt"_s);
    if (!dangling)
        QVERIFY(writeFile(target, "not to be touched\n"));
    // QFile::link takes the target first and the name of the link second. It also makes a link
    // whose target does not exist.
    QVERIFY(QFile::link(target, f.exportPath()));
    f.list.items = QStringList{builtInEntry(1)};

    const ExportResult result = exportWinners(f.list, f.folders, f.messages);
    QVERIFY(!result.written);
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown[0].text;
    QVERIFY2(text.startsWith(u"导出失败"_s) && text.contains(u"符号链接"_s), qPrintable(text));
    // The link must still be a link to the same place: an export that renamed its file over it
    // would leave the target alone but fail here.
    QCOMPARE(QFileInfo(f.exportPath()).symLinkTarget(), target);
    // Opening a dangling link for writing would create its target, so the target's absence is the
    // proof for this row.
    if (dangling)
        QVERIFY(!QFileInfo::exists(target));
    else
        QCOMPARE(readFile(target), QByteArray("not to be touched\n"));
    // QDir::System is needed for the dangling row, as Qt lists broken links only with that filter.
    QCOMPARE(QDir(f.folders.program)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{exportFileName()});
    QVERIFY(!QFileInfo::exists(f.documentsPath()));
#endif
}

// Needs no display: the message boxes are fakes, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestExportWinners)
#include "tst_export_winners.moc"
