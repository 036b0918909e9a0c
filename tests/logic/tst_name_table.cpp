// SPDX-License-Identifier: MIT
#include "name_table.h"
#include "qt_versions.h"

#include <QTest>

using vornask::TableCell;
using vornask::TableRow;

namespace {

// Each row as "line:cell|cell", a line end in a cell as "⏎"; "none" for no columns at all.
QStringList shown(const std::optional<QList<TableRow>>& rows) {
    // No value and an empty list differ: the first says the text has no columns, the second would
    // be a table without rows and gives no lines.
    if (!rows)
        return {u"none"_s};
    QStringList lines;
    for (const TableRow& row : *rows) {
        QStringList cells;
        // CR LF is replaced before a lone LF, so that it shows as one mark and leaves no stray CR
        // behind.
        for (const TableCell& cell : row.cells)
            cells.append(QString(cell.text).replace(u"\r\n"_s, u"⏎"_s).replace(u'\n', u'⏎'));
        lines.append(QString::number(row.line) + u':' + cells.join(u'|'));
    }
    return lines;
}

// A table written as lines of cells between "|": a line that begins with "#" is a title
// merged across the columns, a cell that begins with "=" the result of a formula.
QList<TableRow> table(const QString& text) {
    // The tab added at the end makes sure the text counts as columns even when it has no "|", so
    // the result can be dereferenced. It also keeps commas within cells, and gives the last row
    // one more, empty cell.
    QList<TableRow> rows = *vornask::textColumns(QString(text).replace(u'|', u'\t') + u'\t');
    for (TableRow& row : rows) {
        for (TableCell& cell : row.cells) {
            // The sign is taken off and the whole row is marked, as a title belongs to the row and
            // not to one cell.
            if (cell.text.startsWith(u'#')) {
                row.title = true;
                cell.text.remove(0, 1);
            }
            // The text keeps its equals sign; only the kind changes.
            if (cell.text.startsWith(u'='))
                cell.kind = TableCell::Kind::Formula;
        }
    }
    return rows;
}

} // namespace

class TestNameTable : public QObject {
    Q_OBJECT
private slots:
    void headers_data();
    void headers();
    void columnsOfText_data();
    void columnsOfText();
    void kindsOfCells_data();
    void kindsOfCells();
    void columnOfNames_data();
    void columnOfNames();
};

void TestNameTable::headers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("header");
    // Blanks are ignored at the ends and between the characters, whether plain, tab, U+3000 or
    // U+00A0.
    for (const QString& text : {u"姓名"_s, u"名字"_s, u"学生姓名"_s, u"学生"_s, u" 姓名 "_s,
                                u"姓  名"_s, u"\u3000学 生\t姓 名\u00A0"_s})
        QTest::newRow(qPrintable(text)) << text << true;
    // What is left must be a header exactly: a colon after it, a longer word or the same word
    // twice makes it something else.
    for (const QString& text : {u"姓名："_s, u"学生名单"_s, u"姓"_s, u"姓名姓名"_s, QString()})
        QTest::newRow(qPrintable(u"not "_s + text)) << text << false;
}

void TestNameTable::headers() {
    QFETCH(QString, text);
    QFETCH(bool, header);
    QCOMPARE(vornask::isNameHeader(text), header);
}

void TestNameTable::columnsOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");

    // Only a tab or a plain comma makes columns. The full-width comma does not, so such a text is
    // left to be read as names.
    QTest::newRow("no tab or comma: names, or two on a line between full-width commas")
        << u"王晓晨\r\n李思远，胡欣妍\r\n"_s << QStringList{u"none"_s};
    // A doubled quote within quotes stands for one. The comma at the end of the first line and the
    // one that begins the second each give an empty cell.
    QTest::newRow("Excel's CSV quoting")
        << u"a,\"b,c\",\"说\"\"到\"\"\",\r\n,d\r\n"_s
        << QStringList{u"1:a|b,c|说\"到\"|"_s, u"2:|d"_s};
    QTest::newRow("a line end in quotes: the lines after it counted")
        << u"\"x\r\ny\",z\r\nw,\"v\nu\"\nt,s"_s
        << QStringList{u"1:x⏎y|z"_s, u"3:w|v⏎u"_s, u"5:t|s"_s};
    QTest::newRow("any tab: commas are in cells")
        << u"a,b\tc\nd,e"_s << QStringList{u"1:a,b|c"_s, u"2:d,e"_s};
    QTest::newRow("rows with nothing in them left out")
        << u"a,b\n\n \u3000, \u00A0\nc\r\rd,e\r\n"_s
        << QStringList{u"1:a|b"_s, u"4:c"_s, u"6:d|e"_s};
    // A quote has a meaning only where a cell begins. Text after the closing quote is joined on,
    // so "孙"明轩 gives 孙明轩.
    QTest::newRow("quotes inside a cell, or after a quoted part, as written")
        << u"王\"晓\"晨,\"孙\"明轩,1"_s << QStringList{u"1:王\"晓\"晨|孙明轩|1"_s};
    QTest::newRow("a quote never closed runs to the end")
        << u"a,\"b,c\nd"_s << QStringList{u"1:a|b,c⏎d"_s};
}

void TestNameTable::columnsOfText() {
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QCOMPARE(shown(vornask::textColumns(text)), rows);
}

