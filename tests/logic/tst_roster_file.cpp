// SPDX-License-Identifier: MIT
#include "gbk.h"
#include "qt_versions.h"
#include "roster.h"
#include "roster_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using vornask::readRoster;
using vornask::RosterReading;

namespace {

QByteArray utf8(const QString& text, bool mark = false) {
    return (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const auto high = char(c.unicode() >> 8);
        const auto low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// n lines of names, each different.
QByteArray manyNames(int n, const QByteArray& lineEnd = "\n") {
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += (u"张"_s + QString::number(i)).toUtf8() + lineEnd;
    return bytes;
}

QString faults(const RosterReading& reading) {
    QStringList lines;
    for (const vornask::RosterFault& fault : reading.faults)
        lines.append(u"%1: %2"_s.arg(fault.line).arg(fault.text));
    return lines.join(u'\n');
}

} // namespace

class TestRosterFile : public QObject {
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void refuses_data();
    void refuses();
    void keepsANameAsItIsWritten_data();
    void keepsANameAsItIsWritten();
    void saysHowToWriteWhatTheExportCannot_data();
    void saysHowToWriteWhatTheExportCannot();
    void quotesALineHarmlessly_data();
    void quotesALineHarmlessly();
    void fromOneToTenThousandNames();
    void saysEachReasonOnceWithItsLines_data();
    void saysEachReasonOnceWithItsLines();
    void tellsOfNamesakes();
    void readsTheColumnOfNames_data();
    void readsTheColumnOfNames();
    void refusesATableOnce_data();
    void refusesATableOnce();
    void readsAFileOrSaysWhyItCannot();
};

void TestRosterFile::accepts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    const QStringList three{u"王晓晨"_s, u"吴迪"_s, u"李思远"_s};
    const QString lines = u"王晓晨\n吴迪\n李思远"_s;

    // The encodings and line ends of the editors teachers use.
    QTest::newRow("UTF-8, LF, no end on the last line") << utf8(lines) << three;
    QTest::newRow("UTF-8 with a mark, CR LF (Notepad)")
        << utf8(u"王晓晨\r\n吴迪\r\n李思远\r\n"_s, true) << three;
    QTest::newRow("CR alone") << utf8(u"王晓晨\r吴迪\r李思远\r"_s) << three;
    QTest::newRow("UTF-16 LE (Notepad's Unicode, Excel)")
        << utf16(u"王晓晨\r\n吴迪\r\n李思远\r\n"_s, false) << three;
    QTest::newRow("UTF-16 BE") << utf16(lines, true) << three;
    QTest::newRow("GBK (Notepad's ANSI on Chinese Windows)")
        << QByteArray::fromHex("cdf5cffeb3bf0d0acee2b5cf0d0ac0eecbbcd4b60d0a") << three;

    // What does not count.
    QTest::newRow("blanks around, empty and blank lines")
        << utf8(u"\n  王晓晨\t\n\t \u3000\n\u3000吴迪 \n\n李思远\u00A0\n\n"_s) << three;

    // Real names.
    QTest::newRow("one character") << utf8(u"赵\n"_s) << QStringList{u"赵"_s};
    QTest::newRow("four characters") << utf8(u"欧阳娜娜\n"_s) << QStringList{u"欧阳娜娜"_s};
    QTest::newRow("letters and digits for namesakes")
        << utf8(u"张伟A\n张伟 B\n张伟2\n"_s) << QStringList{u"张伟A"_s, u"张伟 B"_s, u"张伟2"_s};
    QTest::newRow("the last character GBK has") << utf8(u"一  龥\n"_s) << QStringList{u"一  龥"_s};

    // GBK of which a line is UTF-8 by chance, of letters: 卢路 reads "¬·", 路路 "··".
    QTest::newRow("GBK, a line of it UTF-8 by chance")
        << QByteArray::fromHex("c2acc2b70d0ac2b7c2b70d0acdf5cffeb3bf0d0a")
        << QStringList{u"卢路"_s, u"路路"_s, u"王晓晨"_s};
    // Even of Chinese characters: 浃剁胶 reads "䤶罺".
    QTest::newRow("GBK, a line of it UTF-8 Chinese by chance")
        << QByteArray::fromHex("cdf5cffeb3bf0d0ae4a4b6e7bdba0d0a")
        << QStringList{u"王晓晨"_s, u"浃剁胶"_s};
}

void TestRosterFile::accepts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    const RosterReading reading = readRoster(bytes);
    QVERIFY2(reading.accepted(), qPrintable(faults(reading)));
    QCOMPARE(reading.entries, entries);
}

