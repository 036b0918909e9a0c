// SPDX-License-Identifier: MIT
#include "class_roster.h"
#include "class_start.h"
#include "draw.h"
#include "fakes.h"
#include "files.h"
#include "qt_versions.h"
#include "roster_refusal.h"
#include "rosters.h"
#include "texts.h"
#include "xlsx_sheet.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

namespace {

// Drives ClassRoster and the search for a starting list with real files in a temporary directory,
// while the watcher, timer, editor and message box are fakes. A test builds a Fixture, puts files
// in place, calls start(), then edits or saves and checks the names in use, the bytes on disk, the
// file opened and the boxes shown. start() has to come before save() and reread(), because it sets
// the pointers they use. A save travels from the written file through the watcher's notice to the
// settle timer, and the class is read when that timer is stepped. The table tests get their rows
// from the slot of the same name ending in _data.
const QByteArray Mark = "\xEF\xBB\xBF";

// A class of two read from the list at `path`, as it was when read.
RosterInUse classAt(const QString& path) {
    // The two names are fixed and not parsed from the file. A test can therefore put any bytes at
    // the path, such as the four of a sheet below, and still start with a class of two.
    return {Roster({u"王晓晨"_s, u"李思远"_s}), path, readFile(path)};
}

// A program folder and a documents folder, and a class roster on fakes.
struct Fixture {
    // Both folders are made here so that a list can be written in either. Tests that need a folder
    // to be missing point folders elsewhere before they call start().
    Fixture() {
        QDir(root.path()).mkpath(u"program"_s);
        QDir(root.path()).mkpath(u"documents"_s);
        folders.program = root.filePath(u"program"_s);
        folders.documents = root.filePath(u"documents"_s);
    }

    QString inProgram() const { return QDir(folders.program).filePath(rosterFileName()); }
    QString inDocuments() const { return QDir(folders.documents).filePath(rosterFileName()); }

    // Without an argument the built-in class is in use and has no file yet. The raw pointers are
    // taken before the moves, since a moved-from unique_ptr is null; ClassRoster owns both fakes
    // from then on, so watcher and settle are not to be used once classRoster is reset.
    ClassRoster& start(RosterInUse roster = {}) {
        auto madeWatcher = std::make_unique<FakeFileWatcher>();
        auto madeTimer = std::make_unique<FakeTimer>();
        watcher = madeWatcher.get();
        settle = madeTimer.get();
        classRoster =
            std::make_unique<ClassRoster>(std::move(roster), folders, editor,
                                          std::move(madeWatcher), std::move(madeTimer), messages);
        return *classRoster;
    }

    // The teacher saves the file; the program reads it once the save has settled.
    void save(const QByteArray& bytes) {
        // The class needs a path by now, from start() or from an earlier edit(). A failing QVERIFY
        // returns from this helper alone: the reread is skipped, but the calling test runs on.
        QVERIFY(writeFile(classRoster->path(), bytes));
        reread();
    }

    // Plays one notice from the watcher and one run of the timer. The notice has to start the
    // timer with the agreed interval, and the step has to leave it stopped, so that one notice
    // does not lead to repeated readings.
    void reread() {
        watcher->change();
        QVERIFY(settle->isEnabled());
        QCOMPARE(settle->interval(), ClassRoster::SettleMilliseconds);
        QVERIFY(settle->step());
        QVERIFY(!settle->isEnabled());
    }

    QTemporaryDir root;
    FakeFolders folders;
    FakeTextEditor editor;
    FakeMessageBox messages;
    FakeFileWatcher* watcher = nullptr;
    FakeTimer* settle = nullptr;
    // Declared last and so destroyed first, before the folders, editor and messages it was given
    // and before the temporary directory is removed.
    std::unique_ptr<ClassRoster> classRoster;
};

} // namespace

