// SPDX-License-Identifier: MIT
#include "gbk.h"
#include "roster.h"
#include "version.h"

#include <QSet>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;
using vornask::rosterEntry;
using vornask::RosterSize;

class TestRoster : public QObject {
    Q_OBJECT
private slots:
    void hasTheShapeOfTheClass();
    void builtInClassHasItsTwoCharacterNamesInPlace();
    void everyCharacterIsInGb2312();
    void recognisesEntries();
    void captionIsComposedFromTheVersion();
};

void TestRoster::hasTheShapeOfTheClass() {
    QCOMPARE(RosterSize, 43);
    for (int position = 1; position <= RosterSize; ++position) {
        const QString entry = rosterEntry(position);
        if (entry.size() == 4) {
            QCOMPARE(entry.mid(1, 2), u"  "_s);
            QVERIFY(entry[0].script() == QChar::Script_Han);
            QVERIFY(entry[3].script() == QChar::Script_Han);
        } else {
            QCOMPARE(entry.size(), 3);
            for (const QChar c : entry)
                QVERIFY2(c.script() == QChar::Script_Han, qPrintable(entry));
        }
    }
}

void TestRoster::builtInClassHasItsTwoCharacterNamesInPlace() {
#ifndef VORNASK_BUILT_IN_ROSTER
    QSKIP("built with a roster file of its own");
#endif
    const QSet<int> twoCharacterPositions{10, 20, 32, 40};
    QSet<QString> distinct;
    for (int position = 1; position <= RosterSize; ++position) {
        const QString entry = rosterEntry(position);
        distinct.insert(entry);
        QCOMPARE(entry.size(), twoCharacterPositions.contains(position) ? 4 : 3);
    }
    QCOMPARE(distinct.size(), RosterSize);
}

void TestRoster::everyCharacterIsInGb2312() {
#ifdef Q_OS_WIN
    // Qt for Windows has no GB2312 or GBK converter; code page 936, which the export writes in,
    // comes from Windows itself.
    for (int position = 1; position <= RosterSize; ++position) {
        const std::optional<QByteArray> bytes = vornask::toGbk(rosterEntry(position));
        QVERIFY2(bytes, qPrintable(rosterEntry(position)));
        QCOMPARE(bytes->size(), 6);
    }
    return;
#endif
    // The fonts of the design cover GB2312; a class of one's own needs only code page 936, in
    // which the export writes it.
#ifdef VORNASK_BUILT_IN_ROSTER
    const char* const encoding = "GB2312";
#else
    const char* const encoding = "GBK";
#endif
    for (int position = 1; position <= RosterSize; ++position) {
        QStringEncoder encoder(encoding);
        QVERIFY(encoder.isValid());
        const QByteArray bytes = encoder.encode(rosterEntry(position));
        QVERIFY2(!encoder.hasError(), qPrintable(rosterEntry(position)));
        QCOMPARE(bytes.size(), 6);
    }
}

void TestRoster::recognisesEntries() {
    QVERIFY(vornask::isRosterEntry(rosterEntry(1)));
    QVERIFY(vornask::isRosterEntry(rosterEntry(RosterSize)));
    // A two-character name without its blanks is not an entry (the built-in class has one at 40).
    for (int position = 1; position <= RosterSize; ++position) {
        if (rosterEntry(position).size() == 4)
            QVERIFY(!vornask::isRosterEntry(rosterEntry(position).remove(u' ')));
    }
    QVERIFY(!vornask::isRosterEntry(QString()));
}

void TestRoster::captionIsComposedFromTheVersion() {
    QCOMPARE(vornask::versionText(), u"2.0"_s);
    QCOMPARE(vornask::mainWindowCaption(), u"Vornask抽签 V2.0"_s);
}

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
