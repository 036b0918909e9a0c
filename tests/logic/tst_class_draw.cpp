// SPDX-License-Identifier: MIT
#include "class_draw.h"
#include "fakes.h"
#include "files.h"
#include "qt_versions.h"
#include "rosters.h"
#include "statistics.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

namespace {

// A class drawn from on fakes, with its winners list.
struct Fixture {
    explicit Fixture(RosterInUse roster)
        : classRoster(std::move(roster), folders, editor, std::make_unique<FakeFileWatcher>(),
                      std::make_unique<FakeTimer>(), messages),
          draw(random, classRoster, list) {}
    explicit Fixture(const QStringList& entries) : Fixture(RosterInUse{Roster(entries), {}, {}}) {}

    // A draw, and the teacher adding what it shows to the list.
    QString drawAndAdd() {
        // None reads as an empty name, which no class holds.
        const QString entry = draw.draw().value_or(QString());
        draw.winners().append(entry);
        return entry;
    }

    FrozenClock clock;
    EntropyRandomSource random{clock, 17};
    FakeFolders folders;
    FakeTextEditor editor;
    FakeMessageBox messages;
    FakeList list;
    ClassRoster classRoster;
    ClassDraw draw;
};

QStringList allBut(const QStringList& entries, int left) {
    QStringList listed = entries;
    listed.removeAt(left);
    return listed;
}

} // namespace

class TestClassDraw : public QObject {
    Q_OBJECT
private slots:
    void drawsUniformlyAmongTheUndrawn_data();
    void drawsUniformlyAmongTheUndrawn();
    void deleteAndClearPutNamesBack();
    void aClassAllListedDrawsNobody();
    void withoutRepeatsOffDrawsTheWholeClass();
    void aNewClassIsCountedAgainstTheList();
};

void TestClassDraw::drawsUniformlyAmongTheUndrawn_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("undrawn"); // namesakes as often as they are left
    const QStringList builtIn = Roster::builtIn().entries();
    const QStringList tenThousand = madeUpRoster(10000).entries();
    const QStringList namesakes = {u"张伟"_s, u"张伟"_s, u"李娜"_s, u"王芳"_s};
    QTest::newRow("nobody listed") << builtIn << QStringList() << builtIn;
    QTest::newRow("ten listed") << builtIn << QStringList(builtIn.mid(0, 10))
                                << QStringList(builtIn.mid(10));
    QTest::newRow("namesakes, nobody listed") << namesakes << QStringList() << namesakes;
    QTest::newRow("one of two namesakes listed")
        << namesakes << QStringList{u"张伟"_s} << QStringList{u"张伟"_s, u"李娜"_s, u"王芳"_s};
    QTest::newRow("both namesakes listed")
        << namesakes << QStringList{u"张伟"_s, u"王芳"_s, u"张伟"_s} << QStringList{u"李娜"_s};
    QTest::newRow("listed more often than in the class")
        << QStringList{u"张伟"_s, u"李娜"_s, u"王芳"_s}
        << QStringList{u"张伟"_s, u"张伟"_s, u"王芳"_s} << QStringList{u"李娜"_s};
    QTest::newRow("names of another class listed")
        << QStringList{u"李娜"_s, u"王芳"_s} << QStringList{u"赵六"_s, u""_s}
        << QStringList{u"李娜"_s, u"王芳"_s};
    QTest::newRow("10,000 with 9,999 listed")
        << tenThousand << allBut(tenThousand, 5000) << QStringList{tenThousand[5000]};
    QTest::newRow("everyone listed") << namesakes << namesakes << QStringList();
}

void TestClassDraw::drawsUniformlyAmongTheUndrawn() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, undrawn);
    // The list followed add by add, and the same list counted at once, agree.
    FrozenClock clock;
    EntropyRandomSource random(clock, 43);
    FakeList list;
    const Roster roster(entries);
    UndrawnEntries added{roster, list};
    QVERIFY(added.draw(random)); // counts the class, with nobody listed yet
    TalliedList tallied(list, added);
    for (const QString& name : listed)
        tallied.append(name);
    // Counted as another class first, then told the class is this one.
    Roster replaced(QStringList{u"甲"_s});
    UndrawnEntries counted{replaced, list};
    QCOMPARE(counted.draw(random).value_or(QString()), u"甲"_s);
    replaced = roster;
    counted.rosterReplaced();
    QCOMPARE(added.count(), undrawn.size());
    QCOMPARE(counted.count(), undrawn.size());

    if (undrawn.isEmpty()) {
        QVERIFY(!added.draw(random));
        return;
    }
    QHash<QString, int> share; // how many of the undrawn carry each name
    for (const QString& name : undrawn)
        ++share[name];
    const int perEntry = 300;
    QHash<QString, int> drawn;
    for (int i = 0; i < perEntry * undrawn.size(); ++i) {
        const std::optional<QString> name = (i % 2 ? added : counted).draw(random);
        QVERIFY(name);
        QVERIFY2(share.contains(*name), qPrintable(*name + u" was drawn again"_s));
        ++drawn[*name];
    }
    // Each name as often as it is left: a namesake left twice comes twice as often.
    if (share.size() == 1)
        return;
    double chi2 = 0;
    for (auto it = share.cbegin(); it != share.cend(); ++it) {
        const double expected = perEntry * it.value();
        const double off = drawn.value(it.key()) - expected;
        chi2 += off * off / expected;
    }
    QVERIFY2(chi2 <= chiSquareLimit(static_cast<int>(share.size()) - 1),
             qPrintable(u"chi-square %1"_s.arg(chi2)));
}

