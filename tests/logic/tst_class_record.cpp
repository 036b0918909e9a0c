// SPDX-License-Identifier: MIT
// The record kept of a class: what is written comes back, a damaged file gives back what is
// whole in it and is kept aside under a free name, and no failed write or kill tears it.

#include "class_record.h"
#include "files.h"
#include "qt_versions.h"
#include "rosters.h"
#include "winners_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A writer killed at once is POSIX's: the kill test runs there, a writer of its own started.
#ifdef Q_OS_UNIX
#include <QProcess>
#endif

#include <cstdio>

using namespace vornask;
using namespace vornask::test;

Q_DECLARE_METATYPE(vornask::ClassRecord)

namespace vornask {
// What QCOMPARE shows of a record that differs.
char* toString(const ClassRecord& record) {
    const QString text = u"{%1, winners: %2, absent on %3: %4}"_s.arg(
        record.withoutRepeats ? u"on"_s : u"off"_s, record.winners.mid(0, 8).join(u'|'),
        record.absentDate.toString(Qt::ISODate), record.absent.mid(0, 8).join(u'|'));
    return qstrdup(text.toUtf8().constData());
}
} // namespace vornask

namespace {

const QByteArray Mark = "\xEF\xBB\xBF";

QString recordName() {
    return u"Vornask记录-初二(3)班.txt"_s;
}

ClassRecord record(bool withoutRepeats, const QStringList& winners, const QStringList& absent = {},
                   const QDate& date = {}) {
    ClassRecord made;
    made.withoutRepeats = withoutRepeats;
    made.winners = winners;
    made.absent = absent;
    made.absentDate = date;
    return made;
}

// A round of three with one absent, as most tests alter it.
ClassRecord small() {
    return record(true, {u"吴  迪"_s, u"阿依古丽·买买提"_s, u"张伟"_s}, {u"李=四"_s},
                  QDate(2026, 12, 26));
}

QByteArray smallBytes() {
    return Mark +
           u"Vornask抽签的记录，程序自动保存，请勿修改\r\n不重复抽取=开\r\n缺席日期=2026-12-26\r\n"
           "缺席=李=四\r\n中奖=吴  迪\r\n中奖=阿依古丽·买买提\r\n中奖=张伟\r\n"
           "共计=中奖 3 人，缺席 1 人\r\n"_s.toUtf8();
}

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                  QDir::NoDotAndDotDot);
}

#ifdef Q_OS_UNIX
// The records the writer of killAtAnyMoment writes, one for each number: every one different,
// and of different sizes, so that a kill meets each part of a write.
ClassRecord numbered(int n) {
    static const QStringList names = madeUpRoster(3000).entries();
    return record(true, names.mid(0, (n * 613) % 3001), {names[n % 3000]},
                  QDate(2026, 1, 1).addDays(n));
}