void TestRosterFile::refuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // -1: any
    QTest::addColumn<QString>("reason");
    const QByteArray before = utf8(u"王晓晨\r\n李思远\r\n"_s);

    QTest::newRow("empty file") << QByteArray() << 0 << u"没有名字"_s;
    QTest::newRow("blank lines only")
        << utf8(u"\r\n \t\r\n\u3000\r\n"_s, true) << 0 << u"没有名字"_s;
    QTest::newRow("two Excel columns")
        << before + utf8(u"孙明轩\t男\r\n"_s) << 3 << u"只保留姓名一列"_s;
    QTest::newRow("a comma") << before + utf8(u"孙明轩,胡欣妍\r\n"_s) << 3 << u"不止一列是文字"_s;
    QTest::newRow("a line break in a cell")
        << utf8(u"学号,姓名\r\n1,\"张三\n（班长）\"\r\n2,李四\r\n"_s) << 2
        << u"“张三□（班长）”所在的单元格里有换行"_s;
    QTest::newRow("a full-width comma") << before + utf8(u"孙明轩，胡欣妍\r\n"_s) << 3 << u"逗号"_s;
    QTest::newRow("a control character")
        << before + utf8(u"孙明\u0007轩\r\n"_s) << 3 << u"控制字符 U+0007"_s;
    // Read whole: Qt 5 would end a text at its first zero byte.
    QTest::newRow("a zero byte") << before + utf8(u"孙明"_s) + QByteArray(1, '\0') +
                                        utf8(u"轩\r\n赵六\r\n"_s)
                                 << 3 << u"控制字符 U+0000"_s;
    QTest::newRow("an invisible one")
        << before + utf8(u"孙明\u200B轩\r\n"_s) << 3 << u"控制字符 U+200B"_s;
    QTest::newRow("a character the export cannot write")
        << before + utf8(u"刘䶮\r\n"_s) << 3 << u"“刘䶮”中的“䶮”无法保存到导出的中奖名单里"_s;
    QTest::newRow("twenty-one characters")
        << before + utf8(u"一二三四五六七八九十一二三四五六七八九十一\r\n"_s) << 3
        << u"太长：名字最多 20 个字"_s;
    QTest::newRow("twenty-one with a dot")
        << before + utf8(u"阿布都热合曼·阿布都艾尼·阿布都热合曼·买\r\n"_s) << 3
        << u"太长：名字最多 20 个字"_s;
    QTest::newRow("neither UTF-8 nor GBK")
        << before + QByteArray("\x81\x20\r\n") << 3 << u"无法识别文件的编码"_s;
    // Bytes that begin no GBK character, which a converter may still take for one of its own.
    const QByteArray gbk = QByteArray::fromHex("cdf5cffeb3bf0d0ac0eecbbcd4b60d0a");
    QTest::newRow("0xFF and 0x80 after two good lines")
        << before + QByteArray("\xFF\xFE\xFD\x80\r\n") << 3 << u"无法识别文件的编码"_s;
    QTest::newRow("0xFF after two GBK lines")
        << gbk + QByteArray("\xFF\xFE\xFD\x80\r\n") << 3 << u"无法识别文件的编码"_s;
    QTest::newRow("0x80 alone in GBK") << gbk + QByteArray("\x80\r\n") << 3 << u"无法识别"_s;
    // Two lists put together, each line of the UTF-8 one an even number of bytes, as if GBK.
    const QByteArray evenUtf8 = utf8(u"王晓\r\n吴迪\r\n"_s);
    const QByteArray gbkLine = QByteArray::fromHex("c1d6d4f3d3ee0d0a"); // 林泽宇
    QTest::newRow("UTF-8, then a GBK line") << evenUtf8 + gbkLine << 3 << u"混有两种编码"_s;
    QTest::newRow("GBK, then UTF-8 lines") << gbkLine + evenUtf8 << 2 << u"混有两种编码"_s;
    QTest::newRow("UTF-8, ASCII, then GBK")
        << evenUtf8 + QByteArray("Tom Li\r\n") + gbk << 4 << u"混有两种编码"_s;
    // Each fault on its own line, whatever the line ends.
    QTest::newRow("lone CRs, then a bad UTF-8 line")
        << utf8(u"王晓晨\r李思远\r吴迪\r"_s, true) + QByteArray("\xC1\xD6\r") << 4 << u"无法识别"_s;
    QTest::newRow("lone CRs in GBK, then a bad byte")
        << QByteArray::fromHex("cdf5cffeb3bf0dc0eecbbcd4b60dff0d") << 3 << u"无法识别"_s;
    QTest::newRow("lone CRs in UTF-16, then a lone surrogate")
        << utf16(u"王晓晨\r李思远\r"_s + QChar(0xD842) + u"\r"_s, false) << 3 << u"无法识别"_s;
    QTest::newRow("UTF-8 with a mark, then a bad byte")
        << utf8(u"王晓晨\n李思远\n"_s, true) + QByteArray("\xC1\xD6\n") << 3 << u"另存为"_s;
    QTest::newRow("UTF-16 cut in half a character")
        << utf16(u"王晓晨\r\n李思远"_s, false).chopped(1) << 2 << u"无法识别"_s;
    QTest::newRow("UTF-16 without its partner surrogate")
        << utf16(u"王晓晨\n"_s + QChar(0xD842) + u"\n"_s, true) << 2 << u"无法识别"_s;
    // Read as GBK, where the zero bytes of its ASCII characters are control characters.
    QTest::newRow("UTF-16 without a mark")
        << utf16(u"王晓晨\n"_s, false).mid(2) << -1 << u"控制字符 U+0000"_s;
    QTest::newRow("10,001 names") << manyNames(10001) << 10001
                                  << u"最多 10000 个名字，文件中有 10001 个"_s;
    QTest::newRow("larger than any class list")
        << QByteArray(vornask::MaxRosterFileBytes + 1, 'a') << 0 << u"文件太大"_s;
}

