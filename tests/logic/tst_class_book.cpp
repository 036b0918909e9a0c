// SPDX-License-Identifier: MIT
// The classes of a folder on real files: the class to start with, switching with each class's
// own list, what is kept of each between lessons, and who is absent today.
#include "class_book.h"
#include "class_catalog.h"
#include "class_record.h"
#include "class_start.h"
#include "fakes.h"
#include "files.h"
#include "kept_settings.h"
#include "qt_versions.h"
#include "rosters.h"
#include "statistics.h"
#include "status_text.h"
#include "texts.h"
#include "xlsx_sheet.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vornask;
using namespace vornask::test;

namespace {

// A folder of classes, and the program started on it, again and again as a lesson is over.
struct Folder {
    // Two classes: the default one of three names and 初二(3)班 of two. Nothing is read until
    // start(), so a test can change, add or remove files first.
    Folder() {
        folders.program = dir.path();
        put(u"Vornask名单.txt"_s, ClassA);
        put(u"Vornask名单-初二(3)班.txt"_s, ClassB);
    }

    QString path(const QString& file) const { return QDir(dir.path()).filePath(file); }
    // A failed QVERIFY marks the test as failed but returns from this helper alone; the test goes
    // on.
    void put(const QString& file, const QStringList& names) const {
        QVERIFY(writeFile(path(file), classListOf(names)));
    }

    // The program started anew (the last one ended).
    ClassBook& start() {
        // The book goes before the roster it was built on. A reference from an earlier start() is
        // dead from here on, so tests take the new one.
        book.reset();
        roster.reset();
        StartingRoster starting = findStartingRoster(folders);
        // QVERIFY returns without a value, which a function giving a reference cannot do, so a
        // folder with no readable class ends the run here.
        if (!starting.roster)
            qFatal("no class to start with");
        notice = starting.notice;
        roster = std::make_unique<ClassRoster>(std::move(*starting.roster), folders, editor,
                                               std::make_unique<FakeFileWatcher>(),
                                               std::make_unique<FakeTimer>(), messages);
        // A fresh list, so whatever it shows after a start was put there by the book from what is
        // on the disk. The messages are not emptied: a test that counts them over several starts
        // clears them itself.
        list = FakeList();
        book = std::make_unique<ClassBook>(*roster, list, random, messages, clock, notice);
        return *book;
    }

    // Puts a chosen name on the list of winners without a draw, so the tests of a round do not
    // hang on chance.
    void add(const QString& entry) { book->draw().winners().append(entry); }

    // Members are destroyed from the last to the first: the book, then the roster, then the fakes
    // they were given, and the folder at the end. The clock also has to stand before the random
    // source built from it. Keep this order.
    QTemporaryDir dir;
    FakeFolders folders;
    FrozenClock clock;
    EntropyRandomSource random{clock, 29};
    FakeTextEditor editor;
    FakeMessageBox messages;
    FakeList list;
    QString notice;
    std::unique_ptr<ClassRoster> roster;
    std::unique_ptr<ClassBook> book;
};

// The menu of classes as plain strings, with a tick after the one in use. choices() looks at the
// folder anew, so a file changed just before shows here.
QStringList choiceTexts(ClassBook& book) {
    QStringList texts;
    for (const ClassBook::Choice& choice : book.choices())
        texts.append(choice.text + (choice.inUse ? u" ✓"_s : QString()));
    return texts;
}

} // namespace

class TestClassBook : public QObject {
    Q_OBJECT
private slots:
    void statusTexts_data();
    void statusTexts();
    void startsWithTheClassLastInUse_data();
    void startsWithTheClassLastInUse();
    void aRefusedClassToStartWithGivesWayToOneThatReads();
    void switchingKeepsEachClassItsOwnList();
    void aClassEditedMeanwhileIsReadAgain();
    void aRoundWithoutRepeatsComesBackAtTheNextStart();
    void withRepeatsNothingOfTheListIsKept();
    void clearingARoundAsksFirst();
    void aRefusedClassIsMarkedAndNotChosen();
    void aClassWhoseListWentStaysInUse();
    void aDamagedRecordIsToldOnceAndWhatReadsIsUsed();
    void aRecordThatCannotBeWrittenIsToldOnce();
    void aRecordOfTheEarlierSpellingMeetsTheClass();
    void theAbsentAreNotDrawnInEitherWay();
    void theAbsentAreForgottenOnAnotherDay();
    void aClassAllAbsentDrawsNobody();
    void aClassOfTwoFilesIsToldOnceAndNamesItsFile();
    void aClassOfTwoFilesChosenIsToldInTheBoxOfTheStart();
    void anOldSheetIsMarkedAndSaysWhatToDo();
};

