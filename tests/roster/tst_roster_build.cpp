// SPDX-License-Identifier: MIT
// Class lists through the program's build, as VORNASK_ROSTER_FILE names them: what the build
// adds to the reading of class lists, which tst_roster_file tries case by case. Each list of
// the table is built into a small program of the build's own roster step (project/), whose draw
// at each position must give the list's entry there; a refused list must stop the build with
// its line and reason. One list goes into the whole program, whose export must be one of its
// names.
#include "files.h"
#include "qt_versions.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

using vornask::test::readFile;
using vornask::test::writeFile;

namespace {

// Handed in by CMake: the source, the build's vornask-roster-table, and how the build was made.
const QString Source = QStringLiteral(VORNASK_SOURCE_DIR);
const QString Tool = QStringLiteral(VORNASK_ROSTER_TABLE_TOOL);
const QString CMake = QStringLiteral(VORNASK_CMAKE);

QStringList configuration(const QString& source, const QString& build, const QString& list) {
    return {u"-S"_s,
            source,
            u"-B"_s,
            build,
            u"-G"_s,
            QStringLiteral(VORNASK_GENERATOR),
            u"-DCMAKE_MAKE_PROGRAM="_s + QStringLiteral(VORNASK_MAKE_PROGRAM),
            u"-DCMAKE_CXX_COMPILER="_s + QStringLiteral(VORNASK_CXX_COMPILER),
            u"-DQt6_DIR="_s + QStringLiteral(VORNASK_QT6_DIR),
            u"-DCMAKE_BUILD_TYPE=Debug"_s,
            u"-DVORNASK_ROSTER_FILE="_s + list,
            u"-DVORNASK_ROSTER_TABLE_TOOL="_s + Tool};
}

struct Run {
    bool succeeded = false;
    QString output; // the standard output and error
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return {false, program + u": "_s + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAll())};
}

QByteArray failure(const QString& what, const Run& run) {
    return (what + u":\n"_s + run.output).toUtf8();
}

// Whether a line of the output names the list at `line` and then holds `text`, as
// "<list>:<line>: …<text>…".
bool namesLine(const QString& output, const QString& list, int line, const QString& text) {
    const QString at = u"%1:%2: "_s.arg(list).arg(line);
    const QStringList lines = output.split(u'\n');
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& said) {
        const qsizetype found = said.indexOf(at);
        return found >= 0 && said.indexOf(text, found + at.size()) >= 0;
    });
}

bool namesAnyLine(const QString& output, const QString& list) {
    return output.contains(QRegularExpression(QRegularExpression::escape(list) + u":[0-9]+: "_s));
}

QStringList exampleLines() {
    return QString::fromUtf8(readFile(Source + u"/examples/roster.txt"_s))
        .split(u'\n', Qt::SkipEmptyParts);
}

// The bytes of a class list: each line in UTF-8, or as bytes of its own, and its end.
struct ClassList {
    QList<QByteArray> lines;
    QByteArray lineEnd = "\n";
    QByteArray mark;

    explicit ClassList(const QStringList& names) {
        for (const QString& name : names)
            lines.append(name.toUtf8());
    }

    QByteArray bytes() const {
        QByteArray all = mark;
        for (const QByteArray& line : lines)
            all += line + lineEnd;
        return all;
    }
};

// Blanks around each name, and an empty and a blank line after it, as a list pasted together
// has.
ClassList padded(ClassList list) {
    QList<QByteArray> lines;
    for (const QByteArray& line : std::as_const(list.lines))
        lines << " \t" + line + u"　 "_s.toUtf8() << ""
              << " \t ";
    list.lines = lines;
    return list;
}

QStringList replaced(QStringList lines, int line, const QString& text) {
    lines[line - 1] = text;
    return lines;
}

QStringList every(const QString& name) {
    return QStringList(exampleLines().size(), name);
}

} // namespace

class TestRosterBuild : public QObject {
    Q_OBJECT
private slots:
    void classLists_data();
    void classLists();
    void wholeProgram();
};

