// SPDX-License-Identifier: MIT
#include "built.h"
#include "gbk.h"
#include "qt_versions.h"
#include "roster.h"
#include "version.h"

#include <QSet>
#include <QTest>

using vornask::Roster;

// The first and last tests hold for whatever class list is built in. The two between describe one
// particular list, and are skipped unless VORNASK_BUILT_IN_ROSTER is defined.
class TestRoster : public QObject {
    Q_OBJECT
private slots:
    void builtInClassIsStoredAsShown();
    void builtInClassHasItsTwoCharacterNamesInPlace();
    void everyCharacterIsInGb2312();
    void captionIsComposedFromTheVersion();
};

void TestRoster::builtInClassIsStoredAsShown() {
    const Roster& roster = Roster::builtIn();
    QVERIFY(roster.size() >= 1 && roster.size() <= vornask::MaxRosterSize);
    // Positions count from 1, so the last one equals size().
    for (int position = 1; position <= roster.size(); ++position) {
        const QString entry = roster.entry(position);
        QVERIFY(!entry.isEmpty());
        QCOMPARE(entry.trimmed(), entry);
        // Two Chinese characters are spaced out to the width of three.
        if (entry.size() == 2)
            QVERIFY2(entry[0].script() != QChar::Script_Han ||
                         entry[1].script() != QChar::Script_Han,
                     qPrintable(entry));
    }
    // A two-character name without its blanks is not an entry.
    for (const QString& entry : roster.entries())
        if (entry.size() == 4 && entry.mid(1, 2) == u"  "_s)
            QVERIFY(!roster.contains(QString(entry).remove(u' ')));
    // The null string stands for no name, and must not be found as one.
    QVERIFY(!roster.contains(QString()));
}

void TestRoster::builtInClassHasItsTwoCharacterNamesInPlace() {
#ifndef VORNASK_BUILT_IN_ROSTER
    // QSKIP returns from the test, so the checks below are compiled but do not run.
    QSKIP("built with a class list of its own");
#endif
    const Roster& roster = Roster::builtIn();
    QCOMPARE(roster.size(), 43);
    // Positions from 1, as entry() takes them. Each of these names is stored as four characters:
    // one, two blanks, one.
    const QSet<int> twoCharacterPositions{10, 20, 32, 40};
    // A name that came twice would be held once here, leaving the set smaller than the roster.
    QSet<QString> distinct;
    for (int position = 1; position <= roster.size(); ++position) {
        const QString entry = roster.entry(position);
        distinct.insert(entry);
        if (twoCharacterPositions.contains(position)) {
            QCOMPARE(entry.size(), 4);
            QCOMPARE(entry.mid(1, 2), u"  "_s);
        } else {
            QCOMPARE(entry.size(), 3);
        }
        // The blanks go from a copy first, since a space is not of the Han script and would fail
        // the check below.
        const QString characters = QString(entry).remove(u' ');
        for (const QChar c : characters)
            QVERIFY2(c.script() == QChar::Script_Han, qPrintable(entry));
    }
    QCOMPARE(distinct.size(), roster.size());
}

void TestRoster::everyCharacterIsInGb2312() {
#ifndef VORNASK_BUILT_IN_ROSTER
    QSKIP("built with a class list of its own");
#endif
    const Roster& roster = Roster::builtIn();
    for (int position = 1; position <= roster.size(); ++position) {
        // Code page 936, in which the export writes: three characters wide, six bytes.
        const std::optional<QByteArray> bytes = vornask::toGbk(roster.entry(position));
        // Must come before the size check: toGbk() gives an optional, and a failed QVERIFY2
        // returns before an empty one is dereferenced.
        QVERIFY2(bytes, qPrintable(roster.entry(position)));
        // Three characters take 2 + 2 + 2 bytes. A spaced-out name of two takes 2 + 1 + 1 + 2,
        // also six, so both kinds fill the same width.
        QCOMPARE(bytes->size(), 6);
#if !defined(Q_OS_WIN) || QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // The fonts of the design cover GB2312 (Qt 6 for Windows has no such converter).
        QVERIFY2(vornask::test::encodedByQt("GB2312", roster.entry(position)),
                 qPrintable(roster.entry(position)));
#endif
    }
}

// The expected texts come from the test helpers, so no version number is spelled out here.
void TestRoster::captionIsComposedFromTheVersion() {
    QCOMPARE(vornask::versionText(), vornask::test::builtVersion());
    QCOMPARE(vornask::mainWindowCaption(), vornask::test::builtCaption());
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
