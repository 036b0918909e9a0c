// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "qt_versions.h"
#include "rosters.h"
#include "winners_list.h"

#include <QTest>

using namespace vornask;
using namespace vornask::test;

// QTest runs all these functions on one object, so messages_ is shared between them, while each
// test makes its own list.
class TestWinnersList : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. Without it, the refusal recorded by the
    // full-list test would still be there when clearEmptiesAnyList expects no message.
    void init() { messages_.shown.clear(); }
    void addsTheCurrentResult();
    void emptyResultAddsNothing();
    void fullListRefusesWithMessage();
    void deletesExactlyTheSelectedItem_data();
    void deletesExactlyTheSelectedItem();
    void clearEmptiesAnyList();

private:
    FakeMessageBox messages_;
};

void TestWinnersList::addsTheCurrentResult() {
    FakeText result(builtInEntry(20));
    FakeList list;
    addCurrentResult(result, list, messages_);
    addCurrentResult(result, list, messages_); // duplicates are kept
    result.value = builtInEntry(3);
    addCurrentResult(result, list, messages_);
    QCOMPARE(list.items, (QStringList{builtInEntry(20), builtInEntry(20), builtInEntry(3)}));
    // The entry holds two blanks, and both must survive being added: the list keeps the result as
    // it was shown, with no trimming or collapsing.
    QCOMPARE(list.items[0].count(u' '), 2);
    QVERIFY(messages_.shown.isEmpty());
}

void TestWinnersList::emptyResultAddsNothing() {
    FakeText result;
    FakeList list;
    // An empty result is passed over silently: no item and no message, unlike a full list.
    addCurrentResult(result, list, messages_);
    QVERIFY(list.items.isEmpty());
    QVERIFY(messages_.shown.isEmpty());
}

void TestWinnersList::fullListRefusesWithMessage() {
    FakeText result(builtInEntry(1));
    FakeList list;
    // Leaves exactly one free place, so the first add below takes it without a message and the
    // second meets the limit.
    for (int i = 0; i < MaxWinners - 1; ++i)
        list.items.append(builtInEntry(2));
    addCurrentResult(result, list, messages_);
    QCOMPARE(list.count(), MaxWinners);
    QVERIFY(messages_.shown.isEmpty());

    addCurrentResult(result, list, messages_);
    QCOMPARE(list.count(), MaxWinners);
    // The filler is entry 2, so entry 1 in last place shows that the accepted add went to the end.
    QCOMPARE(list.items.last(), builtInEntry(1));
    QCOMPARE(messages_.shown.size(), 1);
    // The number is written out here and does not follow MaxWinners, so a change to the message's
    // number must be made here too.
    QVERIFY(messages_.shown[0].text.contains(u"32767"_s));
    QCOMPARE(messages_.shown[0].title, u"提示"_s);
}

void TestWinnersList::deletesExactlyTheSelectedItem_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("left");
    const QStringList abc{u"甲"_s, u"乙"_s, u"丙"_s};
    QTest::newRow("first") << 0 << QStringList{u"乙"_s, u"丙"_s};
    QTest::newRow("middle") << 1 << QStringList{u"甲"_s, u"丙"_s};
    QTest::newRow("last") << 2 << QStringList{u"甲"_s, u"乙"_s};
    // Positions outside 0 to 2, here -1 and 3, must leave all three items in place.
    QTest::newRow("nothing selected") << -1 << abc;
    QTest::newRow("stale position past the end") << 3 << abc;
}

void TestWinnersList::deletesExactlyTheSelectedItem() {
    QFETCH(int, selected);
    QFETCH(QStringList, left);
    FakeList list;
    // Must hold the same three items as abc in the data function, from which the expected
    // remainders are built.
    list.items = QStringList{u"甲"_s, u"乙"_s, u"丙"_s};
    list.selection = selected;
    deleteSelected(list);
    QCOMPARE(list.items, left);
}

void TestWinnersList::clearEmptiesAnyList() {
    FakeList list;
    // The first call meets a list that is already empty, which must be harmless.
    clearList(list);
    QVERIFY(list.items.isEmpty());
    list.items = QStringList{u"甲"_s, u"甲"_s};
    clearList(list);
    QVERIFY(list.items.isEmpty());
    QVERIFY(messages_.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestWinnersList)
#include "tst_winners_list.moc"