// The writer: records one after another, each number printed once its record is in place.
int keepWriting(const QString& path) {
    for (int n = 0;; ++n) {
        if (!writeClassRecord(path, numbered(n)).written())
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
#endif

} // namespace

class TestClassRecord : public QObject {
    Q_OBJECT
private slots:
    // A folder of its own for each test.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void fileIsForTheTeacher();
    void roundTrip_data();
    void roundTrip();
    void missingFileIsNoDamage();
    void readQuietly_data();
    void readQuietly();
    void damaged_data();
    void damaged();
    void cutAtEveryByte();
    void setAsideTakesAFreeName();
    void setAsideThatFailsLeavesTheFile();
    void failedWriteKeepsEarlier_data();
    void failedWriteKeepsEarlier();
    void damagedText_data();
    void damagedText();
    void killAtAnyMoment();

private:
    QString path() const { return QDir(dir_->path()).filePath(recordName()); }

    std::unique_ptr<QTemporaryDir> dir_;
};

// The bytes a teacher opens in Notepad, and an older file of the same form reads as written.
void TestClassRecord::fileIsForTheTeacher() {
    QVERIFY(writeClassRecord(path(), small()).written());
    QCOMPARE(readFile(path()), smallBytes());
}

void TestClassRecord::roundTrip_data() {
    QTest::addColumn<ClassRecord>("written");
    QTest::addColumn<ClassRecord>("read");
    const QDate day(2026, 12, 26);
    QTest::newRow("off, nothing") << record(false, {}) << record(false, {});
    QTest::newRow("on, the round not begun") << record(true, {}) << record(true, {});
    const QStringList winners{u"吴  迪"_s, u"张伟"_s, u"阿依古丽·买买提"_s, u"张伟"_s, u"A=B"_s};
    QTest::newRow("on: namesakes, inner blanks, a separator, an equals sign")
        << record(true, winners) << record(true, winners);
    QTest::newRow("off: the list is not kept, the absent are")
        << record(false, winners, {u"李四"_s, u"李四"_s}, day)
        << record(false, {}, {u"李四"_s, u"李四"_s}, day);
    QTest::newRow("on, with the absent")
        << record(true, winners, {u"吴  迪"_s}, day) << record(true, winners, {u"吴  迪"_s}, day);
    QTest::newRow("absent of no day")
        << record(false, {}, {u"李四"_s}) << record(false, {}, {u"李四"_s});
    QTest::newRow("a day with nobody absent")
        << record(false, {}, {}, day) << record(false, {}, {}, day);
    // The largest record: a full list and a whole class absent, of the longest names.
    QStringList full;
    for (int i = 0; i < MaxWinners; ++i)
        full.append(QString(10, QChar(char16_t(0x4E00 + i % 20000))));
    const ClassRecord largest = record(true, full, full.mid(0, 10000), day);
    QTest::newRow("the largest") << largest << largest;
}

void TestClassRecord::roundTrip() {
    QFETCH(ClassRecord, written);
    QFETCH(ClassRecord, read);
    const FileAttempt attempt = writeClassRecord(path(), written);
    QVERIFY(attempt.written());
    QCOMPARE(attempt.path, path());
    const QByteArray bytes = readFile(path());
    QVERIFY(bytes.startsWith(Mark + utf8(u"Vornask抽签的记录"_s)));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const RecordReading reading = readClassRecord(path());
    QVERIFY(!reading.damaged);
    QVERIFY(reading.setAsidePath.isEmpty());
    QCOMPARE(reading.record, read);
    QCOMPARE(filesIn(dir_->path()), QStringList{recordName()});
}

void TestClassRecord::missingFileIsNoDamage() {
    const RecordReading reading = readClassRecord(path());
    QVERIFY(!reading.damaged);
    QCOMPARE(reading.record, ClassRecord());
    QCOMPARE(filesIn(dir_->path()), QStringList());
}

// What a teacher's editor or a newer program may leave is no damage.
void TestClassRecord::readQuietly_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = smallBytes();
    QTest::newRow("no byte-order mark") << whole.mid(Mark.size());
    QByteArray lf = whole;
    QTest::newRow("LF line ends") << lf.replace("\r\n", "\n");
    QTest::newRow("no line end after the last line") << whole.chopped(2);
    QTest::newRow("empty lines") << QByteArray(whole).replace(utf8(u"\r\n中奖=吴"_s),
                                                              utf8(u"\r\n\r\n\r\n中奖=吴"_s));
    QTest::newRow("a line of a newer program")
        << QByteArray(whole).replace("\r\n共计", utf8(u"\r\n语音播报=开\r\n共计"_s));
}

void TestClassRecord::readQuietly() {
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(path(), bytes));
    const RecordReading reading = readClassRecord(path());
    QVERIFY(!reading.damaged);
    QCOMPARE(reading.record, small());
    QCOMPARE(readFile(path()), bytes);
}

