// SPDX-License-Identifier: MIT
#include "qt_versions.h"
#include "spoken_name.h"

#include <QTest>

using namespace vornask;

// Each row of the table pairs an entry with the exact string spokenName must return for it, and
// QTest runs the one comparison once per row, so a new case needs only a new row.
class TestSpokenName : public QObject {
    Q_OBJECT
private slots:
    void readAsAName_data();
    void readAsAName();
};

void TestSpokenName::readAsAName_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("three characters") << u"欧阳娜"_s << u"欧阳娜"_s;
    QTest::newRow("two spaced out to three") << u"吴  迪"_s << u"吴迪"_s;
    // U+3000 counts as a blank like the ASCII space, and blanks between two Chinese characters
    // vanish altogether.
    QTest::newRow("an ideographic space") << u"吴\u3000迪"_s << u"吴迪"_s;
    QTest::newRow("a tab and a no-break space") << u"吴\t\u00A0迪"_s << u"吴迪"_s;
    QTest::newRow("a middle dot") << u"阿依古丽·买买提"_s << u"阿依古丽，买买提"_s;
    QTest::newRow("a middle dot with blanks") << u"阿依古丽 · 买买提"_s << u"阿依古丽，买买提"_s;
    // A run of dots gives one comma, not one for each dot.
    QTest::newRow("a katakana dot, twice") << u"阿依古丽・・买买提"_s << u"阿依古丽，买买提"_s;
    QTest::newRow("a bullet") << u"阿依古丽•买买提"_s << u"阿依古丽，买买提"_s;
    QTest::newRow("two dots apart") << u"A·B·C"_s << u"A，B，C"_s;
    QTest::newRow("a letter kept") << u"张伟A"_s << u"张伟A"_s;
    // With a Latin letter or a digit on one side, a run of blanks shrinks to a single space
    // instead of vanishing.
    QTest::newRow("a blank before a letter") << u"张伟  A"_s << u"张伟 A"_s;
    QTest::newRow("a number and a name") << u"01  张伟"_s << u"01 张伟"_s;
    QTest::newRow("latin words") << u"O'Neil   Smith"_s << u"O'Neil Smith"_s;
    // At either end, dots and blanks are dropped together, so no comma is left there.
    QTest::newRow("blanks and dots around") << u"  ·吴迪· \u3000"_s << u"吴迪"_s;
    // A character beyond the basic plane is Chinese too.
    QTest::newRow("a rare character") << u"\U00020BB7  迪"_s << u"\U00020BB7迪"_s;
    QTest::newRow("punctuation is not a blank") << u"吴（迪）"_s << u"吴（迪）"_s;
    // QString's comparison treats null and empty as equal, so these rows accept either.
    QTest::newRow("only blanks") << u" \u3000 "_s << QString();
    QTest::newRow("only a dot") << u"·"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestSpokenName::readAsAName() {
    QFETCH(QString, entry);
    QFETCH(QString, spoken);
    QCOMPARE(spokenName(entry), spoken);
}

QTEST_GUILESS_MAIN(TestSpokenName)
#include "tst_spoken_name.moc"