void TestClassBook::statusTexts_data() {
    QTest::addColumn<int>("absent");
    QTest::addColumn<int>("left"); // -1: 不重复抽取 off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("the class alone") << 0 << -1 << QString() << u"初二(3)班 · 52 人"_s;
    QTest::newRow("absent") << 2 << -1 << QString() << u"初二(3)班 · 52 人 · 缺席 2"_s;
    QTest::newRow("left") << 0 << 31 << QString() << u"初二(3)班 · 52 人 · 还剩 31 人"_s;
    QTest::newRow("both") << 2 << 31 << QString() << u"初二(3)班 · 52 人 · 缺席 2 · 还剩 31 人"_s;
    // None left is still a count and is shown; leaving it out is what -1 asks for.
    QTest::newRow("nobody left") << 0 << 0 << QString() << u"初二(3)班 · 52 人 · 还剩 0 人"_s;
    QTest::newRow("the file read, with the rest")
        << 2 << 31 << u"Vornask名单-初二(3)班.xlsx"_s
        << u"初二(3)班（Vornask名单-初二(3)班.xlsx） · 52 人 · 缺席 2 · 还剩 31 人"_s;
}

void TestClassBook::statusTexts() {
    QFETCH(int, absent);
    QFETCH(int, left);
    QFETCH(QString, file);
    QFETCH(QString, text);
    // -1 in the table becomes no value at all, while 0 is passed on as a number.
    QCOMPARE(statusText(u"初二(3)班"_s, 52, absent,
                        left < 0 ? std::nullopt : std::optional<int>(left), file),
             text);
}

void TestClassBook::startsWithTheClassLastInUse_data() {
    QTest::addColumn<QByteArray>("settings"); // none: no file
    QTest::addColumn<bool>("defaultClass");   // whether Vornask名单.txt is there
    QTest::addColumn<QString>("status");
    QTest::newRow("no settings") << QByteArray() << true << u"默认名单 · 3 人"_s;
    QTest::newRow("the class last in use")
        << QByteArray("\xEF\xBB\xBF班级=初二(3)班\r\n") << true << u"初二(3)班 · 2 人"_s;
    // The brackets in the settings are full-width, those in the file name are not; the class has
    // to be found all the same. This row also has no byte order mark, unlike the one above.
    QTest::newRow("written in another case and width")
        << QByteArray("班级=初二（3）班\r\n") << true << u"初二(3)班 · 2 人"_s;
    QTest::newRow("a class that has gone")
        << QByteArray("班级=初一(1)班\r\n") << true << u"默认名单 · 3 人"_s;
    QTest::newRow("damaged settings") << QByteArray("\xFF\xFE\x00garbage=") << true
                                      << u"默认名单 · 3 人"_s;
    QTest::newRow("no default class") << QByteArray() << false << u"初二(3)班 · 2 人"_s;
}

void TestClassBook::startsWithTheClassLastInUse() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, defaultClass);
    QFETCH(QString, status);
    Folder f;
    if (!settings.isEmpty())
        QVERIFY(writeFile(f.path(u"Vornask设置.txt"_s), settings));
    if (!defaultClass)
        QVERIFY(QFile::remove(f.path(u"Vornask名单.txt"_s)));
    QCOMPARE(f.start().statusText(), status);
    // Falling back to the default class, be it for a class gone or damaged settings, is done
    // without a word.
    QVERIFY(f.notice.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
}