void TestClassRecord::damaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ClassRecord>("read");
    const QByteArray whole = smallBytes();
    const ClassRecord all = small();
    const auto replaced = [&](const QString& from, const QString& to) {
        return QByteArray(whole).replace(utf8(from), utf8(to));
    };
    QTest::newRow("empty") << QByteArray() << ClassRecord();
    QTest::newRow("only the byte-order mark") << Mark << ClassRecord();
    QByteArray binary;
    for (int i = 0; i < 600; ++i)
        binary.append(char((i * 131) % 256));
    QTest::newRow("binary") << binary << ClassRecord();
    QTest::newRow("binary after a record") << whole + binary << all;
    // A winner's line saved by an editor in GBK: the line is lost, the rest is read.
    QTest::newRow("a line that is no UTF-8")
        << QByteArray(whole).replace(utf8(u"中奖=张伟"_s),
                                     QByteArray("\xD6\xD0\xBD\xB1=\xD5\xC5\xCE\xB0"))
        << record(true, all.winners.mid(0, 2), all.absent, all.absentDate);
    QTest::newRow("a line that is no record line")
        << replaced(u"中奖=张伟\r\n"_s, u"中奖=张伟\r\n还有王五\r\n"_s) << all;
    QTest::newRow("a name with blanks") << replaced(u"共计"_s, u"别 的=什么\r\n共计"_s) << all;
    QTest::newRow("no first line")
        << replaced(u"Vornask抽签的记录，程序自动保存，请勿修改\r\n"_s, QString()) << all;
    // The list is written only while the switch is on: a round without its switch was kept on.
    QTest::newRow("a switch of an unknown value") << replaced(u"=开"_s, u"=也许"_s) << all;
    QTest::newRow("no switch") << replaced(u"不重复抽取=开\r\n"_s, QString()) << all;
    QTest::newRow("two switches") << replaced(u"不重复抽取=开"_s,
                                              u"不重复抽取=开\r\n不重复抽取=关"_s)
                                  << all;
    QTest::newRow("a day that is none")
        << replaced(u"2026-12-26"_s, u"2026-02-30"_s) << record(true, all.winners, all.absent);
    QTest::newRow("a day of another form")
        << replaced(u"2026-12-26"_s, u"2026/12/26"_s) << record(true, all.winners, all.absent);
    QTest::newRow("an empty winner")
        << replaced(u"中奖=张伟"_s, u"中奖="_s)
        << record(true, all.winners.mid(0, 2), all.absent, all.absentDate);
    QTest::newRow("a control character")
        << replaced(u"中奖=张伟"_s, u"中奖=张\a伟"_s)
        << record(true, all.winners.mid(0, 2), all.absent, all.absentDate);
    QTest::newRow("counts that do not match") << replaced(u"中奖 3 人"_s, u"中奖 4 人"_s) << all;
    QTest::newRow("counts of another form") << replaced(u"中奖 3 人"_s, u"中奖 03 人"_s) << all;
    QTest::newRow("lines after the last")
        << whole + utf8(u"中奖=王五\r\n"_s)
        << record(true, all.winners + QStringList{u"王五"_s}, all.absent, all.absentDate);
    QTest::newRow("two last lines") << whole + utf8(u"共计=中奖 3 人，缺席 1 人\r\n"_s) << all;

    // More winners than the list holds: those it holds are read.
    QByteArray tooMany =
        Mark + utf8(u"Vornask抽签的记录，程序自动保存，请勿修改\r\n不重复抽取=开\r\n"_s);
    QStringList most;
    for (int i = 0; i <= MaxWinners; ++i) {
        const QString name = QString::number(i);
        tooMany += utf8(u"中奖="_s + name + u"\r\n"_s);
        if (i < MaxWinners)
            most.append(name);
    }
    tooMany += utf8(u"共计=中奖 %1 人，缺席 0 人\r\n"_s.arg(MaxWinners + 1));
    QTest::newRow("more winners than the list holds") << tooMany << record(true, most);
    // Larger than any record: read no further than a record can reach.
    QByteArray huge = whole.chopped(utf8(u"共计=中奖 3 人，缺席 1 人\r\n"_s).size());
    huge +=
        QByteArray(4 * 1024 * 1024, '\n') + utf8(u"中奖=王五\r\n共计=中奖 4 人，缺席 1 人\r\n"_s);
    QTest::newRow("too large") << huge << all;
}

// Each keeps what can be read, and the file itself is moved aside, once.
void TestClassRecord::damaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(ClassRecord, read);
    QVERIFY(writeFile(path(), bytes));
    const RecordReading reading = readClassRecord(path());
    QVERIFY(reading.damaged);
    QCOMPARE(reading.record, read);
    QVERIFY(!reading.setAsidePath.isEmpty());
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(readFile(reading.setAsidePath), bytes);
    QCOMPARE(filesIn(dir_->path()), QStringList{QFileInfo(reading.setAsidePath).fileName()});
    // Read again, there is no record: nothing more to tell.
    QVERIFY(!readClassRecord(path()).damaged);
}