// Each test makes its own Fixture, so no file, message or class carries over from one test or
// table row to the next.
class TestClassRoster : public QObject {
    Q_OBJECT
private slots:
    void findsTheClassListAtStart_data();
    void findsTheClassListAtStart();
    void refusesAFaultyListAtStart();
    void aRefusalSaysEachReasonOnceAndCountsTheRest_data();
    void aRefusalSaysEachReasonOnceAndCountsTheRest();
    void editingWithoutAListWritesTheClassFirst();
    void editingOpensTheListInUse();
    void aListThatCannotBeWrittenIsNotOpened();
    void aSavedListIsTheClassFromTheNextDrawOn();
    void aFaultySaveKeepsTheClass();
    void anUnchangedOrRemovedListChangesNothing();
    void aSaveOfTheSameSizeIsRead_data();
    void aSaveOfTheSameSizeIsRead();
    void aListRefusedWholeIsToldOnceAndItsMendingToo_data();
    void aListRefusedWholeIsToldOnceAndItsMendingToo();
    void refusalsOfNoBytesAreEachToldForTheirReason();
    void aStormOfSavesLeavesTheLastWordOnTheClassInUse();
    void editingASheetOpensItAndSpeaksOfASheet();
    void aSheetThatWentIsWrittenAgainAsText_data();
    void aSheetThatWentIsWrittenAgainAsText();
    void anOldSheetIsNeitherOpenedNorWritten();
    void aSavedListIsReadByItsKind_data();
    void aSavedListIsReadByItsKind();
};

// The two files hold different names, so the entries alone show which one was read. With both
// present the one beside the program has to win.
void TestClassRoster::findsTheClassListAtStart_data() {
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<bool>("inDocuments");
    QTest::addColumn<QStringList>("entries");
    const QStringList builtIn = Roster::builtIn().entries();
    QTest::newRow("none: the built-in class") << false << false << builtIn;
    QTest::newRow("beside the program") << true << false << QStringList{u"程序旁"_s};
    QTest::newRow("in the documents") << false << true << QStringList{u"文档中"_s};
    QTest::newRow("both: the program's first") << true << true << QStringList{u"程序旁"_s};
}

void TestClassRoster::findsTheClassListAtStart() {
    QFETCH(bool, inProgram);
    QFETCH(bool, inDocuments);
    QFETCH(QStringList, entries);
    Fixture f;
    if (inProgram)
        QVERIFY(writeFile(f.inProgram(), u"程序旁\r\n"_s.toUtf8()));
    if (inDocuments)
        QVERIFY(writeFile(f.inDocuments(), u"文档中\r\n"_s.toUtf8()));
    // Finding no file is not a refusal: a roster still comes back, holding the built-in names and
    // an empty path.
    const StartingRoster start = findStartingRoster(f.folders);
    QVERIFY(start.roster);
    QVERIFY(start.refusal.isEmpty());
    QCOMPARE(start.roster->roster.entries(), entries);
    QCOMPARE(start.roster->path, inProgram     ? f.inProgram()
                                 : inDocuments ? f.inDocuments()
                                               : QString());
}

void TestClassRoster::refusesAFaultyListAtStart() {
    Fixture f;
    QVERIFY(writeFile(f.inDocuments(), u"王晓晨\r\n刘䶮\r\n孙明轩，胡欣妍\r\n"_s.toUtf8()));
    const StartingRoster start = findStartingRoster(f.folders);
    QVERIFY(!start.roster);
    QVERIFY2(start.refusal.contains(QDir::toNativeSeparators(f.inDocuments())),
             qPrintable(start.refusal));
    QVERIFY(start.refusal.contains(u"第 2 行：“刘䶮”中的“䶮”"_s));
    QVERIFY(start.refusal.contains(u"第 3 行："_s));
    QCOMPARE(rosterRefusalTitle(), u"名单有误"_s);
}

void TestClassRoster::aRefusalSaysEachReasonOnceAndCountsTheRest_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("faultyLines"); // lines said or counted; a reason of the file, one

    QByteArray pairs;
    // The same fault on 53 lines has to come out as a single reason with the range 1–53.
    for (int i = 0; i < 53; ++i)
        pairs += u"孙明轩，胡欣妍\n"_s.toUtf8();
    QTest::newRow("two names a line") << pairs << u"第 1–53 行：这一行有制表符或逗号"_s << 53;

    QByteArray different;
    // The number makes each line's text differ, and the reason quotes that text, so these thirty
    // faults cannot be merged into a range.
    for (int i = 1; i <= 30; ++i)
        different += u"刘䶮%1\r\n"_s.arg(i).toUtf8();
    QTest::newRow("thirty different reasons") << different << u"第 1 行：“刘䶮1”"_s << 30;

    QByteArray tooMany = different;
    for (int i = 0; i < MaxRosterSize; ++i)
        tooMany += u"张%1\n"_s.arg(i).toUtf8();
    QTest::newRow("too many names as well")
        << tooMany
        << u"第 10001 行：这是第 10001 个名字：名单最多 10000 个名字，文件中有 10030 个"_s << 31;
}