void TestClassBook::aRefusedClassToStartWithGivesWayToOneThatReads() {
    Folder f;
    QVERIFY(writeFile(f.path(u"Vornask设置.txt"_s), "班级=初二(3)班\r\n"));
    // A name, a tab and a second field: the list is refused, and the message has to give the line.
    QVERIFY(writeFile(f.path(u"Vornask名单-初二(3)班.txt"_s), "\xEF\xBB\xBF张三丰\t男\r\n"));
    ClassBook& book = f.start();
    QCOMPARE(book.statusText(), u"默认名单 · 3 人"_s);
    // One box, which names the file refused, why, and the class drawn from instead.
    QCOMPARE(f.messages.shown.size(), 1);
    const ShownMessage& told = f.messages.shown[0];
    QCOMPARE(told.title, u"名单有误"_s);
    QVERIFY(!told.waited);
    QVERIFY2(told.text.contains(u"Vornask名单-初二(3)班.txt"_s), qPrintable(told.text));
    QVERIFY2(told.text.contains(u"第 1 行"_s), qPrintable(told.text));
    QVERIFY2(told.text.contains(u"程序这次从“默认名单”抽取（共 3 人）"_s), qPrintable(told.text));

    // The only class, refused: as ever, the program does not start.
    QVERIFY(QFile::remove(f.path(u"Vornask名单.txt"_s)));
    // Asked directly, since start() would end the whole run when no class can be read.
    const StartingRoster alone = findStartingRoster(f.folders);
    QVERIFY(!alone.roster);
    QVERIFY(alone.refusal.contains(u"请改正后保存，再打开程序。"_s));
}

void TestClassBook::switchingKeepsEachClassItsOwnList() {
    Folder f;
    ClassBook& book = f.start();
    f.add(u"张三丰"_s);
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单 ✓"_s, u"初二(3)班"_s}));

    // A class is chosen by the path of its list file, not by its name.
    book.choose(f.path(u"Vornask名单-初二(3)班.txt"_s));
    QCOMPARE(book.statusText(), u"初二(3)班 · 2 人"_s);
    // The first class's winners leave the window but are held by the book: they are back when that
    // class is chosen again further down, though drawing with repeats keeps nothing for the next
    // start.
    QCOMPARE(f.list.items, QStringList());
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单"_s, u"初二(3)班 ✓"_s}));
    // When nobody is drawn, the empty string stands in, and as no entry of the class is empty the
    // check fails.
    QVERIFY(ClassB.contains(book.draw().draw().value_or(QString())));
    QCOMPARE(book.exportFileName(), u"Vornask中奖名单-初二(3)班.txt"_s);
    f.add(u"赵六一"_s);
    // Remembered for the next start.
    QCOMPARE(KeptSettings::read(f.dir.path()).value(KeptSettings::classInUse()), u"初二(3)班"_s);

    book.choose(f.path(u"Vornask名单.txt"_s));
    QCOMPARE(f.list.items, QStringList{u"张三丰"_s});
    QCOMPARE(book.exportFileName(), u"Vornask中奖名单.txt"_s);
    book.choose(f.path(u"Vornask名单-初二(3)班.txt"_s));
    QCOMPARE(f.list.items, QStringList{u"赵六一"_s});
    QVERIFY(f.messages.shown.isEmpty());

    QCOMPARE(f.start().statusText(), u"初二(3)班 · 2 人"_s);
}

void TestClassBook::aClassEditedMeanwhileIsReadAgain() {
    // Saved while another class was in use, with the same size and time of change: only the
    // bytes tell the list is another.
    Folder f;
    ClassBook& book = f.start();
    const QString other = f.path(u"Vornask名单-初二(3)班.txt"_s);
    // Chosen once and left again, so the book has already read this list before the file changes
    // behind its back.
    book.choose(other);
    book.choose(f.path(u"Vornask名单.txt"_s));
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Taken before the write, to be put back after it.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    const QStringList renamed = {u"孙八九"_s, u"周九十"_s};
    // The new names have to fill exactly the bytes of the old: the file is opened without being
    // cut, so a shorter list would leave a tail of the old one and a longer one would change the
    // size.
    QCOMPARE(classListOf(renamed).size(), classListOf(ClassB).size());
    QVERIFY(file.write(classListOf(renamed)) == classListOf(renamed).size());
    QVERIFY(file.flush()); // else the write at close would set the time anew
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    book.choose(other);
    QVERIFY(renamed.contains(book.draw().draw().value_or(QString())));
    QCOMPARE(book.statusText(), u"初二(3)班 · 2 人"_s);
}

