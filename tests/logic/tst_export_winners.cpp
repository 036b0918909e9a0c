#include "export_winners.h"
#include "fakes.h"
#include "files.h"
#include "roster.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vornask;
using namespace vornask::test;

namespace {

// A program folder and a documents folder of its own for each test.
struct ExportFixture {
    ExportFixture() {
        folders.program = root.filePath(u"program"_s);
        folders.documents = root.filePath(u"documents"_s);
        QDir().mkpath(folders.program);
    }
    QString exportPath() const { return QDir(folders.program).filePath(u"Vornask中奖名单.txt"_s); }
    QString documentsPath() const {
        return QDir(folders.documents).filePath(u"Vornask中奖名单.txt"_s);
    }
    bool writeEarlier(const QString& path) const { return writeFile(path, earlier); }

    QTemporaryDir root;
    FakeFolders folders;
    FakeList list;
    FakeMessageBox messages;
    const QByteArray earlier = QByteArray::fromHex("cdf5cffeb3bf0d0a");
};

} // namespace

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
};

void TestExportWinners::writesEachItemInOrder_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list, empty file") << QStringList() << QByteArray();
    QTest::newRow("three-character entry")
        << QStringList{rosterEntry(1)} << QByteArray::fromHex("cdf5cffeb3bf0d0a");
    QTest::newRow("two-character entry keeps its blanks")
        << QStringList{rosterEntry(10)} << QByteArray::fromHex("cee22020b5cf0d0a");
    QTest::newRow("duplicates written as often as they occur")
        << QStringList{rosterEntry(10), rosterEntry(1), rosterEntry(10)}
        << QByteArray::fromHex("cee22020b5cf0d0a"
                               "cdf5cffeb3bf0d0a"
                               "cee22020b5cf0d0a");
}

void TestExportWinners::writesEachItemInOrder() {
    QFETCH(QStringList, items);
    QFETCH(QByteArray, bytes);
    ExportFixture f;
    f.list.items = items;
    const ExportResult result = ExportWinners(f.list, f.folders, f.messages);
    QVERIFY(result.written);
    QCOMPARE(result.path, f.exportPath());
    QCOMPARE(readFile(f.exportPath()), bytes);
    QCOMPARE(f.list.items, items);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, u"导出完毕"_s);
    QCOMPARE(f.messages.shown[0].title, u"提示"_s);
    QVERIFY(!QDir(f.folders.documents).exists());
}

void TestExportWinners::secondExportReplacesTheFirst() {
    ExportFixture f;
    f.list.items = {rosterEntry(1), rosterEntry(2), rosterEntry(3)};
    QVERIFY(ExportWinners(f.list, f.folders, f.messages).written);
    f.list.items = {rosterEntry(10)};
    QVERIFY(ExportWinners(f.list, f.folders, f.messages).written);
    QCOMPARE(readFile(f.exportPath()), QByteArray::fromHex("cee22020b5cf0d0a"));
    // No temporary files left beside it.
    QCOMPARE(QDir(f.folders.program).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestExportWinners::messageComesAfterTheFileIsComplete() {
    ExportFixture f;
    f.list.items = {rosterEntry(5), rosterEntry(6)};
    QByteArray whileShown;
    f.messages.onShow = [&] { whileShown = readFile(f.exportPath()); };
    QVERIFY(ExportWinners(f.list, f.folders, f.messages).written);
    QCOMPARE(whileShown.size(), 16);
    QCOMPARE(whileShown, readFile(f.exportPath()));
}

void TestExportWinners::folderWithTrailingSeparator() {
    ExportFixture f;
    f.folders.program += u'/';
    f.list.items = {rosterEntry(1)};
    QVERIFY(ExportWinners(f.list, f.folders, f.messages).written);
    QCOMPARE(QDir(f.folders.program).entryList(QDir::Files), QStringList{u"Vornask中奖名单.txt"_s});
    // Nothing with a separator in its name lands in the folder above.
    QCOMPARE(QDir(f.root.path()).entryList(QDir::Files), QStringList());
}

void TestExportWinners::unwritableProgramFolderFallsBackToDocuments() {
    ExportFixture f;
    // A folder that cannot take new files (one that is not there fails the same way even for
    // root, who may write into any read-only folder).
    f.folders.program = f.root.filePath(u"missing/program"_s);
    f.list.items = {rosterEntry(32)};
    const ExportResult result = ExportWinners(f.list, f.folders, f.messages);
    QVERIFY(result.written);
    QCOMPARE(result.path, f.documentsPath());
    QCOMPARE(readFile(f.documentsPath()), QByteArray::fromHex("b2dc2020d1f40d0a"));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(u"导出完毕"_s));
    QVERIFY(f.messages.shown[0].text.contains(QDir::toNativeSeparators(f.documentsPath())));
}

void TestExportWinners::failureWhenNeitherFolderCanBeWritten() {
    ExportFixture f;
    f.folders.program = f.root.filePath(u"missing/program"_s);
    // A file where the documents folder should be.
    f.folders.documents = f.root.filePath(u"blocked"_s);
    QVERIFY(f.writeEarlier(f.folders.documents));
    f.list.items = {rosterEntry(1)};
    const ExportResult result = ExportWinners(f.list, f.folders, f.messages);
    QVERIFY(!result.written);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(u"导出失败"_s));
    QVERIFY(f.messages.shown[0].text.contains(u"Vornask中奖名单.txt"_s));
    QCOMPARE(f.list.items, QStringList{rosterEntry(1)});
}

void TestExportWinners::failureKeepsEarlierExport_data() {
    QTest::addColumn<bool>("folderTakesTheName");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unencodable item")
        << false << QStringList{rosterEntry(1), u"😀"_s, rosterEntry(2)} << u"第 2 项"_s;
    QTest::newRow("a folder has the file's name")
        << true << QStringList{rosterEntry(1)} << u"无法"_s;
}

void TestExportWinners::failureKeepsEarlierExport() {
    QFETCH(bool, folderTakesTheName);
    QFETCH(QStringList, items);
    QFETCH(QString, reason);
    ExportFixture f;
    if (folderTakesTheName)
        QVERIFY(QDir().mkpath(f.exportPath()));
    else
        QVERIFY(f.writeEarlier(f.exportPath()));
    f.list.items = items;
    f.list.selection = 1;

    const ExportResult result = ExportWinners(f.list, f.folders, f.messages);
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

QTEST_GUILESS_MAIN(TestExportWinners)
#include "tst_export_winners.moc"