void TestRosterBuild::classLists_data() {
    QTest::addColumn<bool>("builtIn"); // no list given: examples/roster.txt
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries"); // drawn at each position, when accepted
    QTest::addColumn<int>("refusedAt");       // the line named, when refused; else 0
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("says"); // said as well; without it an accepted list says nothing

    const QStringList example = exampleLines();
    QTest::newRow("built-in") << true << QByteArray() << example << 0 << QString() << QString();

    // Accepted: each position draws the entry there, as stored.
    const QStringList asWritten = replaced(example, 10, u"吴迪"_s);
    ClassList notepad = padded(ClassList(asWritten));
    notepad.mark = "\xEF\xBB\xBF";
    notepad.lineEnd = "\r\n";
    QTest::newRow("as Notepad saves")
        << false << notepad.bytes() << asWritten << 0 << QString() << QString();
    const QStringList namesakes = replaced(example, 2, u"王晓晨"_s);
    QTest::newRow("namesakes") << false << ClassList(namesakes).bytes() << namesakes << 0
                               << QString() << u"“王晓晨”与第 1 行同名"_s;
    // A class of another size, with the names a class list may hold.
    const QStringList fifty =
        example + QStringList{u"欧阳娜娜"_s, u"阿依古丽·买买提"_s,      u"张伟A"_s, u"赵"_s,
                              u"Anna Li"_s,  u"一二三四五六七八九十"_s, u"周  杰"_s};
    QTest::newRow("fifty names") << false << ClassList(fifty).bytes() << fifty << 0 << QString()
                                 << QString();
    QTest::newRow("one name") << false << ClassList({u"王晓晨"_s}).bytes()
                              << QStringList{u"王晓晨"_s} << 0 << QString() << QString();

    // Refused, with the line to correct.
    QTest::newRow("empty file") << false << QByteArray("") << QStringList() << 1
                                << u"文件中没有名字"_s << QString();
    QTest::newRow("not in GBK") << false << ClassList(replaced(example, 14, u"刘䶮"_s)).bytes()
                                << QStringList() << 14 << u"“刘䶮”中的“䶮”无法保存到导出的中奖名单里"_s
                                << QString();
    ClassList gbkLine(example);
    gbkLine.lines[15] = "\xC1\xD6\xD4\xF3\xD3\xEE"; // 林泽宇 in GBK
    QTest::newRow("one line in another encoding")
        << false << gbkLine.bytes() << QStringList() << 16 << u"文件中混有两种编码"_s << QString();
    QTest::newRow("two columns") << false
                                 << ClassList(replaced(example, 9, u"周浩然\t男"_s)).bytes()
                                 << QStringList() << 9 << u"只保留姓名一列"_s << QString();
    QTest::newRow("many faults") << false << ClassList(every(u"一二三四五六七八九十一二三四五六七八九十一"_s)).bytes()
                                 << QStringList() << 1 << u"太长"_s << u"第 1–43 行："_s;
}

void TestRosterBuild::classLists() {
    QFETCH(bool, builtIn);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(int, refusedAt);
    QFETCH(QString, reason);
    QFETCH(QString, says);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString list =
        builtIn ? QDir(Source).filePath(u"examples/roster.txt"_s) : work.filePath(u"roster.txt"_s);
    if (!builtIn)
        QVERIFY(writeFile(list, bytes));
    const QString build = work.filePath(u"build"_s);
    const Run configured = run(CMake, configuration(Source + u"/tests/roster/project"_s, build,
                                                    builtIn ? QString() : list));
    QVERIFY2(configured.succeeded, failure(u"the configuration failed"_s, configured));
    const Run built = run(CMake, {u"--build"_s, build, u"--parallel"_s, u"4"_s});
    if (!says.isEmpty())
        QVERIFY2(built.output.contains(says), failure(u"the build did not say "_s + says, built));

    if (refusedAt > 0) {
        QVERIFY2(!built.succeeded, failure(u"the build accepted the list"_s, built));
        QVERIFY2(namesLine(built.output, list, refusedAt, reason),
                 failure(u"no line '%1:%2: …%3…'"_s.arg(list).arg(refusedAt).arg(reason), built));
        return;
    }
    QVERIFY2(built.succeeded, failure(u"the build failed"_s, built));
    if (says.isEmpty())
        QVERIFY2(!namesAnyLine(built.output, list), failure(u"the build warned"_s, built));
    const Run drawn = run(QDir(build).filePath(u"roster_draws"_s), {});
    QVERIFY2(drawn.succeeded, failure(u"roster_draws failed"_s, drawn));
    QStringList expected;
    for (const QString& entry : entries)
        expected.append(u"[%1]"_s.arg(entry));
    QCOMPARE(drawn.output.split(u'\n', Qt::SkipEmptyParts), expected);
}

// The whole program, built with a list of its own: its draw, added and exported, is the name
// of every line, whose namesakes the build mentions.
void TestRosterBuild::wholeProgram() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QStringList names = every(u"测  试"_s);
    const QString list = work.filePath(u"roster.txt"_s);
    QVERIFY(writeFile(list, ClassList(names).bytes()));
    const QString entries = work.filePath(u"entries.txt"_s);
    QVERIFY(writeFile(entries, (names.join(u'\n') + u'\n').toUtf8()));

    const QString build = work.filePath(u"build"_s);
    const Run configured =
        run(CMake, configuration(Source, build, list) << u"-DVORNASK_BUILD_TESTS=OFF"_s);
    QVERIFY2(configured.succeeded, failure(u"the configuration failed"_s, configured));
    const Run built = run(
        CMake, {u"--build"_s, build, u"--parallel"_s, u"4"_s, u"--target"_s, u"vornask-draw"_s});
    QVERIFY2(built.succeeded, failure(u"the build failed"_s, built));
    QVERIFY2(built.output.contains(u"同名"_s), failure(u"the build did not say 同名"_s, built));

    const Run exported = run(u"bash"_s, {Source + u"/tests/e2e/e2e_export.sh"_s,
                                         QDir(build).filePath(u"app/vornask-draw"_s), entries});
    QVERIFY2(exported.succeeded, failure(u"the program's export"_s, exported));
    qInfo().noquote() << exported.output.trimmed();
}

QTEST_GUILESS_MAIN(TestRosterBuild)
#include "tst_roster_build.moc"