void TestClassBook::aRoundWithoutRepeatsComesBackAtTheNextStart() {
    Folder f;
    ClassBook& book = f.start();
    // Set for the class in use, not for the program: the second class has to be given it again
    // below.
    book.setWithoutRepeats(true);
    f.add(u"李四海"_s);
    f.add(u"张三丰"_s);
    QCOMPARE(book.statusText(), u"默认名单 · 3 人 · 还剩 1 人"_s);
    // Another class, its own round, and back: each written as it changed.
    book.choose(f.path(u"Vornask名单-初二(3)班.txt"_s));
    book.setWithoutRepeats(true);
    f.add(u"钱七七"_s);

    // The book is ended without any call to save, so what comes back was written as each change
    // was made.
    ClassBook& again = f.start();
    QCOMPARE(again.statusText(), u"初二(3)班 · 2 人 · 还剩 1 人"_s);
    QCOMPARE(f.list.items, QStringList{u"钱七七"_s});
    // One of the two was drawn, so a single name is left and the draw is certain. The same holds
    // for 王五洲 below, the last of three.
    QCOMPARE(again.draw().draw(), std::optional<QString>(u"赵六一"_s));
    again.choose(f.path(u"Vornask名单.txt"_s));
    QVERIFY(again.withoutRepeats());
    QCOMPARE(f.list.items, (QStringList{u"李四海"_s, u"张三丰"_s}));
    QCOMPARE(again.draw().draw(), std::optional<QString>(u"王五洲"_s));
    // A delete is kept too.
    f.list.selection = 0;
    // Takes out 李四海, the first entry; the start right after it has to find the shorter list on the
    // disk.
    again.draw().winners().removeAt(0);
    f.start();
    QCOMPARE(f.list.items, QStringList{u"张三丰"_s});
}

void TestClassBook::withRepeatsNothingOfTheListIsKept() {
    Folder f;
    ClassBook& book = f.start();
    f.add(u"张三丰"_s);
    // Switched on with a name in the list, then off again: whatever the round put into the record
    // has to be gone from it afterwards.
    book.setWithoutRepeats(true);
    book.setWithoutRepeats(false);
    f.add(u"李四海"_s);
    f.start();
    QCOMPARE(f.list.items, QStringList());
    QVERIFY(!f.book->withoutRepeats());
    // Looked for in the bytes of the file, since a name that is merely passed over on reading
    // would still be lying on the disk.
    QVERIFY(!readFile(f.path(u"Vornask记录.txt"_s)).contains(u"张三丰"_s.toUtf8()));
}

void TestClassBook::clearingARoundAsksFirst() {
    Folder f;
    ClassBook& book = f.start();
    f.add(u"张三丰"_s);
    // Off: at once, as ever.
    book.clearList();
    QVERIFY(f.messages.asked.isEmpty());
    QCOMPARE(f.list.count(), 0);

    book.setWithoutRepeats(true);
    f.add(u"张三丰"_s);
    // The fake box answers no, so the list has to stay; the second call, answered yes, empties it.
    f.messages.answer = false;
    book.clearList();
    QCOMPARE(f.messages.asked.size(), 1);
    QCOMPARE(f.messages.asked[0].text, u"清除中奖名单，全班重新参加抽取？"_s);
    QCOMPARE(f.messages.asked[0].title, u"清除列表"_s);
    QCOMPARE(f.list.items, QStringList{u"张三丰"_s});
    f.messages.answer = true;
    book.clearList();
    QCOMPARE(f.list.count(), 0);
    f.start();
    QCOMPARE(f.list.count(), 0);
    // The count of those left shows that clearing ended the round's names but not the setting: 3
    // present, none drawn, 3 to go.
    QCOMPARE(f.book->statusText(), u"默认名单 · 3 人 · 还剩 3 人"_s);
}

