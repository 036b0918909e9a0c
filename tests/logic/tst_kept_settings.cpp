// SPDX-License-Identifier: MIT
#include "files.h"
#include "kept_settings.h"
#include "qt_versions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

namespace {

// Tests KeptSettings, which keeps settings as lines of name=value in a text file in a given
// folder. Most tests put raw bytes in the file's place through Fixture, read them with
// KeptSettings::read, and compare a value, or the exact bytes after a change and a write. Others
// put an obstacle there, or no folder at all, and expect empty values from a read and a
// FileProblem from a write. Each Fixture has a temporary folder of its own, so the tests share no
// files. The three bytes are the UTF-8 byte order mark, with which a written file must begin.
const QByteArray Mark = "\xEF\xBB\xBF";

// 班级=初二(3)班 as Notepad's ANSI on Chinese Windows writes it.
const QByteArray GbkLine = QByteArray::fromHex("b0e0bcb63db3f5b6fe283329b0e0");

// The folder and what is in it are removed when the Fixture goes out of scope, so a test needs no
// clearing up at its end.
struct Fixture {
    QString path() const { return QDir(dir.path()).filePath(KeptSettings::fileName()); }
    // Callers wrap this in QVERIFY, since a test that goes on without its file could pass for the
    // wrong reason.
    bool put(const QByteArray& bytes) const { return writeFile(path(), bytes); }
    // Reads the file anew on each call, so after a write it tells what reached the disk and not
    // what an object in memory holds.
    QString classInUse() const {
        return KeptSettings::read(dir.path()).value(KeptSettings::classInUse());
    }

    QTemporaryDir dir;
};

} // namespace

class TestKeptSettings : public QObject {
    Q_OBJECT
private slots:
    void namesOfTheFile();
    void writtenAsNotepadReadsAndReadBack();
    void readsWhatATeacherMaySave_data();
    void readsWhatATeacherMaySave();
    void linesNotKnownAreWrittenBackAsTheyWere();
    void settingANameGivenTwiceLeavesOneLine();
    void voiceIsOnOnlyWhenSaidSo_data();
    void voiceIsOnOnlyWhenSaidSo();
    void nothingToReadGivesNothing_data();
    void nothingToReadGivesNothing();
    void unreadableFileGivesNothing();
    void failedWriteLeavesTheFileAsItWas_data();
    void failedWriteLeavesTheFileAsItWas();
};

void TestKeptSettings::namesOfTheFile() {
    // The names are spelled out here because they stand in files already kept: after a change to
    // one, an earlier file or line would no longer be found.
    QCOMPARE(KeptSettings::fileName(), u"Vornask设置.txt"_s);
    QCOMPARE(KeptSettings::classInUse(), u"班级"_s);
    QCOMPARE(KeptSettings::voice(), u"语音播报"_s);
}

void TestKeptSettings::writtenAsNotepadReadsAndReadBack() {
    Fixture f;
    KeptSettings settings;
    // QString() compares equal to an empty string, so this does not tell a name never set from one
    // with an empty value.
    QCOMPARE(settings.value(KeptSettings::classInUse()), QString());
    settings.setValue(KeptSettings::classInUse(), u"初二(3)班"_s);
    settings.setValue(u"语音播报"_s, u"开"_s);
    const FileAttempt attempt = settings.write(f.dir.path());
    QVERIFY(attempt.written());
    QCOMPARE(attempt.path, f.path());
    // Pins the exact bytes: the mark, lines in the order they were set, no blanks around the
    // equals sign, and CR LF after the last line too.
    QCOMPARE(readFile(f.path()), Mark + u"班级=初二(3)班\r\n语音播报=开\r\n"_s.toUtf8());
    const KeptSettings read = KeptSettings::read(f.dir.path());
    QCOMPARE(read.value(KeptSettings::classInUse()), u"初二(3)班"_s);
    QCOMPARE(read.value(u"语音播报"_s), u"开"_s);
    QCOMPARE(read.value(u"别的"_s), QString());

    // A second class in use replaces the first.
    settings.setValue(KeptSettings::classInUse(), u"初二(5)班"_s);
    QVERIFY(settings.write(f.dir.path()).written());
    QCOMPARE(f.classInUse(), u"初二(5)班"_s);
    // A write must leave nothing beside the file, such as a temporary copy or a second settings
    // file.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{KeptSettings::fileName()});
}