void TestClassRoster::aRefusalSaysEachReasonOnceAndCountsTheRest() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(int, faultyLines);
    Fixture f;
    QVERIFY(writeFile(f.inProgram(), bytes));
    const QString refusal = findStartingRoster(f.folders).refusal;
    QVERIFY2(refusal.contains(said), qPrintable(refusal));
    QStringList reasons;
    int further = 0;
    // Takes the refusal apart again. A line that opens with a line number gives its reason, which
    // is everything after the first full-width colon, and the closing line gives the number of
    // faults left out, found between its first and second space.
    for (const QString& line : refusal.split(u'\n')) {
        if (line.startsWith(u"第 "_s))
            reasons.append(line.section(u'：', 1));
        else if (line.startsWith(u"……另有 "_s))
            further = line.section(u' ', 1, 1).toInt();
    }
    // Each reason once, and each faulty line said or counted once.
    QCOMPARE(QSet<QString>(reasons.cbegin(), reasons.cend()).size(), reasons.size());
    // A range stands for many lines in one reason, so the first row counts all 53 as listed and
    // nothing may be left over. In the other rows a reason covers one line: if 10 of 30 were
    // listed, the closing line would have to say 20.
    const int listed = said.contains(u"–"_s) ? faultyLines : int(reasons.size());
    QCOMPARE(listed + further, faultyLines);
}

void TestClassRoster::editingWithoutAListWritesTheClassFirst() {
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    // The class in use, UTF-8 with a mark and CR LF, beside the program, and opened there.
    QByteArray expected = Mark;
    // The last name is followed by CR LF as well, so a name appended to the file later starts on a
    // line of its own.
    for (const QString& entry : Roster::builtIn().entries())
        expected += entry.toUtf8() + "\r\n";
    QCOMPARE(readFile(f.inProgram()), expected);
    QCOMPARE(f.editor.edited, QStringList{f.inProgram()});
    // The class started without a file, so edit() has to move both the watch and the path to the
    // file it has just written; otherwise the teacher's first save would go unnoticed.
    QCOMPARE(f.watcher->watched, f.inProgram());
    QCOMPARE(roster.path(), f.inProgram());
    QVERIFY(f.messages.shown.isEmpty());
    // Read back, it is the same class.
    QCOMPARE(readRoster(expected).entries, Roster::builtIn().entries());
}

void TestClassRoster::editingOpensTheListInUse() {
    Fixture f;
    QVERIFY(writeFile(f.inDocuments(), "\xEF\xBB\xBFwho\r\n"));
    ClassRoster& roster = f.start(*findStartingRoster(f.folders).roster);
    QCOMPARE(f.watcher->watched, f.inDocuments());
    roster.edit();
    QCOMPARE(f.editor.edited, QStringList{f.inDocuments()});
    // A list found in the documents is opened where it is: no second one appears beside the
    // program, where it would be found first at the next start, and the bytes stay as they were.
    QVERIFY(!QFile::exists(f.inProgram()));
    QCOMPARE(readFile(f.inDocuments()), QByteArray("\xEF\xBB\xBFwho\r\n"));

    // No editor to open it with, said by the system at once or once it has tried: either
    // way the teacher is told where the file is.
    f.editor.failLater();
    // This failure arrives after edit() has returned, whereas opens = false below makes the call
    // itself fail. Each path shows one box, which makes two in all.
    QCOMPARE(f.messages.shown.size(), 1);
    f.editor.opens = false;
    roster.edit();
    QCOMPARE(f.messages.shown.size(), 2);
    for (const ShownMessage& shown : f.messages.shown) {
        QVERIFY(shown.text.startsWith(u"无法打开文本编辑器"_s));
        QVERIFY(shown.text.contains(QDir::toNativeSeparators(f.inDocuments())));
    }
    // Told after the program has let go of the class list: nothing to say it in.
    f.editor.opens = true;
    roster.edit();
    // The failure of the edit above is reported when the ClassRoster that asked for it is gone.
    // The count has to stay at two, so the late report may not reach into the destroyed object.
    f.classRoster.reset();
    f.editor.failLater();
    QCOMPARE(f.messages.shown.size(), 2);
}