void TestRosterFile::refuses() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const RosterReading reading = readRoster(bytes);
    QVERIFY(!reading.accepted());
    QVERIFY(reading.entries.isEmpty());
    if (line >= 0)
        QCOMPARE(reading.faults.first().line, line);
    QVERIFY2(reading.faults.first().text.contains(reason), qPrintable(faults(reading)));
}

// A name is stored as the list spells it, so that the export matches the school's sheet: only
// the blanks around it go, and what looks the same but the export could not write is changed.
void TestRosterFile::keepsANameAsItIsWritten_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry");

    // Blanks inside as written, however they space the name.
    for (const QString& name : {u"吴迪"_s, u"吴 迪"_s, u"吴  迪"_s, u"王 晓 晨"_s, u"吴\u3000迪"_s,
                                u"Anna   Li"_s, u"张伟 B"_s})
        QTest::newRow(qPrintable(name)) << name << name;
    QTest::newRow("blanks around") << u"\u00A0 吴迪\u3000\t"_s << u"吴迪"_s;
    // Word's blanks look like a space, and the export could not write them.
    QTest::newRow("a no-break space inside") << u"吴\u00A0迪"_s << u"吴 迪"_s;
    QTest::newRow("an en space inside") << u"Anna\u2002Li"_s << u"Anna Li"_s;

    // The dots phones and Word type for "·".
    for (const char16_t dot :
         {u'\u00B7', u'\u2022', u'\u30FB', u'\uFF65', u'\u2027', u'\u0387', u'\u2219'})
        QTest::addRow("dot U+%04X", unsigned(dot))
            << u"阿依古丽"_s + QChar(dot) + u"买买提"_s << u"阿依古丽·买买提"_s;

    // Twenty characters, "·" among them; blanks do not count.
    QTest::newRow("a long name of Xinjiang")
        << u"阿布都热合曼·阿布都艾尼"_s << u"阿布都热合曼·阿布都艾尼"_s;
    QTest::newRow("twenty characters") << u"一二三四五六七八九十一二三四五六七八九十"_s
                                       << u"一二三四五六七八九十一二三四五六七八九十"_s;
    QTest::newRow("twenty with three dots")
        << u"阿布都热合曼•阿布都艾尼•阿布都热合•买"_s << u"阿布都热合曼·阿布都艾尼·阿布都热合·买"_s;
    QTest::newRow("twenty letters and their blanks")
        << u"A B C D E F G H I J K L M N O P Q R S T"_s
        << u"A B C D E F G H I J K L M N O P Q R S T"_s;
}