void TestKeptSettings::readsWhatATeacherMaySave_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("classInUse");
    const QByteArray line = u"班级=初二(3)班"_s.toUtf8();
    const QString name = u"初二(3)班"_s;
    QTest::newRow("UTF-8 with a mark, CR LF") << Mark + line + "\r\n" << name;
    QTest::newRow("UTF-8, LF, no line end at the end") << "x=1\n" + line << name;
    QTest::newRow("CR alone") << "x=1\r" + line + "\r" << name;
    QTest::newRow("GBK") << "x=1\r\n" + GbkLine + "\r\n" << name;
    // The first line is valid UTF-8 and the second is not, so one decision for the whole file
    // would garble one of them. The encoding has to be judged line by line.
    QTest::newRow("GBK among UTF-8 lines") << u"说明=中文\r\n"_s.toUtf8() + GbkLine << name;
    // The blanks to strip include the wide one, U+3000, which a Chinese input method types.
    QTest::newRow("blanks around name and value")
        << u" \t班级 =  初二(3)班 \u3000\r\n"_s.toUtf8() << name;
    QTest::newRow("a later line wins")
        << line + "\r\n" + u"班级=初二(5)班"_s.toUtf8() << u"初二(5)班"_s;
    // The line is split at its first equals sign only, so 班级=a=b gives the value a=b.
    QTest::newRow("an equals sign in the value") << u"班级=a=b"_s.toUtf8() << u"a=b"_s;
    QTest::newRow("no value") << u"班级="_s.toUtf8() << QString();
    QTest::newRow("no equals sign") << u"班级"_s.toUtf8() << QString();
    // 班级名 begins with 班级 but is another setting: names are compared whole.
    QTest::newRow("another name") << u"班级名=初二"_s.toUtf8() << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("only a mark") << Mark << QString();
    // What can be read of a damaged file is.
    QTest::newRow("cut in a character")
        << Mark + line + "\r\n" + u"班级=初二(5)班"_s.toUtf8().chopped(1) << name;
    // The lengths 10 and 5 are given because the bytes contain zeros. Without them QByteArray
    // would end at the first zero, and the leading garbage would be empty.
    QTest::newRow("garbage around")
        << QByteArray("\x00\x01\xff\xfe\x1b[0m\r\n", 10) + line + QByteArray("\r\n\x80\x00\xff", 5)
        << name;
    // A limit on how much is read must still keep a setting that stands before the limit, even
    // when the line after it is cut.
    QTest::newRow("very large, the setting first")
        << line + "\r\n" + QByteArray(1024 * 1024, 'x') + "\r\n"
        << name;
    // Only the first part of a very large file is read.
    QTest::newRow("very large, the setting last")
        << QByteArray(1024 * 1024, '#') + "\r\n" + line << QString();
}

void TestKeptSettings::readsWhatATeacherMaySave() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, classInUse);
    Fixture f;
    QVERIFY(f.put(bytes));
    QCOMPARE(f.classInUse(), classInUse);
}

void TestKeptSettings::linesNotKnownAreWrittenBackAsTheyWere() {
    Fixture f;
    // Written by hand in Notepad's ANSI: a note, a blank line, a setting of a later version.
    QVERIFY(f.put(u"# 抽签程序的设置\r\n\r\n"_s.toUtf8() + GbkLine +
                  u"\r\n语音播报 = 开\r\n乱写的一行\r\n"_s.toUtf8()));
    KeptSettings settings = KeptSettings::read(f.dir.path());
    settings.setValue(KeptSettings::classInUse(), u"初二(5)班"_s);
    settings.setValue(u"新的"_s, u"1"_s);
    QVERIFY(settings.write(f.dir.path()).written());
    // The changed class keeps its place as the third line, although it was in GBK and is now UTF-8
    // like the rest. 语音播报 = 开 loses its blanks, the note, the blank line and the line without an
    // equals sign stay, and the new name goes to the end.
    QCOMPARE(
        readFile(f.path()),
        Mark +
            u"# 抽签程序的设置\r\n\r\n班级=初二(5)班\r\n语音播报=开\r\n乱写的一行\r\n新的=1\r\n"_s
                .toUtf8());
}