void TestClassRoster::aListThatCannotBeWrittenIsNotOpened() {
    Fixture f;
    // An installed program's folder takes no new file: the documents folder does.
    f.folders.program = f.root.filePath(u"missing/program"_s);
    ClassRoster& roster = f.start();
    roster.edit();
    // The program folder does not exist here, so no file can be made in it whatever rights the
    // user has. The fallback works without a message.
    QCOMPARE(f.editor.edited, QStringList{f.inDocuments()});

    // Neither folder: nothing is opened, and the teacher is told of each place tried and why.
    Fixture g;
    g.folders.program = g.root.filePath(u"missing/program"_s);
    // An empty path means that no documents folder is known. The message then says so in its last
    // line instead of naming a second place that was tried.
    g.folders.documents = QString();
    g.start().edit();
    QVERIFY(g.editor.edited.isEmpty());
    QCOMPARE(g.messages.shown.size(), 1);
    // Messages show paths with the system's own separators while QDir joins them with '/', so the
    // expected path is converted before it is compared.
    const auto inProgram = [](const Fixture& fixture) {
        return QDir::toNativeSeparators(QDir(fixture.folders.program).filePath(rosterFileName()));
    };
    QCOMPARE(g.messages.shown[0].text,
             u"无法写出名单文件“%1”。\n原因：该文件夹不允许新建文件"
             "\n找不到用户的文档文件夹，名单无法改存到别处。"_s.arg(inProgram(g)));

    Fixture h;
    h.folders.program = h.root.filePath(u"missing/program"_s);
    // The folder carries the list's own file name, so writing fails here for another reason than
    // in the program folder, and the message has to give both.
    QVERIFY(QDir().mkpath(h.inDocuments())); // a folder where the file would go
    h.start().edit();
    QVERIFY(h.editor.edited.isEmpty());
    QCOMPARE(h.messages.shown.size(), 1);
    QCOMPARE(h.messages.shown[0].text,
             u"无法写出名单文件“%1”。\n原因：该文件夹不允许新建文件"
             "\n改存到“%2”也失败了。\n原因：该名称已被一个文件夹占用"_s.arg(
                 inProgram(h), QDir::toNativeSeparators(h.inDocuments())));
}

void TestClassRoster::aSavedListIsTheClassFromTheNextDrawOn() {
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    // Keeps the bytes that edit() wrote and adds one line, so the class should grow by exactly one
    // name, at the end.
    QVERIFY(writeFile(roster.path(), readFile(roster.path()) + u"新同学\r\n"_s.toUtf8()));
    f.watcher->change();
    // Not before the save has settled: an editor may still be writing.
    QCOMPARE(roster.roster().size(), Roster::builtIn().size());
    QVERIFY(f.settle->step());
    QCOMPARE(roster.roster().size(), Roster::builtIn().size() + 1);
    // Entries are numbered from 1, so the size is also the number of the last entry.
    QCOMPARE(roster.roster().entry(roster.roster().size()), u"新同学"_s);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, u"名单已更新：共 %1 人"_s.arg(roster.roster().size()));
    QCOMPARE(f.messages.shown[0].title, u"提示"_s);

    // A draw from the class in use reaches the new name.
    ScriptedRandom random({1.0f - 0x1p-24f});
    // The scripted value, 1 − 2^-24, is the largest float below 1. The draw has to land on the
    // last entry, the one just added, and not run past it.
    QCOMPARE(drawEntry(random, roster.roster()), u"新同学"_s);
}