// A record cut short anywhere gives back the lines before the cut, never part of a line.
void TestClassRecord::cutAtEveryByte() {
    const QByteArray whole = smallBytes();
    const ClassRecord all = small();
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        const QByteArray part = whole.left(cut);
        QVERIFY(writeFile(path(), part));
        const RecordReading reading = readClassRecord(path());
        // Whole lines only: those ended within the part.
        const QByteArray lines = part.left(part.lastIndexOf('\n') + 1);
        const qsizetype winners = lines.count(utf8(u"中奖="_s));
        const qsizetype absent = lines.count(utf8(u"缺席="_s));
        // Only the line end of the last line may be lost.
        const bool complete = cut >= whole.size() - 2;
        const QString at = u"cut at byte %1"_s.arg(cut);
        QVERIFY2(reading.damaged != complete, qPrintable(at));
        QVERIFY2(reading.record.winners == all.winners.mid(0, int(winners)), qPrintable(at));
        QVERIFY2(reading.record.absent == all.absent.mid(0, int(absent)), qPrintable(at));
        QVERIFY2(reading.damaged == !reading.setAsidePath.isEmpty(), qPrintable(at));
        if (reading.damaged)
            QVERIFY(QFile::remove(reading.setAsidePath));
        QVERIFY2(filesIn(dir_->path()).size() == (complete ? 1 : 0), qPrintable(at));
    }
}

// A damaged file is never put over another: the next free name is taken.
void TestClassRecord::setAsideTakesAFreeName() {
    const QDateTime now(QDate(2026, 12, 26), QTime(10, 30, 15));
    const QString first = u"损坏的Vornask记录-初二(3)班（2026-12-26 10时30分）.txt"_s;
    QVERIFY(writeFile(QDir(dir_->path()).filePath(first), "kept before"));
    QStringList expected{first};
    for (const QString& name : {u"损坏的Vornask记录-初二(3)班（2026-12-26 10时30分）（2）.txt"_s,
                                u"损坏的Vornask记录-初二(3)班（2026-12-26 10时30分）（3）.txt"_s}) {
        QVERIFY(writeFile(path(), "nonsense " + utf8(name)));
        const RecordReading reading = readClassRecord(path(), now);
        QCOMPARE(reading.setAsidePath, QDir(dir_->path()).filePath(name));
        QCOMPARE(readFile(reading.setAsidePath), "nonsense " + utf8(name));
        // No character Windows refuses in a file name.
        for (const QChar c : u"<>:\"/\\|?*"_s)
            QVERIFY(!name.contains(c));
        expected.append(name);
    }
    QCOMPARE(readFile(QDir(dir_->path()).filePath(first)), "kept before");
    QStringList files = filesIn(dir_->path());
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

// When no name can be made beside it, the damaged file stays where it is (the next record
// written replaces it) and the reading says it was not kept.
void TestClassRecord::setAsideThatFailsLeavesTheFile() {
#ifdef Q_OS_WIN
    QSKIP("The longest file name is counted in characters there; made here in bytes");
#endif
    // A record's name just short of the system's 255 bytes: the name kept aside is longer.
    QString name = u"Vornask记录-"_s;
    while (QFile::encodeName(name).size() < 240)
        name += u'班';
    name += u".txt"_s;
    const QString record = QDir(dir_->path()).filePath(name);
    QVERIFY(writeFile(record, "nonsense"));
    const RecordReading reading = readClassRecord(record);
    QVERIFY(reading.damaged);
    QVERIFY(reading.setAsidePath.isEmpty());
    QCOMPARE(readFile(record), "nonsense");
    QCOMPARE(filesIn(dir_->path()), QStringList{name});
    QVERIFY(damagedRecordText(u"初二(3)班"_s, reading).contains(u"无法另外保留"_s));
}

void TestClassRecord::failedWriteKeepsEarlier_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<FileProblem>("problem");
    QTest::newRow("a folder at the path") << u"folder"_s << FileProblem::Folder;
    QTest::newRow("the earlier record read-only") << u"read-only"_s << FileProblem::ReadOnlyFile;
    // As a read-only folder fails, even for root, who may write into one.
    QTest::newRow("a folder that takes no file") << u"missing"_s << FileProblem::FolderRefused;
}