void TestRosterFile::keepsANameAsItIsWritten() {
    QFETCH(QString, line);
    QFETCH(QString, entry);
    // Read as a line of a file and as a cell of a sheet.
    const RosterReading fromText = readRoster(utf8(u"王晓晨\n"_s + line + u"\n"_s));
    QVERIFY2(fromText.accepted(), qPrintable(faults(fromText)));
    QCOMPARE(fromText.entries, (QStringList{u"王晓晨"_s, entry}));
    const RosterReading fromCell = vornask::readRosterNames({{2, line}});
    QVERIFY2(fromCell.accepted(), qPrintable(faults(fromCell)));
    QCOMPARE(fromCell.entries, QStringList{entry});
}

void TestRosterFile::saysHowToWriteWhatTheExportCannot_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault");
    const QString cannot = u"无法保存到导出的中奖名单里；"_s;

    // The common form of what looks the same: a Kangxi radical, a compatibility ideograph, a
    // circled number, a letter of a fancy font, a half-width form.
    QTest::newRow("a radical") << u"王⼩明"_s
                               << u"“王⼩明”中的“⼩”"_s + cannot + u"请改成常用的写法“小”"_s;
    QTest::newRow("a compatibility ideograph")
        << u"李\uF900"_s << u"“李\uF900”中的“\uF900”"_s + cannot + u"请改成常用的写法“豈”"_s;
    QTest::newRow("a circled number")
        << u"张伟㉑"_s << u"“张伟㉑”中的“㉑”"_s + cannot + u"请改成常用的写法“21”"_s;
    QTest::newRow("a bold letter")
        << u"张伟𝐀"_s << u"“张伟𝐀”中的“𝐀”"_s + cannot + u"请改成常用的写法“A”"_s;
    QTest::newRow("a half-width katakana")
        << u"ｱｲ"_s << u"“ｱｲ”中的“ｱ”"_s + cannot + u"请改成常用的写法“ア”"_s;
    // A variant, beyond the basic plane.
    QTest::newRow("a variant") << u"何𠮷琴"_s
                               << u"“何𠮷琴”中的“𠮷”"_s + cannot + u"请改成常用的写法“吉”"_s;
    // A rare character has no other form: another one, or pinyin.
    QTest::newRow("a rare character")
        << u"刘䶮"_s << u"“刘䶮”中的“䶮”"_s + cannot + u"请改用常用字或拼音"_s;
    QTest::newRow("a letter") << u"Muñoz"_s
                              << u"“Muñoz”中的“ñ”"_s + cannot + u"请改用常用字或拼音"_s;
    // Emoji go.
    QTest::newRow("an emoji") << u"王晓晨😀"_s
                              << u"“王晓晨😀”中的“😀”是表情或特殊符号，"_s + cannot + u"请删去"_s;
    QTest::newRow("a heart") << u"❤王晓晨"_s
                             << u"“❤王晓晨”中的“❤”是表情或特殊符号，"_s + cannot + u"请删去"_s;
}

void TestRosterFile::saysHowToWriteWhatTheExportCannot() {
    QFETCH(QString, name);
    QFETCH(QString, fault);
    // In a file that GBK holds but for this line, and as a cell of a sheet.
    const RosterReading fromText = readRoster(utf8(u"王晓晨\n"_s + name + u"\n"_s));
    QVERIFY(!fromText.accepted());
    QCOMPARE(fromText.faults.size(), 1);
    QCOMPARE(fromText.faults.first().line, 2);
    QCOMPARE(fromText.faults.first().text, fault);
    const RosterReading fromCell = vornask::readRosterNames({{7, name}});
    QCOMPARE(fromCell.faults.size(), 1);
    QCOMPARE(fromCell.faults.first().text, fault);
    // Words a teacher knows.
    QVERIFY(!fault.contains(u"GBK"_s) && !fault.contains(u"字符集"_s));
}

void TestRosterFile::quotesALineHarmlessly_data() {
    QTest::addColumn<QString>("character");
    // What would break the message's line, or turn its writing direction.
    for (const char16_t c : {u'\u2028', u'\u2029', u'\u0085', u'\v', u'\f', u'\u202E', u'\u200B'})
        QTest::addRow("U+%04X", unsigned(c)) << QString(QChar(c));
}