void TestClassDraw::deleteAndClearPutNamesBack() {
    Fixture f(QStringList{u"张伟"_s, u"张伟"_s, u"李娜"_s});
    f.draw.setWithoutRepeats(true);
    ListControl& winners = f.draw.winners();
    const auto left = [&f] { return f.draw.withoutRepeatsText(); };
    QCOMPARE(left(), u"不重复抽取（还剩 3 人）"_s);
    for (int i = 0; i < 3; ++i)
        winners.append(u"张伟"_s);
    QCOMPARE(left(), u"不重复抽取（还剩 1 人）"_s);
    // Three 张伟 listed, two in the class: the first deleted puts nobody back.
    winners.removeAt(0);
    QCOMPARE(left(), u"不重复抽取（还剩 1 人）"_s);
    winners.removeAt(0);
    QCOMPARE(left(), u"不重复抽取（还剩 2 人）"_s);
    winners.removeAt(-1);
    winners.removeAt(5);
    QCOMPARE(f.list.items, QStringList{u"张伟"_s});
    QCOMPARE(left(), u"不重复抽取（还剩 2 人）"_s);
    winners.append(u"李娜"_s);
    QCOMPARE(left(), u"不重复抽取（还剩 1 人）"_s);
    QCOMPARE(f.drawAndAdd(), u"张伟"_s);
    QCOMPARE(left(), u"不重复抽取（还剩 0 人）"_s);
    winners.clear();
    QVERIFY(f.list.items.isEmpty());
    QCOMPARE(left(), u"不重复抽取（还剩 3 人）"_s);
    // Filled around it, as a list box can be: counted again.
    f.list.items = QStringList{u"张伟"_s, u"李娜"_s};
    QCOMPARE(left(), u"不重复抽取（还剩 1 人）"_s);
    QCOMPARE(f.drawAndAdd(), u"张伟"_s);
    QCOMPARE(left(), u"不重复抽取（还剩 0 人）"_s);
}

void TestClassDraw::aClassAllListedDrawsNobody() {
    const QStringList five = {u"赵一"_s, u"钱二"_s, u"孙三"_s, u"李  四"_s, u"周五"_s};
    Fixture f(five);
    f.draw.setWithoutRepeats(true);
    QSet<QString> drawn;
    for (int i = 0; i < five.size(); ++i)
        drawn.insert(f.drawAndAdd());
    QCOMPARE(drawn, QSet<QString>(five.cbegin(), five.cend()));
    // Nobody left, as often as asked, and the list as it was.
    QVERIFY(!f.draw.draw());
    QVERIFY(!f.draw.draw());
    QCOMPARE(f.list.items.size(), five.size());
}

void TestClassDraw::withoutRepeatsOffDrawsTheWholeClass() {
    const QStringList three = {u"赵一"_s, u"钱二"_s, u"孙三"_s};
    Fixture f(three);
    for (const QString& name : three)
        f.draw.winners().append(name);
    QSet<QString> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.insert(f.draw.draw().value_or(QString()));
    QCOMPARE(drawn, QSet<QString>(three.cbegin(), three.cend()));
    f.draw.setWithoutRepeats(true);
    QVERIFY(!f.draw.draw());
    // Off again: independent draws at once, and the list is untouched throughout.
    f.draw.setWithoutRepeats(false);
    QVERIFY(three.contains(f.draw.draw().value_or(QString())));
    QCOMPARE(f.list.items, three);
}

void TestClassDraw::aNewClassIsCountedAgainstTheList() {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(rosterFileName());
    QVERIFY(writeFile(path, u"赵一凡\n钱二娃\n孙三立\n"_s.toUtf8()));
    auto watcher = std::make_unique<FakeFileWatcher>();
    auto settle = std::make_unique<FakeTimer>();
    FakeFileWatcher& changes = *watcher;
    FakeTimer& wait = *settle;
    FakeFolders folders;
    FakeTextEditor editor;
    FakeMessageBox messages;
    FakeList list;
    ClassRoster classRoster(RosterInUse{Roster({u"赵一凡"_s, u"钱二娃"_s, u"孙三立"_s}), path, {}},
                            folders, editor, std::move(watcher), std::move(settle), messages);
    FrozenClock clock;
    EntropyRandomSource random(clock, 5);
    ClassDraw draw(random, classRoster, list);
    draw.setWithoutRepeats(true);
    draw.winners().append(u"赵一凡"_s);
    draw.winners().append(u"钱二娃"_s);
    // Another listener to the class, as a window has: the draw still hears of a new class.
    QSignalSpy replaced(&classRoster, &ClassRoster::replaced);

    // The saved class keeps 赵一凡, who is listed, and adds two. The count is new before the box
    // tells of the class, since ticks go on behind it.
    QString leftWhenTold;
    messages.onShow = [&] { leftWhenTold = draw.withoutRepeatsText(); };
    QVERIFY(writeFile(path, u"赵一凡\n周五常\n吴六奇\n"_s.toUtf8()));
    changes.change();
    QVERIFY(wait.step());
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(leftWhenTold, u"不重复抽取（还剩 2 人）"_s);
    QSet<QString> drawn;
    for (int i = 0; i < 40; ++i)
        drawn.insert(draw.draw().value_or(QString()));
    QCOMPARE(drawn, (QSet<QString>{u"周五常"_s, u"吴六奇"_s}));
}

QTEST_GUILESS_MAIN(TestClassDraw)
#include "tst_class_draw.moc"