void TestClassRoster::aFaultySaveKeepsTheClass() {
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    f.save(u"王晓晨\r\n\r\n刘䶮\r\n"_s.toUtf8());
    QCOMPARE(roster.roster().entries(), Roster::builtIn().entries());
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, u"名单有误"_s);
    QVERIFY(f.messages.shown[0].text.contains(u"第 3 行"_s));
    QVERIFY(f.messages.shown[0].text.contains(u"共 %1 人"_s.arg(Roster::builtIn().size())));
    // Told once: the editor's second notice of the same save says nothing more.
    f.save(u"王晓晨\r\n\r\n刘䶮\r\n"_s.toUtf8());
    QCOMPARE(f.messages.shown.size(), 1);
    // Corrected, it is the class.
    f.save(u"王晓晨\r\n\r\n刘岩\r\n"_s.toUtf8());
    // The blank line is skipped and does not become an empty name: three lines give two entries.
    QCOMPARE(roster.roster().entries(), (QStringList{u"王晓晨"_s, u"刘岩"_s}));
    QCOMPARE(f.messages.shown.last().text, u"名单已更新：共 2 人"_s);
}

void TestClassRoster::anUnchangedOrRemovedListChangesNothing() {
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    // Writes back the very bytes in use. The notice still comes and the file is still read, but
    // equal content has to pass without a message.
    f.save(readFile(roster.path()));
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(QFile::remove(roster.path()));
    f.watcher->change();
    QVERIFY(f.settle->step());
    QVERIFY(f.messages.shown.isEmpty());
    // A removed file takes no names away: the class lives on in memory, which is what lets edit()
    // write it out again below.
    QCOMPARE(roster.roster().entries(), Roster::builtIn().entries());
    // 编辑名单 then writes the class in use again.
    roster.edit();
    QVERIFY(QFile::exists(f.inProgram()));
}

// Before and after have the same length in each row, for example 9 + 2 = 11 bytes in the first, so
// a change can't be noticed from the file's size.
void TestClassRoster::aSaveOfTheSameSizeIsRead_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("another name") << u"王晓晨\r\n"_s.toUtf8() << u"李思远\r\n"_s.toUtf8()
                                  << QStringList{u"李思远"_s};
    QTest::newRow("the names in another order")
        << u"王晓晨\r\n李思远\r\n"_s.toUtf8() << u"李思远\r\n王晓晨\r\n"_s.toUtf8()
        << QStringList{u"李思远"_s, u"王晓晨"_s};
    // Six bytes each: three characters in GBK, two in UTF-8.
    QTest::newRow("GBK, then UTF-8") << QByteArray("\xCD\xF5\xCF\xFE\xB3\xBF")
                                     << u"李思"_s.toUtf8() << QStringList{u"李思"_s};
}

void TestClassRoster::aSaveOfTheSameSizeIsRead() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, entries);
    // Guards the table: a new row with lengths that differ would no longer test what this test is
    // for.
    QCOMPARE(after.size(), before.size());
    Fixture f;
    QVERIFY(writeFile(f.inProgram(), before));
    const StartingRoster start = findStartingRoster(f.folders);
    QVERIFY(start.roster);
    ClassRoster& roster = f.start(*start.roster);
    // The class has to differ from the expected one before the save, or the check after it would
    // pass even if nothing had been read.
    QVERIFY(roster.roster().entries() != entries);
    f.save(after);
    QCOMPARE(roster.roster().entries(), entries);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, u"名单已更新：共 %1 人"_s.arg(entries.size()));
}

namespace {

// How a class list in use is spoilt while the program runs, and how it is put right.
enum class Spoilt { Empty, OverLimit, Folder, Unreadable, FaultyLine };

// Leaves the path in one of five refused states. As a helper it returns early when a QVERIFY
// fails, but its caller goes on.
void spoil(const QString& path, Spoilt how) {
    switch (how) {
    case Spoilt::Empty:
        QVERIFY(writeFile(path, {}));
        break;
    case Spoilt::OverLimit:
        // One byte more than the limit, so the size itself is what gets refused.
        QVERIFY(writeFile(path, QByteArray(MaxRosterFileBytes + 1, 'a')));
        break;
    case Spoilt::Folder:
        // The file has to go first, since a folder can't be made under a name that is taken.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        break;
    case Spoilt::Unreadable:
        // The content stays whole and only the right to read is taken away, which is why mend()
        // gives back the rights and writes nothing in this case.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        break;
    case Spoilt::FaultyLine:
        QVERIFY(writeFile(path, u"王晓晨\r\n刘䶮\r\n"_s.toUtf8()));
        break;
    }
}

// Puts the list back as it was, given the same kind of spoiling that was applied. A folder has to
// be removed before the file can be written in its place.
void mend(const QString& path, Spoilt how, const QByteArray& bytes) {
    if (how == Spoilt::Folder)
        QVERIFY(QDir().rmdir(path));
    if (how == Spoilt::Unreadable)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    else
        QVERIFY(writeFile(path, bytes));
}

} // namespace