void TestRosterFile::quotesALineHarmlessly() {
    QFETCH(QString, character);
    const RosterReading reading = readRoster(utf8(u"王晓晨\n孙明"_s + character + u"轩\n"_s));
    QCOMPARE(reading.faults.size(), 1);
    const vornask::RosterFault& fault = reading.faults.first();
    QCOMPARE(fault.line, 2);
    const QString code =
        u"U+%1"_s.arg(unsigned(character.at(0).unicode()), 4, 16, QLatin1Char('0')).toUpper();
    QCOMPARE(fault.text, u"“孙明□轩”中有控制字符 %1，请删去"_s.arg(code));
}

void TestRosterFile::fromOneToTenThousandNames() {
    for (const int n : {1, 43, vornask::MaxRosterSize}) {
        const RosterReading reading = readRoster(manyNames(n, "\r\n"));
        QVERIFY2(reading.accepted(), qPrintable(faults(reading)));
        QCOMPARE(reading.entries.size(), n);
        QCOMPARE(reading.entries.last(), u"张"_s + QString::number(n - 1));
    }
}

void TestRosterFile::saysEachReasonOnceWithItsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("said"); // each reason with its lines
    QTest::addColumn<int>("unlisted");     // lines with a reason not kept
    const QString columns = u"这一行有制表符或逗号"_s;

    // Two names on each line: the same fault on every line, said once.
    QByteArray pairs = utf8(u"王晓晨\n"_s);
    for (int i = 0; i < 52; ++i)
        pairs += utf8(u"孙，明\n"_s);
    QTest::newRow("two names a line") << pairs << QStringList{u"第 2–53 行："_s + columns} << 0;

    // Runs of lines, broken by good names, an empty line or another fault.
    const QByteArray runs =
        utf8(u"孙，明\n王晓晨\n\n孙，明\n刘䶮\n孙，明\n孙，明\n孙，明\n王晓晨\n孙，明\n"_s);
    QTest::newRow("runs") << runs
                          << QStringList{u"第 1、4、6–8、10 行："_s + columns,
                                         u"第 5 行：“刘䶮”中的“䶮”"_s}
                          << 0;
    // More runs than are kept: the first of them, and how many lines in all.
    QTest::newRow("more runs") << runs + utf8(u"王晓晨\n孙，明\n"_s)
                               << QStringList{u"第 1、4、6–8、10 等 7 行："_s + columns,
                                              u"第 5 行："_s}
                               << 0;

    // Reasons that quote the name differ line by line; past the reasons kept, lines are
    // counted, but a reason already said takes in its further lines wherever they are.
    QByteArray quoting;
    for (int i = 1; i <= vornask::ListedFaults + 5; ++i)
        quoting += utf8(u"刘䶮%1\n"_s.arg(i));
    quoting += utf8(u"刘䶮1\n孙，明\n"_s);
    QTest::newRow("different reasons")
        << quoting
        << QStringList{u"第 1、%1 行：“刘䶮1”"_s.arg(vornask::ListedFaults + 6),
                       u"第 %1 行：“刘䶮%1”"_s.arg(vornask::ListedFaults)}
        << 6;

    // A class too large is said first, whatever came before; the lines after the largest
    // class are read for their faults too.
    QByteArray tooMany = quoting + manyNames(vornask::MaxRosterSize) + utf8(u"孙，明\n"_s);
    QTest::newRow("too many names")
        << tooMany
        << QStringList{u"第 10001 行：这是第 10001 个名字：名单最多 10000 个名字，文件中有 %1 个"_s
                           .arg(vornask::ListedFaults + 8 + vornask::MaxRosterSize),
                       u"第 1、%1 行：“刘䶮1”"_s.arg(vornask::ListedFaults + 6)}
        << 7 + 1;
}

void TestRosterFile::saysEachReasonOnceWithItsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, said);
    QFETCH(int, unlisted);
    const RosterReading reading = readRoster(bytes);
    QVERIFY(!reading.accepted());
    QStringList lines;
    int faultyLines = reading.unlistedFaults;
    for (const vornask::RosterFault& fault : reading.faults) {
        lines.append(vornask::faultLinesText(fault, vornask::KeptRuns) + u"："_s + fault.text);
        faultyLines += fault.lines;
    }
    const QString all = lines.join(u'\n');
    for (const QString& text : said)
        QVERIFY2(all.contains(text), qPrintable(text + u"\nnot in\n"_s + all));
    QVERIFY2(lines.first().startsWith(said.first()), qPrintable(all));
    QVERIFY(reading.faults.size() <= vornask::ListedFaults);
    QCOMPARE(reading.unlistedFaults, unlisted);
    // Every faulty line is in a reason or counted, once (here each has one "，" or 䶮).
    const QString text = QString::fromUtf8(bytes);
    const int faulty = int(text.count(u"，"_s) + text.count(u"䶮"_s));
    QCOMPARE(faultyLines, faulty + (reading.faults.first().text.contains(u"10001"_s) ? 1 : 0));
}

