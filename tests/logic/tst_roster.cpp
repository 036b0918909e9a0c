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
    void everyCharacterIsInGb2312();
    void recognisesEntries();
    void captionIsComposedFromTheVersion();
};

void TestRoster::hasTheShapeOfTheClass() {
    QCOMPARE(RosterSize, 43);
    const QSet<int> twoCharacterPositions{10, 20, 32, 40};
    QSet<QString> distinct;
    for (int position = 1; position <= RosterSize; ++position) {
        const QString entry = rosterEntry(position);
        distinct.insert(entry);
        if (twoCharacterPositions.contains(position)) {
            QCOMPARE(entry.size(), 4);
            QCOMPARE(entry.mid(1, 2), u"  "_s);
            QVERIFY(entry[0].script() == QChar::Script_Han);
            QVERIFY(entry[3].script() == QChar::Script_Han);
        } else {
            QCOMPARE(entry.size(), 3);
            for (const QChar c : entry)
                QVERIFY2(c.script() == QChar::Script_Han, qPrintable(entry));
        }
    }
    QCOMPARE(distinct.size(), RosterSize);
}

void TestRoster::everyCharacterIsInGb2312() {
#ifdef Q_OS_WIN
    QSKIP("Qt for Windows has no GB2312 converter; the roster is the same everywhere and the "
          "Linux build checks it");
#endif
    for (int position = 1; position <= RosterSize; ++position) {
        QStringEncoder gb2312("GB2312");
        QVERIFY(gb2312.isValid());
        const QByteArray bytes = gb2312.encode(rosterEntry(position));
        QVERIFY2(!gb2312.hasError(), qPrintable(rosterEntry(position)));
        QCOMPARE(bytes.size(), 6);
    }
}

void TestRoster::recognisesEntries() {
    QVERIFY(vornask::isRosterEntry(rosterEntry(1)));
    QVERIFY(vornask::isRosterEntry(rosterEntry(40)));
    QVERIFY(!vornask::isRosterEntry(rosterEntry(40).remove(u' ')));
    QVERIFY(!vornask::isRosterEntry(QString()));
}

void TestRoster::captionIsComposedFromTheVersion() {
    QCOMPARE(vornask::versionText(), u"2.0"_s);
    QCOMPARE(vornask::mainWindowCaption(), u"Vornask抽签 V2.0"_s);
}

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