// A write that fails leaves the earlier record whole and nothing beside it, and says why.
void TestClassRecord::failedWriteKeepsEarlier() {
    QFETCH(QString, cause);
    QFETCH(FileProblem, problem);
    QString target = path();
    if (cause == u"folder"_s) {
        QVERIFY(QDir(dir_->path()).mkdir(recordName()));
    } else if (cause == u"read-only"_s) {
        QVERIFY(writeClassRecord(path(), small()).written());
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup));
    } else {
        target = QDir(dir_->path()).filePath(u"missing/"_s + recordName());
    }
    const QStringList before = filesIn(dir_->path());
    const FileAttempt attempt = writeClassRecord(target, record(true, {u"王五"_s}));
    QVERIFY(!attempt.written());
    QCOMPARE(attempt.problem, problem);
    QCOMPARE(attempt.path, target);
    QVERIFY(!failureReason(attempt).isEmpty());
    QCOMPARE(filesIn(dir_->path()), before);
    if (cause == u"read-only"_s) {
        QCOMPARE(readFile(path()), smallBytes());
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
    }
}

void TestClassRecord::damagedText_data() {
    QTest::addColumn<ClassRecord>("read");
    QTest::addColumn<QString>("keptAt");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");
    const QDate today = QDate::currentDate();
    const QString keptAt = u"/班级/损坏的Vornask记录-初二(3)班（2026-12-26 10时30分）.txt"_s;
    const QString shown = QDir::toNativeSeparators(keptAt);
    QTest::newRow("the round and today's absent, kept aside")
        << record(true, {u"甲"_s, u"乙"_s}, {u"丙"_s}, today) << keptAt
        << QStringList{u"“初二(3)班”的记录已损坏"_s, u"本轮已抽到的 2 人"_s, u"今天缺席的 1 人"_s,
                       u"已另外保留在：\n"_s + shown}
        << QStringList{u"无法"_s};
    QTest::newRow("nothing read, not kept")
        << ClassRecord() << QString() << QStringList{u"其中没有能读出的内容"_s, u"无法另外保留"_s}
        << QStringList{u"本轮"_s, u"缺席"_s};
    // Those of another day are not drawn from anyway; a list with the switch off is not kept.
    QTest::newRow("absent of another day, a list while off")
        << record(false, {u"甲"_s}, {u"丙"_s}, today.addDays(-1)) << keptAt
        << QStringList{u"其中没有能读出的内容"_s} << QStringList{u"本轮"_s, u"今天"_s};
}

void TestClassRecord::damagedText() {
    QFETCH(ClassRecord, read);
    QFETCH(QString, keptAt);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);
    RecordReading reading;
    reading.record = read;
    reading.damaged = true;
    reading.setAsidePath = keptAt;
    const QString text = damagedRecordText(u"初二(3)班"_s, reading);
    for (const QString& part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString& part : saysNot)
        QVERIFY2(!text.contains(part), qPrintable(text));
}

// A writer killed at any moment leaves the last record it wrote or the one it was writing,
// whole, never a part of one.
void TestClassRecord::killAtAnyMoment() {
#ifndef Q_OS_UNIX
    QSKIP("A kill that stops a process at once is POSIX's SIGKILL");
#else
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QString seedText = u"seed %1"_s.arg(seed);
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {u"--keep-writing"_s, path()});
        QVERIFY(writer.waitForStarted());
        // Killed once it has written some records: how many, and so where the kill meets the
        // writing of the next, is left to chance.
        const int written = int(random.bounded(1, 12));
        QByteArray printed;
        while (printed.count('\n') < written) {
            QVERIFY2(writer.waitForReadyRead(30000), qPrintable(seedText));
            printed += writer.readAllStandardOutput();
        }
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        printed += writer.readAllStandardOutput();
        const QList<QByteArray> numbers = printed.trimmed().split('\n');
        const int last = numbers.last().toInt();

        const RecordReading reading = readClassRecord(path());
        const QString at = u"%1, round %2, %3 written"_s.arg(seedText).arg(round).arg(last + 1);
        QVERIFY2(!reading.damaged, qPrintable(at));
        QVERIFY2(reading.record == numbered(last) || reading.record == numbered(last + 1),
                 qPrintable(at));
    }
#endif
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
#ifdef Q_OS_UNIX
    if (argc == 3 && qstrcmp(argv[1], "--keep-writing") == 0)
        return keepWriting(QString::fromLocal8Bit(argv[2]));
#endif
    TestClassRecord test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_class_record.moc"