// Lets the enum be stored in a QVariant, which is how a table column carries it from the data slot
// to QFETCH. The macro has to stand outside any namespace and before the first use of the column.
Q_DECLARE_METATYPE(Spoilt)

void TestClassRoster::aListRefusedWholeIsToldOnceAndItsMendingToo_data() {
    QTest::addColumn<Spoilt>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("emptied") << Spoilt::Empty << u"文件中没有名字"_s;
    QTest::newRow("over 4 MB") << Spoilt::OverLimit << u"文件太大"_s;
    QTest::newRow("a folder in its place") << Spoilt::Folder << u"这是一个文件夹"_s;
    QTest::newRow("no right to read it") << Spoilt::Unreadable << u"没有读取这个文件的权限"_s;
    QTest::newRow("a faulty line") << Spoilt::FaultyLine << u"第 2 行"_s;
}

void TestClassRoster::aListRefusedWholeIsToldOnceAndItsMendingToo() {
    QFETCH(Spoilt, how);
    QFETCH(QString, reason);
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    const QString path = roster.path();
    // Read before the list is spoilt, because afterwards the bytes are gone or can't be read.
    // Putting back exactly these makes the file equal to the class in use again.
    const QByteArray inUse = readFile(path);
    // Root can open a file without having the right to read it, so the refusal could not be
    // provoked. The test tries this out on the real file and skips the row if the file opens.
    if (how == Spoilt::Unreadable && QFile::setPermissions(path, QFileDevice::WriteOwner) &&
        QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user reads a file without the right to (root)");
    // Besides the reason, the box has to say that draws still come from the earlier class and how
    // many names it has.
    const QString stillDrawn =
        u"程序仍从原来的名单抽取（共 %1 人）"_s.arg(Roster::builtIn().size());

    spoil(path, how);
    f.reread();
    QCOMPARE(roster.roster().entries(), Roster::builtIn().entries());
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, u"名单有误"_s);
    QVERIFY2(f.messages.shown[0].text.contains(reason), qPrintable(f.messages.shown[0].text));
    QVERIFY2(f.messages.shown[0].text.contains(stillDrawn), qPrintable(f.messages.shown[0].text));
    // The editor's second notice of the same save says nothing more.
    f.reread();
    QCOMPARE(f.messages.shown.size(), 1);

    // Put back as it was, the class in use: the teacher hears that it is right again, once.
    mend(path, how, inUse);
    f.reread();
    QCOMPARE(f.messages.shown.size(), 2);
    // The bytes equal the class in use, which on its own would pass in silence as an unchanged
    // save does. Because a refusal was the last thing said, the teacher is told once that the list
    // is restored, and not that it is updated.
    QCOMPARE(f.messages.shown[1].text, u"名单已恢复：共 %1 人"_s.arg(Roster::builtIn().size()));
    QCOMPARE(f.messages.shown[1].title, u"提示"_s);
    f.reread();
    QCOMPARE(f.messages.shown.size(), 2);
    // Spoilt the same way again, it is told again: the last word was the class.
    spoil(path, how);
    f.reread();
    QCOMPARE(f.messages.shown.size(), 3);
    QVERIFY(f.messages.shown[2].text.contains(reason));
    mend(path, how, inUse);
}

// An empty file and a folder both yield no bytes, so comparing bytes alone would take the second
// refusal for a repeat of the first. Each reason has to be told.
void TestClassRoster::refusalsOfNoBytesAreEachToldForTheirReason() {
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    spoil(roster.path(), Spoilt::Empty);
    f.reread();
    spoil(roster.path(), Spoilt::Folder);
    f.reread();
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.messages.shown[0].text.contains(u"文件中没有名字"_s));
    QVERIFY(f.messages.shown[1].text.contains(u"这是一个文件夹"_s));
    QVERIFY(QDir().rmdir(roster.path()));
}