void TestClassBook::aRefusedClassIsMarkedAndNotChosen() {
    Folder f;
    ClassBook& book = f.start();
    f.add(u"张三丰"_s);
    const QString refused = f.path(u"Vornask名单-初二(3)班.txt"_s);
    // An empty file is a list with fault, not a class of nobody.
    QVERIFY(writeFile(refused, QByteArray()));
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单 ✓"_s, u"初二(3)班（名单有误）"_s}));
    // A refused choice changes nothing: the class in use and its list are as before, and the
    // message says which class is still drawn from.
    book.choose(refused);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, u"名单有误"_s);
    QVERIFY2(f.messages.shown[0].text.contains(u"文件中没有名字"_s), qPrintable(f.messages.shown[0].text));
    QVERIFY(f.messages.shown[0].text.contains(u"程序仍从“默认名单”抽取（共 3 人）"_s));
    QCOMPARE(book.statusText(), u"默认名单 · 3 人"_s);
    QCOMPARE(f.list.items, QStringList{u"张三丰"_s});
    // Put right, it is a class again.
    f.put(u"Vornask名单-初二(3)班.txt"_s, ClassB);
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单 ✓"_s, u"初二(3)班"_s}));
}

void TestClassBook::aClassWhoseListWentStaysInUse() {
    Folder f;
    ClassBook& book = f.start();
    book.choose(f.path(u"Vornask名单-初二(3)班.txt"_s));
    QVERIFY(QFile::remove(f.path(u"Vornask名单-初二(3)班.txt"_s)));
    // The class in use keeps its place among the choices when its file is gone, with a mark and
    // its tick; the draw goes on from the names already read.
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单"_s, u"初二(3)班（文件已不在） ✓"_s}));
    QCOMPARE(book.statusText(), u"初二(3)班 · 2 人"_s);
    QVERIFY(ClassB.contains(book.draw().draw().value_or(QString())));
}

void TestClassBook::aDamagedRecordIsToldOnceAndWhatReadsIsUsed() {
    Folder f;
    ClassBook& book = f.start();
    book.setWithoutRepeats(true);
    f.add(u"张三丰"_s);
    // The good record stays in front and the rubbish goes after it, so there is something to
    // rescue.
    QByteArray damaged = readFile(f.path(u"Vornask记录.txt"_s));
    // 131 is odd, so each 256 steps go through every byte value once (0, 131, 6, 137 and so on);
    // 600 bytes hold each value at least twice, line breaks and zeros among them.
    for (int i = 0; i < 600; ++i)
        damaged.append(char((i * 131) % 256));
    QVERIFY(writeFile(f.path(u"Vornask记录.txt"_s), damaged));

    f.start();
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown[0].text.contains(u"“默认名单”的记录已损坏"_s),
             qPrintable(f.messages.shown[0].text));
    QCOMPARE(f.list.items, QStringList{u"张三丰"_s});
    QVERIFY(f.book->withoutRepeats());
    // What was read is whole on the disk again: the next start says nothing.
    f.messages.shown.clear();
    // The start before has to have written the record afresh, otherwise the rubbish would be met
    // and told again.
    f.start();
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.list.items, QStringList{u"张三丰"_s});
}

// A record written when names were stored spaced out holds "吴  迪" for the list's "吴迪" and
// "王晓晨" for its "王 晓 晨": each is the class's entry again, the round and the absent as they were.
void TestClassBook::aRecordOfTheEarlierSpellingMeetsTheClass() {
    Folder f;
    f.put(u"Vornask名单.txt"_s, {u"吴迪"_s, u"王 晓 晨"_s, u"张伟 B"_s, u"Anna  Li"_s, u"李娜"_s,
                                 u"李 娜"_s, u"孙明轩"_s});
    // Written directly and not through a book, so the old spellings reach the file as they stand.
    ClassRecord record;
    record.withoutRepeats = true;
    // 李娜 and 李 娜 are two pupils: the earlier 李  娜 could be either, and is left as it was.
    record.winners =
        QStringList{u"吴  迪"_s, u"王晓晨"_s, u"张伟B"_s, u"Anna Li"_s, u"李  娜"_s, u"赵六一"_s};
    // Today's date by the same clock the book uses; with another day's the absent would be
    // forgotten at the start.
    record.absentDate = f.clock.today();
    record.absent = QStringList{u"孙明轩"_s, u"吴  迪"_s};
    QVERIFY(writeClassRecord(f.path(classRecordFileName(defaultClassName())), record).written());

    ClassBook& book = f.start();
    QCOMPARE(f.list.items, (QStringList{u"吴迪"_s, u"王 晓 晨"_s, u"张伟 B"_s, u"Anna  Li"_s,
                                        u"李  娜"_s, u"赵六一"_s}));
    // The flags follow the order of the list: 吴迪 first, 孙明轩 last. 吴迪 is both absent and drawn but
    // leaves the round once: of 7, the two absent and the further three drawn (王 晓 晨, 张伟 B, Anna
    // Li) go, which leaves 2. 赵六一 is not in the class and takes nobody away.
    QCOMPARE(book.absentFlags(), (QList<bool>{true, false, false, false, false, false, true}));
    // Left to draw: the two 李娜.
    QCOMPARE(book.statusText(), u"默认名单 · 7 人 · 缺席 2 · 还剩 2 人"_s);
}