void TestRosterFile::tellsOfNamesakes() {
    const QByteArray bytes = utf8(u"王晓晨\n李思远\n王晓晨\n\u3000王晓晨 \n王 晓晨\n"_s);
    // Right for namesakes: the program does not ask, a build warns.
    QCOMPARE(readRoster(bytes).entries.size(), 5);
    QVERIFY(readRoster(bytes).namesakes.isEmpty());
    const RosterReading reading = readRoster(bytes, vornask::Namesakes::Noted);
    QVERIFY(reading.accepted());
    QCOMPARE(reading.entries.size(), 5);
    // Spelt otherwise, it is another name.
    QCOMPARE(reading.namesakes.size(), 2);
    QCOMPARE(reading.namesakes[0].line, 3);
    QVERIFY(reading.namesakes[1].text.contains(u"第 1 行"_s));
}

void TestRosterFile::readsTheColumnOfNames_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names"); // as a list of one name a line would have them
    const QStringList two{u"王晓晨"_s, u"李思远"_s};

    // A header above a list of names.
    QTest::newRow("姓名") << utf8(u"姓名\r\n王晓晨\r\n李思远\r\n"_s, true) << two;
    QTest::newRow("spaced out, below an empty line")
        << utf8(u"\r\n \u3000姓  名 \r\n王晓晨\r\n李思远\r\n"_s) << two;
    QTest::newRow("名字") << utf8(u"名字\n王晓晨\n李思远"_s) << two;
    QTest::newRow("only the first line heads the list")
        << utf8(u"王晓晨\n姓名\n"_s) << QStringList{u"王晓晨"_s, u"姓名"_s};

    // Excel's "Unicode 文本": UTF-16 with a mark, tabs, CR LF; a cell with a line end in quotes.
    QTest::newRow("Unicode text, 学号 and 姓名")
        << utf16(u"学号\t姓名\r\n2023001\t王晓晨\r\n2023002\t李思远\r\n"_s, false) << two;
    QTest::newRow("Unicode text with a title line and more columns")
        << utf16(u"初二(3)班名单\t\t\t\r\n学号\t姓名\t出生日期\t备注\r\n"
                 u"2023001\t王晓晨\t2010/3/5\t\"班长\r\n数学课代表\"\r\n"
                 u"2023002\t李思远\t2010/11/20\t\r\n"_s,
                 false)
        << two;
    // A CSV file as Excel writes it on Chinese Windows.
    QTest::newRow("CSV in GBK, with quotes")
        << *vornask::toGbk(u"学号,姓名,备注\r\n2023001,王晓晨,\"班长,课代表\"\r\n"
                           u"2023002,\"李思远\",\"说\"\"到\"\"\"\r\n"_s)
        << two;
    QTest::newRow("学号, 姓名, 性别 under a header")
        << utf8(u"学号,姓名,性别\n2023001,王晓晨,男\n2023002,李思远,女\n"_s) << two;
    QTest::newRow("the header where the school puts it")
        << utf8(u"序号,学生,学生姓名,名字\n1,初二(3)班,王晓晨,晓晨\n2,初二(3)班,李思远,思远\n"_s)
        << two;

    // Without a header: the one column of text among numbers and dates.
    QTest::newRow("学号 and 姓名") << utf8(u"2023001,王晓晨\n2023002,李思远\n"_s) << two;
    QTest::newRow("dates and scores")
        << utf8(u"王晓晨\t2010-03-05\t98.5\n李思远\t2010年11月20日\t87\n"_s) << two;
    QTest::newRow("names, then names with their 学号")
        << utf8(u"王晓晨\n李思远\n孙明轩\t2023003\n"_s)
        << QStringList{u"王晓晨"_s, u"李思远"_s, u"孙明轩"_s};
    QTest::newRow("a comma after every name") << utf8(u"王晓晨,\n李思远,\n"_s) << two;

    // Each name spelled as the same line of a list of names spells it.
    QTest::newRow("names with blanks inside")
        << utf8(u"学号\t姓名\n1\t 王 晓晨\n2\tAnna  Li\n3\t欧阳\u3000娜娜\n"_s)
        << QStringList{u"王 晓晨"_s, u"Anna  Li"_s, u"欧阳\u3000娜娜"_s};
}

