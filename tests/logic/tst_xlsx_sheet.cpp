// SPDX-License-Identifier: MIT
#include "files.h"
#include "name_table.h"
#include "qt_versions.h"
#include "roster.h"
#include "roster_file.h"
#include "xlsx_sheet.h"

#include <QTest>

using vornask::readSheet;
using vornask::SheetReading;
using vornask::TableCell;
using vornask::TableRow;

namespace {

// The workbooks made for the tests while they were built.
QString sheet(const QString& name) {
    return QStringLiteral(VORNASK_TEST_SHEETS "/") + name;
}

SheetReading readSheetFile(const QString& name) {
    return readSheet(vornask::test::readFile(sheet(name)));
}

// The rows as "line: cells", "line*" for a title; each cell its kind's letter (t text, n
// number, f formula, - empty) and its text; rows between " / ".
QString shown(const QList<TableRow>& rows) {
    QStringList lines;
    for (const TableRow& row : rows) {
        QStringList cells;
        for (const TableCell& cell : row.cells) {
            switch (cell.kind) {
            case TableCell::Kind::Empty:
                cells.append(u"-"_s);
                break;
            case TableCell::Kind::Text:
                cells.append(u"t"_s + cell.text);
                break;
            case TableCell::Kind::Number:
                cells.append(u"n"_s + cell.text);
                break;
            case TableCell::Kind::Formula:
                cells.append(u"f"_s + cell.text);
                break;
            }
        }
        lines.append(
            u"%1%2:%3"_s.arg(row.line).arg(row.title ? u"*"_s : QString(), cells.join(u'|')));
    }
    return lines.join(u" / "_s);
}

} // namespace

class TestXlsxSheet : public QObject {
    Q_OBJECT
private slots:
    void readsFirstSheet_data();
    void readsFirstSheet();
    void readsAFullClass_data();
    void readsAFullClass();
    void refuses_data();
    void refuses();
    void refusalsReachTheClassList_data();
    void refusalsReachTheClassList();
    void namesReachTheClassList_data();
    void namesReachTheClassList();
};

void TestXlsxSheet::readsFirstSheet_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rows");
    QTest::newRow("one column, blanks kept")
        << u"plain.xlsx"_s << u"1:t姓名 / 2:t张三 / 3:t  李四   / 4:t欧阳娜娜"_s;
    QTest::newRow("numbers beside the names")
        << u"columns.xlsx"_s
        << u"1:t学号|t姓名|t性别 / 2:n20230101|t张三|t男 / 3:n20230102|t李四|t女 / "
           "4:n20230103|t王五|t男"_s;
    QTest::newRow("merged title")
        << u"titled.xlsx"_s
        << u"1*:t初二(3)班名单 / 2:t学号|t姓名|t备注 / 3:n1|t张三 / 4:n2|t李四|t班长"_s;
    // Dates are Excel's day numbers; formulas openpyxl wrote have no value yet; empty rows and
    // the second sheet are not there.
    QTest::newRow("dates, numbers, formulas, empty rows, a second sheet")
        << u"mixed.xlsx"_s
        << u"1:t姓名|t生日|t分数|t总分|t住校 / 2:t张三|n40606|n95.5|f|n1 / "
           "4:t李四|n40669|n88|f|n0 / 6:t王五"_s;
    // Inline and rich text, a phonetic guide left out, Excel's escapes decoded once, cells and
    // rows without a reference, a range merged down one column no title, a blank cell empty.
    QTest::newRow("texts as Excel writes them")
        << u"texts.xlsx"_s
        << u"2*:t二班名单 / 3:t姓名|-|t备注 / 4:t欧阳娜娜|fx|n7 / 5:t张三|n1 / "
           "9:t李_x000D_四\r|f2"_s;
    QTest::newRow("names with a prefix") << u"prefixed.xlsx"_s << u"1:t张三|t李四"_s;
}

void TestXlsxSheet::readsFirstSheet() {
    QFETCH(QString, file);
    QFETCH(QString, rows);
    const SheetReading reading = readSheetFile(file);
    QCOMPARE(reading.fault, QString());
    QCOMPARE(shown(reading.rows), rows);
}

void TestXlsxSheet::readsAFullClass_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("texts inline") << u"class-10000.xlsx"_s;
    QTest::newRow("texts shared, as Excel writes them") << u"excel-10000.xlsx"_s;
}

// A class as large as a class list may be, in ten columns under a header: within every limit.
void TestXlsxSheet::readsAFullClass() {
    QFETCH(QString, file);
    const SheetReading reading = readSheetFile(file);
    QCOMPARE(reading.fault, QString());
    QCOMPARE(reading.rows.size(), vornask::MaxRosterSize + 1);
    const TableRow& last = reading.rows.last();
    QCOMPARE(last.line, vornask::MaxRosterSize + 1);
    QCOMPARE(last.cells.size(), 10);
    QCOMPARE(last.cells[1].text, u"学生9999"_s);
    QCOMPARE(last.cells[8].text, u"人民路9999号"_s);

    // And as many rows of a sheet as it may have above its names.
    QCOMPARE(readSheetFile(u"rows-10020.xlsx"_s).rows.size(), 10020);
}