void TestClassBook::aRecordThatCannotBeWrittenIsToldOnce() {
    Folder f;
    ClassBook& book = f.start();
    // A folder where the record goes: no file can be put there, even by root.
    QVERIFY(QDir(f.dir.path()).mkdir(u"Vornask记录.txt"_s));
    // This and the two names added after it are three changes to keep, and none can be written;
    // the failure is told once.
    book.setWithoutRepeats(true);
    f.add(u"张三丰"_s);
    f.add(u"李四海"_s);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown[0].text.startsWith(u"无法保存“默认名单”的抽取记录"_s),
             qPrintable(f.messages.shown[0].text));
    QVERIFY(!f.messages.shown[0].waited);
    // The list in the window is whole.
    QCOMPARE(f.list.items, (QStringList{u"张三丰"_s, u"李四海"_s}));
    QCOMPARE(book.statusText(), u"默认名单 · 3 人 · 还剩 1 人"_s);
}

void TestClassBook::theAbsentAreNotDrawnInEitherWay() {
    Folder f;
    f.put(u"Vornask名单.txt"_s, {u"张伟明"_s, u"张伟明"_s, u"李娜娜"_s, u"王芳芳"_s, u"刘洋洋"_s});
    ClassBook& book = f.start();
    // One of the two namesakes, and 王芳芳.
    book.setAbsent(book.entries(), {false, true, false, true, false});
    QCOMPARE(book.statusText(), u"默认名单 · 5 人 · 缺席 2"_s);
    // The second 张伟明 was marked and the first comes back: the absent are matched by name and
    // number, not by place, as two equal entries cannot be told apart.
    QCOMPARE(book.absentFlags(), (QList<bool>{true, false, false, true, false}));

    // With repeats: uniform over the three present, 张伟明 among them once.
    const QStringList present = {u"张伟明"_s, u"李娜娜"_s, u"刘洋洋"_s};
    const int draws = 3000;
    // Three counts, so two degrees of freedom, with 1000 expected in each. Were both 张伟明 still
    // drawn, about 1500, 750 and 750 would come out and the sum would be near 375.
    std::vector<int> counts(3, 0);
    for (int i = 0; i < draws; ++i) {
        // An absent pupil or an empty draw gives -1, which is caught before it is used as an
        // index.
        const int at = static_cast<int>(present.indexOf(book.draw().draw().value_or(QString())));
        QVERIFY(at >= 0);
        ++counts[static_cast<std::size_t>(at)];
    }
    QVERIFY(chiSquare(counts, draws / 3.0) < chiSquareLimit(2));

    // Without repeats: the present once each, then nobody.
    book.setWithoutRepeats(true);
    QCOMPARE(book.statusText(), u"默认名单 · 5 人 · 缺席 2 · 还剩 3 人"_s);
    QStringList drawn;
    // draw() picks but puts nothing on the list. Adding the name is what takes it out of the
    // round; without that the loop would not come to an end.
    while (const std::optional<QString> entry = book.draw().draw()) {
        drawn.append(*entry);
        f.add(*entry);
    }
    drawn.sort();
    QStringList expected = present;
    expected.sort();
    QCOMPARE(drawn, expected);
    // Two are absent as well, but the reason given is that the present have all been drawn. The
    // other text is for a class with nobody present.
    QCOMPARE(book.draw().nobodyText(), texts::everyoneDrawn());

    // Kept for the day.
    f.start();
    // The clock has not moved, so the two absent still count: 5 less 2 absent and 3 drawn leaves
    // 0.
    QCOMPARE(f.book->statusText(), u"默认名单 · 5 人 · 缺席 2 · 还剩 0 人"_s);
}