void TestClassRoster::aStormOfSavesLeavesTheLastWordOnTheClassInUse() {
    // Saved every few tenths of a second, nobody dismissing a box: each save another class,
    // every seventh with a fault, every eleventh put back as it was before.
    Fixture f;
    ClassRoster& roster = f.start();
    roster.edit();
    QByteArray inUse = readFile(roster.path());
    // Class sizes run from 3 to 42, so save 6 brings 9 names and save 7, with its fault, has to
    // leave those 9 in use. On save 77 both rules apply, and putting the old bytes back wins over
    // the fault.
    for (int save = 1; save <= 1000; ++save) {
        const qsizetype told = f.messages.shown.size();
        QByteArray bytes;
        for (int n = 0; n < 3 + save % 40; ++n)
            bytes += u"学生%1\r\n"_s.arg(n).toUtf8();
        if (save % 7 == 0)
            bytes += "Tom,Li\r\n";
        if (save % 11 == 0)
            bytes = inUse;
        f.save(bytes);
        // Follows by hand what the class should be: a save with a fault leaves it alone. On save
        // 77 the skipped update does no harm, as the bytes written were already those in use.
        if (save % 7 != 0)
            inUse = bytes;
        QCOMPARE(roster.roster().size(), readRoster(inUse).entries.size());
        // At most one word a save, in the box that does not wait, ending on the class in use.
        QVERIFY(f.messages.shown.size() - told <= 1);
        // A save that changes nothing adds no box, so the last one may date from an earlier save.
        // Its count still has to match the class in use.
        const ShownMessage& last = f.messages.shown.last();
        QVERIFY2(!last.waited, qPrintable(last.text));
        QVERIFY2(last.text.contains(u"共 %1 人"_s.arg(roster.roster().size())),
                 qPrintable(last.text));
    }
}

void TestClassRoster::editingASheetOpensItAndSpeaksOfASheet() {
    Fixture f;
    const QString sheet = QDir(f.folders.program).filePath(u"Vornask名单.xlsx"_s);
    // The names come from classAt() and not from these four bytes. They are compared again after
    // edit(), which has to open the sheet without writing to it.
    QVERIFY(writeFile(sheet, "PK\x03\x04"));
    ClassRoster& roster = f.start(classAt(sheet));
    QCOMPARE(f.watcher->watched, sheet);
    roster.edit();
    QCOMPARE(f.editor.edited, QStringList{sheet});
    QCOMPARE(readFile(sheet), QByteArray("PK\x03\x04"));
    // No program for it: not a word of a text editor.
    f.editor.failLater();
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text,
             texts::noSheetProgram().arg(QDir::toNativeSeparators(sheet)));
    QVERIFY(!f.messages.shown[0].text.contains(u"文本"_s));
    QVERIFY(!f.messages.shown[0].text.contains(u"记事本"_s));
}

void TestClassRoster::aSheetThatWentIsWrittenAgainAsText_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");
    QTest::newRow("the default class") << u"Vornask名单.xlsx"_s << u"Vornask名单.txt"_s;
    // Both endings have to go before the new one is added, or the text file would belong to a
    // class of another name.
    QTest::newRow("a class, its ending doubled")
        << u"Vornask名单-初二(3)班.xlsx.xlsx"_s << u"Vornask名单-初二(3)班.txt"_s;
}