void TestKeptSettings::settingANameGivenTwiceLeavesOneLine() {
    Fixture f;
    QVERIFY(f.put(u"班级=一班\r\n说明\r\n班级=二班\r\n"_s.toUtf8()));
    KeptSettings settings = KeptSettings::read(f.dir.path());
    // With two lines for one name, 一班 and then 二班, the later one counts.
    QCOMPARE(settings.value(KeptSettings::classInUse()), u"二班"_s);
    settings.setValue(KeptSettings::classInUse(), u"三班"_s);
    QCOMPARE(settings.value(KeptSettings::classInUse()), u"三班"_s);
    QVERIFY(settings.write(f.dir.path()).written());
    // Setting the name drops both old values. The one line left stands after 说明, where the later
    // of the two was, so a stale 一班 cannot come back on the next read.
    QCOMPARE(readFile(f.path()), Mark + u"说明\r\n班级=三班\r\n"_s.toUtf8());
}

void TestKeptSettings::voiceIsOnOnlyWhenSaidSo_data() {
    QTest::addColumn<QByteArray>("bytes"); // none: no file
    QTest::addColumn<bool>("on");
    const QByteArray inUse = u"班级=初二(3)班\r\n"_s.toUtf8();
    QTest::newRow("开") << Mark + inUse + u"语音播报=开\r\n"_s.toUtf8() << true;
    QTest::newRow("开, by hand with blanks") << u" 语音播报 = 开 "_s.toUtf8() << true;
    QTest::newRow("关") << Mark + inUse + u"语音播报=关\r\n"_s.toUtf8() << false;
    QTest::newRow("the later line wins") << u"语音播报=开\n语音播报=关\n"_s.toUtf8() << false;
    QTest::newRow("no line") << Mark + inUse << false;
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("no value") << u"语音播报="_s.toUtf8() << false;
    QTest::newRow("another word") << u"语音播报=是"_s.toUtf8() << false;
    // The value must be 开 and nothing else; a test for how it begins would turn the voice on here.
    QTest::newRow("开 and more") << u"语音播报=开开"_s.toUtf8() << false;
    QTest::newRow("garbage") << QByteArray("\x00\xff\xfe\x80\r\n\x1b", 7) << false;
}

void TestKeptSettings::voiceIsOnOnlyWhenSaidSo() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, on);
    Fixture f;
    // No bytes means that no file is made, so an empty file cannot be a row here;
    // readsWhatATeacherMaySave has one.
    if (!bytes.isEmpty())
        QVERIFY(f.put(bytes));
    KeptSettings settings = KeptSettings::read(f.dir.path());
    QCOMPARE(settings.voiceOn(), on);
    // Turned the other way, it is read back so, with the class in use where it was.
    const QString inUse = settings.value(KeptSettings::classInUse());
    settings.setVoiceOn(!on);
    // In the row without a file this write also creates it.
    QVERIFY(settings.write(f.dir.path()).written());
    const KeptSettings read = KeptSettings::read(f.dir.path());
    QCOMPARE(read.voiceOn(), !on);
    // Turning the voice off writes 关 and does not just remove the line, so the file shows the
    // choice to whoever opens it.
    QCOMPARE(read.value(KeptSettings::voice()), on ? u"关"_s : u"开"_s);
    QCOMPARE(read.value(KeptSettings::classInUse()), inUse);
}

void TestKeptSettings::nothingToReadGivesNothing_data() {
    QTest::addColumn<QString>("made"); // what is in the file's place
    QTest::newRow("no file") << QString();
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("no folder") << u"no folder"_s;
    QTest::newRow("no class folder") << u"none"_s;
}