void TestClassBook::theAbsentAreForgottenOnAnotherDay() {
    Folder f;
    ClassBook& book = f.start();
    // The flags go with the entries passed beside them, one for each, in the same order.
    book.setAbsent(book.entries(), {true, false, false});
    QCOMPARE(book.statusText(), u"默认名单 · 3 人 · 缺席 1"_s);
    f.clock.date = f.clock.date.addDays(1);
    ClassBook& tomorrow = f.start();
    QCOMPARE(tomorrow.statusText(), u"默认名单 · 3 人"_s);
    QCOMPARE(tomorrow.absentFlags(), (QList<bool>{false, false, false}));

    // Left open overnight: the next draw is of the whole class again, and says so.
    tomorrow.setAbsent(tomorrow.entries(), {true, true, false});
    // Begun after the absent were set, so that change is not counted among the signals.
    QSignalSpy changed(&tomorrow, &ClassBook::changed);
    f.clock.date = f.clock.date.addDays(1);
    QSet<QString> drawn;
    // With two still absent a single name would come up. Over the whole class, the chance that 200
    // draws miss one of three is about 2 in 10 to the power of 35.
    for (int i = 0; i < 200; ++i)
        drawn.insert(tomorrow.drawEntry().value_or(QString()));
    QCOMPARE(drawn.size(), 3);
    QCOMPARE(tomorrow.statusText(), u"默认名单 · 3 人"_s);
    // The first draw of the new day forgets the absent and says so; the 199 after it find nothing
    // to change.
    QCOMPARE(changed.size(), 1);
    // Forgotten on the disk too, not just in the running book.
    QCOMPARE(readClassRecord(f.path(classRecordFileName(defaultClassName()))).record.absent,
             QStringList());
}

void TestClassBook::aClassAllAbsentDrawsNobody() {
    Folder f;
    ClassBook& book = f.start();
    book.setAbsent(book.entries(), {true, true, true});
    // Nobody is drawn with repeats either: the absent are left out in both ways, and a draw then
    // gives no value in place of a name.
    QCOMPARE(book.draw().draw(), std::nullopt);
    QCOMPARE(book.draw().nobodyText(), texts::everyoneAbsent());
    book.setWithoutRepeats(true);
    QCOMPARE(book.statusText(), u"默认名单 · 3 人 · 缺席 3 · 还剩 0 人"_s);
    QCOMPARE(book.draw().draw(), std::nullopt);
}