void TestRosterFile::readsTheColumnOfNames() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const RosterReading lines = readRoster(utf8(names.join(u'\n')));
    QCOMPARE(lines.entries.size(), names.size());
    const RosterReading reading = readRoster(bytes);
    QVERIFY2(reading.accepted(), qPrintable(faults(reading)));
    QCOMPARE(reading.entries, lines.entries);
}

void TestRosterFile::refusesATableOnce_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    const QString columns = u"名单中不止一列是文字，看不出哪一列是姓名："_s;

    // Twenty rows the same: one reason, not twenty.
    QString threeColumns;
    for (int i = 1; i <= 20; ++i)
        threeColumns += u"20230%1,学生%1,男\r\n"_s.arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("学号, 姓名, 性别 without a header") << utf8(threeColumns) << 1 << columns;
    QTest::newRow("two columns of text from Excel")
        << utf16(u"王晓晨\t男\r\n李思远\t女\r\n孙明轩\t男\r\n"_s, false) << 1 << columns;
    QTest::newRow("a number among the names")
        << utf8(u"王晓晨\t1\n2023002\t2\n李思远\t3\n"_s) << 2
        << u"这一行的数字与名字在同一列，看不出哪一列是姓名："_s;
    QTest::newRow("a header and no names") << utf8(u"学号,姓名\r\n"_s) << 0 << u"没有名字"_s;
    // A name's own fault, on the line the file shows it on.
    QTest::newRow("a name a table cannot take")
        << utf8(u"学号\t姓名\t备注\n1\t王晓晨\t\"一\n二\"\n2\t刘䶮\t\n"_s) << 4
        << u"“刘䶮”中的“䶮”"_s;
}

void TestRosterFile::refusesATableOnce() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const RosterReading reading = readRoster(bytes);
    QVERIFY(reading.entries.isEmpty());
    QCOMPARE(reading.faults.size(), 1);
    const vornask::RosterFault& fault = reading.faults.first();
    QVERIFY2(fault.text.contains(reason), qPrintable(faults(reading)));
    QCOMPARE(fault.line, line);
    QCOMPARE(fault.lines, 1);
    QCOMPARE(reading.unlistedFaults, 0);
    // A table whose column of names is not told says both ways to tell it.
    if (fault.text.contains(u"看不出哪一列是姓名"_s)) {
        QVERIFY(fault.text.contains(u"在姓名一列的第一行写上“姓名”作为表头"_s));
        QVERIFY(fault.text.contains(u"只保留姓名一列"_s));
    }
}

void TestRosterFile::readsAFileOrSaysWhyItCannot() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(vornask::rosterFileName());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(utf8(u"王晓晨\r\n吴迪\r\n"_s, true));
    file.close();
    QByteArray bytes;
    const RosterReading reading = vornask::readRosterFile(path, &bytes);
    QCOMPARE(reading.entries, (QStringList{u"王晓晨"_s, u"吴迪"_s}));
    QCOMPARE(bytes, utf8(u"王晓晨\r\n吴迪\r\n"_s, true));

    const RosterReading missing = vornask::readRosterFile(folder.filePath(u"无.txt"_s));
    QVERIFY(!missing.accepted());
    QCOMPARE(missing.faults.first().line, 0);
    const RosterReading folderItself = vornask::readRosterFile(folder.path());
    QVERIFY(folderItself.faults.first().text.contains(u"文件夹"_s));

#ifdef Q_OS_WIN
    // Held open by a program that shares it with no one, as Excel holds what it opens.
    const HANDLE held =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                    GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    const RosterReading inUse = vornask::readRosterFile(path);
    CloseHandle(held);
    QCOMPARE(inUse.faults.first().text,
             u"文件正被其他程序使用（例如 Excel），请先在那个程序中关闭这个文件"_s);
#else
    // A device is never read: it may have no end, or wait for what it gives.
    const RosterReading device = vornask::readRosterFile(u"/dev/zero"_s);
    QCOMPARE(device.faults.first().text, u"这是一个设备、管道等特殊文件，不是文本文件"_s);
#endif
}

QTEST_GUILESS_MAIN(TestRosterFile)
#include "tst_roster_file.moc"
