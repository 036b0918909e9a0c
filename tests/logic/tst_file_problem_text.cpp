// SPDX-License-Identifier: MIT
// Each cause of a failed export has a reason of its own in Chinese; only a cause without a
// name of its own falls back on the system's words.

#include "file_problem_text.h"
#include "qt_versions.h"

#include <QRegularExpression>
#include <QTest>

using vornask::FileProblem;

// Checks the Chinese wording that fileProblemText and fileReadingProblemText give for a
// FileProblem, the first for a failed export and the second for a failed reading. The tests in
// pairs are driven by tables: Qt Test runs the _data method first to fill the rows, then runs the
// test once for each row. Both functions are also handed an English message from the system, so
// that a cause with words of its own can be seen to leave it out.
class TestFileProblemText : public QObject {
    Q_OBJECT
private slots:
    void everyCommonCauseIsChinese_data();
    void everyCommonCauseIsChinese();
    void unknownCauseKeepsTheSystemsWords();
    void aReadingSaysWhatToDo_data();
    void aReadingSaysWhatToDo();
};

void TestFileProblemText::everyCommonCauseIsChinese_data() {
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<QString>("words");
    QTest::newRow("no permission") << FileProblem::NoPermission << u"没有写入权限"_s;
    QTest::newRow("disk full") << FileProblem::DiskFull << u"磁盘空间不足"_s;
    QTest::newRow("held open") << FileProblem::InUse
                               << u"正被其他程序使用（例如 Excel），请关闭后再导出"_s;
    QTest::newRow("a folder has the name") << FileProblem::Folder << u"文件夹占用"_s;
    QTest::newRow("a device has the name") << FileProblem::SpecialFile << u"特殊文件"_s;
    QTest::newRow("a link") << FileProblem::Link << u"符号链接"_s;
    QTest::newRow("read-only file") << FileProblem::ReadOnlyFile << u"只读"_s;
    QTest::newRow("the folder takes no file") << FileProblem::FolderRefused << u"不允许新建文件"_s;
    QTest::newRow("path too long") << FileProblem::PathTooLong << u"路径过长"_s;
    QTest::newRow("file too large") << FileProblem::TooLarge << u"允许的大小"_s;
    QTest::newRow("disk error") << FileProblem::DeviceError << u"磁盘读写出错"_s;
    QTest::newRow("unencodable") << FileProblem::Encoding << u"含有无法用 GBK 编码保存的字符"_s;
}

// The rows hold only the telling part of a reason, so the words around it may change without
// breaking this test.
void TestFileProblemText::everyCommonCauseIsChinese() {
    QFETCH(FileProblem, problem);
    QFETCH(QString, words);
    // Whatever the system said is not shown for a cause with a reason of its own.
    const QString text = vornask::fileProblemText(problem, u"Permission denied"_s);
    // QString cannot be printed by QVERIFY2 itself, hence qPrintable; a failure then shows the
    // whole text that lacked the words.
    QVERIFY2(text.contains(words), qPrintable(text));
    // No English; a program's or a code page's name is a name.
    QVERIFY2(!QString(text)
                  .remove(u"Excel"_s)
                  .remove(u"GBK"_s)
                  .contains(QRegularExpression(u"[A-Za-z]"_s)),
             qPrintable(text));
}

void TestFileProblemText::unknownCauseKeepsTheSystemsWords() {
    // Only here must the system's message come through, unchanged and between full-width brackets.
    const QString text = vornask::fileProblemText(FileProblem::Other, u"Stale file handle"_s);
    QCOMPARE(text, u"未知错误（Stale file handle）"_s);
}

// These rows hold whole texts, unlike the export's. InUse, for one, asks here to close the file,
// with no word of exporting again.
void TestFileProblemText::aReadingSaysWhatToDo_data() {
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<QString>("text");
    QTest::newRow("held open") << FileProblem::InUse
                               << u"文件正被其他程序使用（例如 Excel），请先在那个程序中关闭这个文件"_s;
    QTest::newRow("no permission") << FileProblem::NoPermission << u"没有读取这个文件的权限"_s;
    QTest::newRow("a folder") << FileProblem::Folder << u"这是一个文件夹，不是文本文件"_s;
    QTest::newRow("a device or a pipe")
        << FileProblem::SpecialFile << u"这是一个设备、管道等特殊文件，不是文本文件"_s;
    QTest::newRow("disk error") << FileProblem::DeviceError << u"磁盘读写出错"_s;
}

void TestFileProblemText::aReadingSaysWhatToDo() {
    QFETCH(FileProblem, problem);
    QFETCH(QString, text);
    // Equality on the whole text also proves that "Sharing violation" was not added to it.
    QCOMPARE(vornask::fileReadingProblemText(problem, u"Sharing violation"_s), text);
}

QTEST_GUILESS_MAIN(TestFileProblemText)
#include "tst_file_problem_text.moc"