namespace {

void addRefusals() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words"); // what the reason says, in that order
    const QString damaged = u"已损坏|另存为“Excel 工作簿（*.xlsx）”"_s;
    QTest::newRow("cut short") << u"cut.xlsx"_s << damaged;
    QTest::newRow("a text file") << u"text.xlsx"_s << damaged;
    QTest::newRow("no workbook part") << u"no-workbook.xlsx"_s << damaged;
    QTest::newRow("check sum wrong") << u"wrong-sum.xlsx"_s << damaged;
    QTest::newRow("a string not there") << u"missing-string.xlsx"_s << damaged;
    QTest::newRow("entities declared") << u"entities.xlsx"_s << damaged;
    // What would keep Qt's XML reader busy for seconds, or take its memory, were it larger.
    QTest::newRow("elements nested too deep") << u"deep.xlsx"_s << damaged;
    QTest::newRow("a tag of too many attributes") << u"attributes.xlsx"_s << damaged;
    QTest::newRow("a sheet in UTF-16") << u"utf-16.xlsx"_s << damaged;
    // Its headers say 4 KiB: it is refused when it passes them, not at the limit of a part.
    QTest::newRow("bomb, its size hidden") << u"bomb-lying.xlsx"_s << damaged;
    QTest::newRow("a part with a password") << u"encrypted-part.xlsx"_s << u"设有密码"_s;
    QTest::newRow("a workbook with a password")
        << u"password.xlsx"_s << u"设有密码|文件→信息→保护工作簿→用密码进行加密|删去密码"_s;
    QTest::newRow("the old format renamed") << u"old.xlsx"_s << vornask::oldSheetFault();
    const QString tooLarge = u"比一份名单多得多|只留下名单"_s;
    QTest::newRow("bomb of 100 MB") << u"bomb.xlsx"_s << tooLarge;
    QTest::newRow("1,000,000 rows") << u"rows-1000000.xlsx"_s << tooLarge;
    QTest::newRow("20,000 rows") << u"rows-20000.xlsx"_s << u"超过 10020 行|最多 10000 个名字"_s;
    QTest::newRow("one row too many") << u"rows-10021.xlsx"_s << u"超过 10020 行"_s;
    QTest::newRow("first sheet empty") << u"empty-first.xlsx"_s << u"第一张工作表是空的"_s;
}

void compareWords(const QString& fault, const QString& words) {
    qsizetype at = 0;
    for (const QString& word : words.split(u'|')) {
        const qsizetype found = fault.indexOf(word, at);
        QVERIFY2(found >= 0, qPrintable(u"“%1” not in “%2”"_s.arg(word, fault)));
        at = found + word.size();
    }
}

} // namespace

void TestXlsxSheet::refuses_data() {
    addRefusals();
}

void TestXlsxSheet::refuses() {
    QFETCH(QString, file);
    QFETCH(QString, words);
    const SheetReading reading = readSheetFile(file);
    QVERIFY(reading.rows.isEmpty());
    compareWords(reading.fault, words);
    // Plain words: none a teacher would have to look up.
    for (const char* word : {"zip", "ZIP", "XML", "xml", "CRC", "DTD"})
        QVERIFY2(!reading.fault.contains(QLatin1String(word)), qPrintable(reading.fault));
}

void TestXlsxSheet::refusalsReachTheClassList_data() {
    addRefusals();
}

// Read as the program reads a class file, by its ending: the file as a whole is refused, for
// the same reason.
void TestXlsxSheet::refusalsReachTheClassList() {
    QFETCH(QString, file);
    QFETCH(QString, words);
    const vornask::RosterReading reading = vornask::readRosterFile(sheet(file));
    QVERIFY(reading.entries.isEmpty());
    QCOMPARE(reading.faults.size(), 1);
    QCOMPARE(reading.faults.first().line, 0);
    compareWords(reading.faults.first().text, words);
}

void TestXlsxSheet::namesReachTheClassList_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one column") << u"plain.xlsx"_s
                                << QStringList{u"张三"_s, u"李四"_s, u"欧阳娜娜"_s};
    QTest::newRow("header among columns")
        << u"columns.xlsx"_s << QStringList{u"张三"_s, u"李四"_s, u"王五"_s};
    QTest::newRow("under a title") << u"titled.xlsx"_s << QStringList{u"张三"_s, u"李四"_s};
    QTest::newRow("other columns, other sheet")
        << u"mixed.xlsx"_s << QStringList{u"张三"_s, u"李四"_s, u"王五"_s};
}

void TestXlsxSheet::namesReachTheClassList() {
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    const vornask::RosterReading reading = vornask::readRosterFile(sheet(file));
    QVERIFY(reading.accepted());
    QCOMPARE(reading.entries, names);
}

QTEST_GUILESS_MAIN(TestXlsxSheet)
#include "tst_xlsx_sheet.moc"