void TestNameTable::kindsOfCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    const int empty = int(TableCell::Kind::Empty);
    const int number = int(TableCell::Kind::Number);
    const int text = int(TableCell::Kind::Text);
    QTest::newRow("a blank") << u" "_s << empty;
    QTest::newRow("wide blanks") << u"\u3000\u00A0"_s << empty;
    // Dates and percentages count as numbers too, so that a column of them is not taken for names.
    for (const QString& cell :
         {u"2023001"_s, u"01"_s, u" 3.5 "_s, u"-3"_s, u"+2"_s, u".5"_s, u"98%"_s, u"2024/9/1"_s,
          u"2024-09-01"_s, u"2024.9.1"_s, u"9/1/2024"_s, u"2024年9月1日"_s, u"2024年9月"_s,
          u"9月1日"_s})
        QTest::newRow(qPrintable(cell)) << cell << number;
    // Near misses stay text: separators that differ within a date, a day without its month, a year
    // of five digits, a full-width digit.
    for (const QString& cell :
         {u"王晓晨"_s, u"张伟2"_s, u"2023001班"_s, u"."_s, u"-"_s, u"1.2.3.4"_s, u"2024/9-1"_s,
          u"2024年9日"_s, u"12345/1/1"_s, u"８"_s, u"3.5.x"_s})
        QTest::newRow(qPrintable(cell)) << cell << text;
}

void TestNameTable::kindsOfCells() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    // The second cell makes the text a table, and keeps a row whose first cell is blank from being
    // left out as empty.
    const std::optional<QList<TableRow>> rows = vornask::textColumns(text + u"\tx"_s);
    QVERIFY(rows && rows->size() == 1);
    QCOMPARE(int(rows->first().cells.first().kind), kind);
    // The blanks around " 3.5 " are ignored for its kind but stay in its text.
    QCOMPARE(rows->first().cells.first().text, text);
}

void TestNameTable::columnOfNames_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("names"); // "line:name", or "refused at line"

    // 姓名 wins over 学生 and 名字 although it is the last column: the word decides, not the place.
    QTest::newRow("姓名 before the other headers")
        << u"学生|名字|姓名\n初二|晓晨|王晓晨"_s << QStringList{u"2:王晓晨"_s};
    QTest::newRow("学生姓名 before 名字")
        << u"名字|学生姓名\n晓晨|王晓晨"_s << QStringList{u"2:王晓晨"_s};
    QTest::newRow("a header below titles of several cells; formulas ignored")
        << u"#初二(3)班名单\n班主任：李老师|2024/9/1\n学号|姓名|总分\n2023001|王晓晨|=598\n\n"
           u"2023002||=0\n2023003|李思远|=587"_s
        << QStringList{u"4:王晓晨"_s, u"7:李思远"_s};
    QTest::newRow("without a header: a merged title, 学号, formulas")
        << u"#初二(3)班名单\n2023001|王晓晨|=98\n2023002|李思远|=A2"_s
        << QStringList{u"2:王晓晨"_s, u"3:李思远"_s};
    // The titles stand in the first column, which the numbers below them show to be 学号, so they
    // neither count as names nor spoil that column.
    QTest::newRow("without a header: a title above the column of 学号")
        << u"初二(3)班\n日期：2024年9月1日\n2023001|王晓晨\n2023002|李思远"_s
        << QStringList{u"3:王晓晨"_s, u"4:李思远"_s};
    QTest::newRow("without a header: a title merged above the names")
        << u"#初二(3)班名单\n王晓晨|2023001"_s << QStringList{u"2:王晓晨"_s};
    // Six rows of one cell are too many to be titles, so they are names like the seventh; the 7
    // beside it is no rival, being a number.
    QTest::newRow("more names than titles may be, then a 学号")
        << u"一\n二\n三\n四\n五\n六\n七|7"_s
        << QStringList{u"1:一"_s, u"2:二"_s, u"3:三"_s, u"4:四"_s, u"5:五"_s, u"6:六"_s,
                       u"7:七"_s};
    // The same six rows, but now the seventh has text in both columns and nothing tells which
    // holds the names, so it is refused there.
    QTest::newRow("six rows before two columns of text are not titles")
        << u"一\n二\n三\n四\n五\n六\n七|男"_s << QStringList{u"refused at 7"_s};
    QTest::newRow("one column: its first row below a title may head it")
        << u"#班级名单\n姓名\n王晓晨\n姓名"_s << QStringList{u"3:王晓晨"_s, u"4:姓名"_s};
    // Beside 学号 a column of formulas is passed over, but one formula within the names refuses the
    // table at its line.
    QTest::newRow("a formula among the names, without a header")
        << u"王晓晨|1\n=B1|2"_s << QStringList{u"refused at 2"_s};
    QTest::newRow("text in a column of 学号")
        << u"2023001|王晓晨\n暂无|李思远"_s << QStringList{u"refused at 2"_s};
    // An empty list here means accepted with no names, since a refusal would have put its line in
    // the list.
    QTest::newRow("numbers alone") << u"1|2\n3|4"_s << QStringList();
}

void TestNameTable::columnOfNames() {
    QFETCH(QString, table);
    QFETCH(QStringList, names);
    // The fetched variable hides the helper of the same name, hence the :: before the call.
    const vornask::TableNames found = vornask::namesOfTable(::table(table));
    QStringList said;
    if (!found.accepted())
        said.append(u"refused at %1"_s.arg(found.faultLine));
    // Names are added after a refusal too, so a refused row passes only if no names came with it.
    for (const vornask::ListedName& name : found.names)
        said.append(QString::number(name.line) + u':' + name.text);
    QCOMPARE(said, names);
}

QTEST_GUILESS_MAIN(TestNameTable)
#include "tst_name_table.moc"