void TestClassBook::aClassOfTwoFilesIsToldOnceAndNamesItsFile() {
    Folder f;
    f.put(u"Vornask名单.csv"_s, {u"孙八九"_s});
    ClassBook& book = f.start();
    QCOMPARE(book.statusText(), u"默认名单（Vornask名单.txt） · 3 人"_s);
    QCOMPARE(f.messages.shown.size(), 1);
    const ShownMessage note = f.messages.shown[0];
    QCOMPARE(note.title, texts::notice());
    QVERIFY(!note.waited);
    // Compared as a whole, with the folder written as the system writes its paths.
    QCOMPARE(note.text,
             u"“默认名单”有两份名单文件（在文件夹“%1”里）。程序用的是“Vornask名单.txt”，"
             "没有用“Vornask名单.csv”。要用“Vornask名单.csv”，请把“Vornask名单.txt”删掉或改名，"
             "再在“班级”中选择“默认名单”。"_s.arg(QDir::toNativeSeparators(f.dir.path())));
    // Two files are still one choice, and the file name belongs to the status line, not to the
    // menu.
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单 ✓"_s, u"初二(3)班"_s}));

    // Once while the program runs: not again when the class comes back.
    book.choose(f.path(u"Vornask名单-初二(3)班.txt"_s));
    QCOMPARE(book.statusText(), u"初二(3)班 · 2 人"_s);
    book.choose(f.path(u"Vornask名单.txt"_s));
    // Still the one message of the start, though the class has been left and chosen again.
    QCOMPARE(f.messages.shown.size(), 1);

    // The other file removed: the status line says so when the folder is looked at next.
    QVERIFY(QFile::remove(f.path(u"Vornask名单.csv"_s)));
    QSignalSpy changed(&book, &ClassBook::changed);
    // Called for its look at the folder; the choices it gives are not needed here.
    book.choices();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(book.statusText(), u"默认名单 · 3 人"_s);

    // A file put before the one in use since: the class stays as read, its file named.
    QVERIFY(QFile::remove(f.path(u"Vornask名单-初二(3)班.txt"_s)));
    // A doubled ending still names the same class, so this file can stand in for the one just
    // removed.
    f.put(u"Vornask名单-初二(3)班.txt.txt"_s, {u"孙八九"_s});
    book.choose(f.path(u"Vornask名单-初二(3)班.txt.txt"_s));
    f.put(u"Vornask名单-初二(3)班.txt"_s, ClassB);
    QCOMPARE(choiceTexts(book), (QStringList{u"默认名单"_s, u"初二(3)班 ✓"_s}));
    // 1 人 shows that the list in use is still the one read from the doubled ending, not the two
    // names of the file put there since.
    QCOMPARE(book.statusText(), u"初二(3)班（Vornask名单-初二(3)班.txt.txt） · 1 人"_s);

    // Another run of the program tells again, of the class it starts with.
    f.messages.shown.clear();
    f.put(u"Vornask名单-初二(3)班.xlsx"_s, {u"孙八九"_s});
    // A new start picks among the files afresh and takes the .txt, so the class has its 2 names
    // again.
    QCOMPARE(f.start().statusText(), u"初二(3)班（Vornask名单-初二(3)班.txt） · 2 人"_s);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown[0].text.startsWith(u"“初二(3)班”有 3 份名单文件"_s) &&
                 f.messages.shown[0].text.contains(u"没有用“Vornask名单-初二(3)班.txt.txt”、"
                                                   "“Vornask名单-初二(3)班.xlsx”。要用别的一份"_s),
             qPrintable(f.messages.shown[0].text));
}

void TestClassBook::aClassOfTwoFilesChosenIsToldInTheBoxOfTheStart() {
    // The class last in use is refused; the default class, drawn from instead, has two files.
    Folder f;
    QVERIFY(writeFile(f.path(u"Vornask设置.txt"_s), "班级=初二(3)班\r\n"));
    // The empty list makes the class last in use a refused one, while the default class gets its
    // second file on the next line.
    QVERIFY(writeFile(f.path(u"Vornask名单-初二(3)班.txt"_s), QByteArray()));
    f.put(u"Vornask名单.txt.txt"_s, ClassB);
    ClassBook& book = f.start();
    QCOMPARE(book.statusText(), u"默认名单（Vornask名单.txt） · 3 人"_s);
    // Both matters go into a single box, the refusal first and the two files after a blank line,
    // so the start does not bring up two.
    QCOMPARE(f.messages.shown.size(), 1);
    const QString told = f.messages.shown[0].text;
    QCOMPARE(f.messages.shown[0].title, u"名单有误"_s);
    QVERIFY2(told.contains(u"程序这次从“默认名单”抽取"_s) &&
                 told.contains(u"\n\n“默认名单”有两份名单文件"_s) &&
                 told.contains(u"没有用“Vornask名单.txt.txt”"_s),
             qPrintable(told));
}

void TestClassBook::anOldSheetIsMarkedAndSaysWhatToDo() {
    Folder f;
    QVERIFY(writeFile(f.path(u"Vornask名单-初一(1)班.xls"_s), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    ClassBook& book = f.start();
    // The default class comes first, and a class that cannot be read is listed with its mark, not
    // left out.
    QCOMPARE(choiceTexts(book),
             (QStringList{u"默认名单 ✓"_s, u"初一(1)班（名单有误）"_s, u"初二(3)班"_s}));
    book.choose(f.path(u"Vornask名单-初一(1)班.xls"_s));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, u"名单有误"_s);
    // The wording is taken from the function that makes it, so a change of the text does not break
    // this test.
    QVERIFY2(f.messages.shown[0].text.contains(oldSheetFault()),
             qPrintable(f.messages.shown[0].text));
    QCOMPARE(book.statusText(), u"默认名单 · 3 人"_s);
}

// No window system is needed: the list, the message box, the editor, the timer and the file
// watcher are all fakes.
QTEST_GUILESS_MAIN(TestClassBook)
#include "tst_class_book.moc"