void TestClassRoster::aSheetThatWentIsWrittenAgainAsText() {
    QFETCH(QString, sheet);
    QFETCH(QString, text);
    Fixture f;
    const QString gone = QDir(f.folders.documents).filePath(sheet);
    const QString written = QDir(f.folders.documents).filePath(text);
    QVERIFY(writeFile(gone, "PK\x03\x04"));
    ClassRoster& roster = f.start(classAt(gone));
    // Kept from before edit(), which changes the path. The class name is compared with it
    // afterwards and has to survive the move from sheet to text.
    const QString name = roster.className();
    QVERIFY(QFile::remove(gone));
    roster.edit();
    QVERIFY(!QFile::exists(gone));
    // The sheet is gone, so the names can only come from the class in memory. They are written as
    // text in the folder where the sheet was, and the path and the watch follow.
    QCOMPARE(readFile(written), Mark + u"王晓晨\r\n李思远\r\n"_s.toUtf8());
    QCOMPARE(f.editor.edited, QStringList{written});
    QCOMPARE(roster.path(), written);
    QCOMPARE(f.watcher->watched, written);
    QCOMPARE(roster.className(), name);
    QVERIFY(f.messages.shown.isEmpty());

    // A text list of the class there already is not written over: it is the list now.
    Fixture g;
    const QString again = QDir(g.folders.documents).filePath(sheet);
    const QString there = QDir(g.folders.documents).filePath(text);
    QVERIFY(writeFile(again, "PK\x03\x04"));
    ClassRoster& other = g.start(classAt(again));
    QVERIFY(QFile::remove(again));
    QVERIFY(writeFile(there, u"孙明轩\r\n"_s.toUtf8()));
    other.edit();
    QCOMPARE(readFile(there), u"孙明轩\r\n"_s.toUtf8());
    QCOMPARE(g.editor.edited, QStringList{there});
    // No timer is stepped here: edit() itself has to read the text list it found and take it into
    // use, with the usual message about the update.
    QCOMPARE(other.roster().entries(), QStringList{u"孙明轩"_s});
    QCOMPARE(g.watcher->watched, there);
    QCOMPARE(g.messages.shown.size(), 1);
    QCOMPARE(g.messages.shown[0].text, u"名单已更新：共 1 人"_s);
}

void TestClassRoster::anOldSheetIsNeitherOpenedNorWritten() {
    Fixture f;
    const QByteArray old("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    const QString sheet = QDir(f.folders.program).filePath(u"Vornask名单.xls"_s);
    QVERIFY(writeFile(sheet, old));
    ClassRoster& roster = f.start(classAt(sheet));
    roster.edit();
    QVERIFY(f.editor.edited.isEmpty());
    QCOMPARE(readFile(sheet), old);
    // No text list may appear as a way round the old sheet either. The teacher gets one box with
    // the reason first and the path after it, and the class's file stays as it was.
    QVERIFY(!QFile::exists(f.inProgram()));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(oldSheetFault()));
    QVERIFY(f.messages.shown[0].text.contains(QDir::toNativeSeparators(sheet)));
}

void TestClassRoster::aSavedListIsReadByItsKind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("told"); // a part of the text; "%1": the file's path
    QTest::addColumn<int>("size");     // of the class after the save
    // Three names replace the class of two, so the size shows that the file was read and accepted.
    QTest::newRow("comma-separated, one column")
        << u"Vornask名单.csv"_s << u"孙明轩\r\n赵雨桐\r\n周子涵\r\n"_s.toUtf8() << u"提示"_s
        << u"名单已更新：共 3 人"_s << 3;
    // Not a workbook: read as a sheet, and refused for it, the class kept.
    QTest::newRow("a sheet") << u"Vornask名单.xlsx"_s << u"孙明轩\r\n"_s.toUtf8() << u"名单有误"_s
                             << u"%1"_s << 2;
}

void TestClassRoster::aSavedListIsReadByItsKind() {
    QFETCH(QString, file);
    QFETCH(QByteArray, saved);
    QFETCH(QString, title);
    QFETCH(QString, told);
    QFETCH(int, size);
    Fixture f;
    const QString path = QDir(f.folders.program).filePath(file);
    // These bytes differ from the ones saved later, so the save can't be taken for an unchanged
    // list.
    QVERIFY(writeFile(path, "PK\x03\x04"));
    ClassRoster& roster = f.start(classAt(path));
    QCOMPARE(f.watcher->watched, path);
    f.save(saved);
    QCOMPARE(roster.roster().size(), size);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, title);
    // The path is known only at run time, so the table holds a place for it. Text without that
    // place is used as it is, because QString::arg() warns when there is nothing to replace.
    const QString part = told.contains(u"%1"_s) ? told.arg(QDir::toNativeSeparators(path)) : told;
    QVERIFY2(f.messages.shown[0].text.contains(part), qPrintable(f.messages.shown[0].text));
}

// Runs the tests on a QCoreApplication, so no display is needed; the editor and the message boxes
// are fakes.
QTEST_GUILESS_MAIN(TestClassRoster)
#include "tst_class_roster.moc"