void TestKeptSettings::nothingToReadGivesNothing() {
    QFETCH(QString, made);
    Fixture f;
    QString folder = f.dir.path();
    // For "no file" the word is empty and no branch is taken: the folder is there, with nothing in
    // it.
    if (made == u"folder"_s)
        QVERIFY(QDir(folder).mkdir(KeptSettings::fileName()));
    else if (made == u"no folder"_s)
        folder = QDir(folder).filePath(u"missing"_s);
    else if (made == u"none"_s)
        folder.clear();
    const KeptSettings settings = KeptSettings::read(folder);
    QCOMPARE(settings.value(KeptSettings::classInUse()), QString());
}

void TestKeptSettings::unreadableFileGivesNothing() {
    Fixture f;
    QVERIFY(f.put(u"班级=初二(3)班\r\n"_s.toUtf8()));
    QVERIFY(QFile::setPermissions(f.path(), QFileDevice::WriteOwner));
    // Opening is tried because the permission bits do not bind every user; for one who can still
    // read the file there is nothing to test.
    if (QFile(f.path()).open(QIODevice::ReadOnly))
        QSKIP("this user reads a file without the right to (root)");
    QCOMPARE(f.classInUse(), QString());
    QVERIFY(QFile::setPermissions(f.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void TestKeptSettings::failedWriteLeavesTheFileAsItWas_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<FileProblem>("problem");
    QTest::newRow("a read-only file") << u"read-only"_s << FileProblem::ReadOnlyFile;
    QTest::newRow("a folder in its place") << u"folder"_s << FileProblem::Folder;
    // A folder that is missing and an empty folder path are both reported as FolderRefused, the
    // same as a folder that takes no new file.
    QTest::newRow("no folder") << u"no folder"_s << FileProblem::FolderRefused;
    QTest::newRow("no class folder") << u"none"_s << FileProblem::FolderRefused;
}

void TestKeptSettings::failedWriteLeavesTheFileAsItWas() {
    QFETCH(QString, made);
    QFETCH(FileProblem, problem);
    Fixture f;
    QString folder = f.dir.path();
    const QByteArray earlier = u"班级=初二(3)班\r\n"_s.toUtf8();
    if (made == u"read-only"_s) {
        QVERIFY(f.put(earlier));
        QVERIFY(QFile::setPermissions(f.path(), QFileDevice::ReadOwner));
    } else if (made == u"folder"_s) {
        QVERIFY(QDir(folder).mkdir(KeptSettings::fileName()));
    } else if (made == u"no folder"_s) {
        folder = QDir(folder).filePath(u"missing"_s);
    } else {
        // An empty path needs a refusal of its own: QDir joins it with a file name to the bare
        // name, which would put the file in the working directory. A check below looks for it
        // there.
        folder.clear();
    }
    KeptSettings settings;
    settings.setValue(KeptSettings::classInUse(), u"初二(5)班"_s);
    const FileAttempt attempt = settings.write(folder);
    QCOMPARE(attempt.problem, problem);
    QVERIFY(!attempt.written());
    if (made == u"read-only"_s) {
        // The bytes are compared, as a write that empties the file before it fails would still
        // leave a file of that name.
        QCOMPARE(readFile(f.path()), earlier);
        // Windows may refuse to delete a read-only file, so the right to write is given back
        // before the temporary folder is removed.
        QVERIFY(QFile::setPermissions(f.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // f.path() lies in the temporary folder in all rows, even when the write was sent to a missing
    // one. Only the row that made a folder there may find one, and it must not have been replaced
    // by a file.
    QVERIFY(QFileInfo(f.path()).isDir() == (made == u"folder"_s));
    // Nothing of it is written anywhere else.
    QVERIFY(!QFileInfo::exists(KeptSettings::fileName()));
    // QDir::Files leaves folders out, so the list is empty for the folder row too. Anything else
    // in it would be left over from the failed write.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files),
             made == u"read-only"_s ? QStringList{KeptSettings::fileName()} : QStringList());
}

QTEST_GUILESS_MAIN(TestKeptSettings)
#include "tst_kept_settings.moc"
