// SPDX-License-Identifier: MIT
#include "class_catalog.h"
#include "fakes.h"
#include "files.h"
#include "qt_versions.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace vornask;
using namespace vornask::test;

namespace {

using MaybeName = std::optional<QString>;

// Files made in a folder of their own, each holding a name.
struct Folder {
    // Gives a path inside the temporary folder whether or not a file is there, so a test can use
    // it both to make files and to state the path it expects back.
    QString path(const QString& fileName) const { return QDir(dir.path()).filePath(fileName); }
    // The content is the same for each file, since these tests compare names and paths, not what a
    // list holds. The result is handed back so that the caller can wrap it in QVERIFY and stop
    // when the file could not be made.
    bool add(const QString& fileName) const { return writeFile(path(fileName), "张伟\r\n"); }
    bool addFolder(const QString& name) const { return QDir(dir.path()).mkdir(name); }

    // Keeps the order listClasses gives, which is what the ordering test compares.
    QStringList classNames() const {
        QStringList names;
        for (const ClassFile& one : listClasses(dir.path()))
            names.append(one.name);
        return names;
    }

    // QTemporaryDir deletes the folder with its contents when the Folder goes out of scope. Each
    // Folder therefore starts empty, and paths taken from it are of use only while it lives.
    QTemporaryDir dir;
};

// Makes classes without touching the disk, for newClassNameProblem, which is given the classes
// there are as a list. The path is a bare file name and no class has other files.
QList<ClassFile> classesNamed(const QStringList& names) {
    QList<ClassFile> classes;
    for (const QString& name : names)
        classes.append({name, classListFileName(name), {}});
    return classes;
}

} // namespace

// QTest keeps a table's cells by meta-type, so the optional has to be declared before addColumn
// and QFETCH use it. The macro specializes a Qt template, so it must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MaybeName)

class TestClassCatalog : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs slots by name: it calls the one ending in _data first to fill a table, then runs
    // its partner once for each row. Renaming one of a pair without the other parts the test from
    // its rows.
    void classOfAFileName_data();
    void classOfAFileName();
    void filesOfAClass_data();
    void filesOfAClass();
    void classFolder_data();
    void classFolder();
    void defaultClassFirstThenInNaturalOrder();
    void naturalOrder_data();
    void naturalOrder();
    void filesWindowsTakesForOneAreOneClass();
    void whichFileIsTheClass_data();
    void whichFileIsTheClass();
    void noClassesWithoutAFolder();
    void sameKey_data();
    void sameKey();
    void newClassName_data();
    void newClassName();
    void everySignWindowsRefusesIsNamed();
};

void TestClassCatalog::classOfAFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<MaybeName>("name");
    // No value at all, which differs from an optional holding an empty name: a file that is no
    // class must not come back as a class called "".
    const MaybeName none;
    QTest::newRow("the default list") << u"Vornask名单.txt"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("its ending in capitals") << u"Vornask名单.TXT"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("the stem in other case") << u"VORNASK名单.txt"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("a class") << u"Vornask名单-初二(3)班.txt"_s << MaybeName(u"初二(3)班"_s);
    QTest::newRow("a class, ending Txt")
        << u"Vornask名单-初二(3)班.Txt"_s << MaybeName(u"初二(3)班"_s);
    // Only the first hyphen is the mark. What follows it, "-甲", is the name, hyphen included.
    QTest::newRow("a class starting with the mark")
        << u"Vornask名单--甲.txt"_s << MaybeName(u"-甲"_s);
    // The last ending, ".txt", is taken off. What is left ends in ".b", which is no list ending,
    // so it stays in the name.
    QTest::newRow("a class with a dot") << u"Vornask名单-a.b.txt"_s << MaybeName(u"a.b"_s);
    // Neither a class with an empty name nor the default class, whose file has no mark.
    QTest::newRow("no name after the mark") << u"Vornask名单-.txt"_s << none;
    QTest::newRow("no mark") << u"Vornask名单初二.txt"_s << none;
    QTest::newRow("another ending") << u"Vornask名单.txt.bak"_s << none;
    QTest::newRow("no ending") << u"Vornask名单"_s << none;
    QTest::newRow("the record") << u"Vornask记录.txt"_s << none;
    QTest::newRow("a class's record") << u"Vornask记录-初二(3)班.txt"_s << none;
    // The name contains 名单 but does not begin with "Vornask名单", so a search for the word anywhere
    // in the name would list the export as a class.
    QTest::newRow("the export") << u"Vornask中奖名单.txt"_s << none;
    QTest::newRow("a class's export") << u"Vornask中奖名单-初二(3)班.txt"_s << none;
    QTest::newRow("the settings") << u"Vornask设置.txt"_s << none;
    // The default class has its own file, Vornask名单.txt. Reading this one as that class too would
    // give two files of different stems the same name.
    QTest::newRow("named as the default class") << u"Vornask名单-默认名单.txt"_s << none;
    QTest::newRow("named as the built-in class") << u"Vornask名单-示例名单.txt"_s << none;
    QTest::newRow("empty") << QString() << none;
    // Every kind of class list the program reads, in any case.
    QTest::newRow("a sheet") << u"Vornask名单.xlsx"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("a class's sheet, in capitals")
        << u"Vornask名单-初二(3)班.XLSX"_s << MaybeName(u"初二(3)班"_s);
    QTest::newRow("comma-separated") << u"Vornask名单-初二(3)班.csv"_s << MaybeName(u"初二(3)班"_s);
    QTest::newRow("the old sheet") << u"Vornask名单-初二(3)班.xls"_s << MaybeName(u"初二(3)班"_s);
    // Begins like ".xls", so an ending must match as a whole and not by its first letters.
    QTest::newRow("a sheet of another kind") << u"Vornask名单.xlsm"_s << none;
    QTest::newRow("an ending alone") << u"Vornask名单.xlsx.bak"_s << none;
    // Named with the ending Explorer hides, so it comes twice.
    QTest::newRow("text, doubled") << u"Vornask名单.txt.txt"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("a sheet, doubled") << u"Vornask名单.xlsx.xlsx"_s << MaybeName(u"默认名单"_s);
    // The two endings need not be the same: ".xlsx" comes off, then ".txt", and "Vornask名单" is
    // left.
    QTest::newRow("a sheet named as text") << u"Vornask名单.txt.xlsx"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("text named as a sheet") << u"Vornask名单.XLSX.txt"_s << MaybeName(u"默认名单"_s);
    QTest::newRow("a class, doubled")
        << u"Vornask名单-初二(3)班.txt.txt"_s << MaybeName(u"初二(3)班"_s);
    QTest::newRow("doubled, no name after the mark") << u"Vornask名单-.txt.txt"_s << none;
    // Taking off the last ".txt" leaves "Vornask名单.txt.bak". Its ending is not one of a list, so
    // nothing more comes off and the rest is not the plain stem.
    QTest::newRow("another ending between") << u"Vornask名单.txt.bak.txt"_s << none;
    QTest::newRow("the export, doubled") << u"Vornask中奖名单.txt.txt"_s << none;
}

void TestClassCatalog::classOfAFileName() {
    QFETCH(QString, fileName);
    QFETCH(MaybeName, name);
    QCOMPARE(classNameOfFile(fileName), name);
}

void TestClassCatalog::filesOfAClass_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QString>("record");
    QTest::newRow("default") << u"默认名单"_s << u"Vornask名单.txt"_s << u"Vornask中奖名单.txt"_s
                             << u"Vornask记录.txt"_s;
    // Two names lead to the same three files, so the way back from the file to a name can give
    // only one of them.
    QTest::newRow("built-in") << u"示例名单"_s << u"Vornask名单.txt"_s << u"Vornask中奖名单.txt"_s
                              << u"Vornask记录.txt"_s;
    QTest::newRow("a class") << u"初二(3)班"_s << u"Vornask名单-初二(3)班.txt"_s
                             << u"Vornask中奖名单-初二(3)班.txt"_s
                             << u"Vornask记录-初二(3)班.txt"_s;
}

// Checks both directions: from a name to its three files, and from each of those files back to a
// class or to none.
void TestClassCatalog::filesOfAClass() {
    QFETCH(QString, name);
    QFETCH(QString, list);
    QFETCH(QString, exported);
    QFETCH(QString, record);
    QCOMPARE(classListFileName(name), list);
    QCOMPARE(classExportFileName(name), exported);
    QCOMPARE(classRecordFileName(name), record);
    // The built-in class, once its list is written, is the default class.
    QCOMPARE(classNameOfFile(list),
             MaybeName(name == builtInClassName() ? defaultClassName() : name));
    // Exports and records have the class's name in theirs. If they read back as classes, a class
    // would be listed again through its own output.
    QCOMPARE(classNameOfFile(exported), MaybeName());
    QCOMPARE(classNameOfFile(record), MaybeName());
}

void TestClassCatalog::classFolder_data() {
    // What each folder holds, as names of files; "/" ends a folder's name. "-": no such folder.
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("documents");
    // Names the folder expected, not its path, since the temporary root is known only once the
    // test runs.
    QTest::addColumn<QString>("found"); // "program", "documents" or empty
    const QString list = u"Vornask名单.txt"_s;
    const QString other = u"Vornask名单-初二(3)班.txt"_s;
    const QStringList none;
    QTest::newRow("the default list beside the program")
        << QStringList{list} << none << u"program"_s;
    // Any class list beside the program is enough to choose that folder, even when the default
    // list lies in documents.
    QTest::newRow("only another class beside the program")
        << QStringList{other} << QStringList{list} << u"program"_s;
    QTest::newRow("only in documents") << none << QStringList{other} << u"documents"_s;
    QTest::newRow("in both") << QStringList{list} << QStringList{list} << u"program"_s;
    QTest::newRow("in neither") << none << none << QString();
    // The export, the record and the settings are no class lists, so they do not hold the search
    // at the program's folder.
    QTest::newRow("only the program's other files beside it")
        << QStringList{u"Vornask中奖名单.txt"_s, u"Vornask记录.txt"_s, u"Vornask设置.txt"_s}
        << QStringList{list} << u"documents"_s;
    // Read, it is refused for what it is, as a list that cannot be read.
    QTest::newRow("a folder named like a class list")
        << QStringList{list + u'/', other + u'/'} << QStringList{other} << u"program"_s;
    QTest::newRow("no documents folder") << none << QStringList{u"-"_s} << QString();
    QTest::newRow("no program folder")
        << QStringList{u"-"_s} << QStringList{list} << u"documents"_s;
}

void TestClassCatalog::classFolder() {
    QFETCH(QStringList, program);
    QFETCH(QStringList, documents);
    QFETCH(QString, found);
    QTemporaryDir root;
    FakeFolders folders;
    // Makes one of the two folders and gives its path. An empty list still makes the folder, so
    // "there but empty" and "not there" stay separate cases.
    const auto make = [&](const QString& name, const QStringList& files) {
        // A folder that does not exist is passed on as an empty path, and nothing is made on the
        // disk.
        if (files == QStringList{u"-"_s})
            return QString();
        const QString folder = QDir(root.path()).filePath(name);
        QDir().mkpath(folder);
        for (const QString& file : files) {
            // The slash only marks the entry as a folder and is cut off before the folder is made:
            // "Vornask名单.txt/" becomes a folder named "Vornask名单.txt".
            if (file.endsWith(u'/'))
                QDir(folder).mkdir(file.chopped(1));
            else
                writeFile(QDir(folder).filePath(file), "张伟\r\n");
        }
        return folder;
    };
    folders.program = make(u"program"_s, program);
    folders.documents = make(u"documents"_s, documents);
    // An empty expectation must stay empty. Joined to the root, it would become a path and the
    // rows where nothing is found would fail.
    const QString expected = found.isEmpty() ? QString() : QDir(root.path()).filePath(found);
    QCOMPARE(findClassFolder(folders), expected);
}

// Twelve entries are made out of order and eight classes are expected: the record, the export, the
// settings and the list with no name after its mark drop out. "B班" comes before "a班" because
// capitals have the lower code points.
void TestClassCatalog::defaultClassFirstThenInNaturalOrder() {
    Folder f;
    for (const QString& name :
         {u"Vornask名单-初二(10)班.txt"_s, u"Vornask名单-初二(9)班.txt"_s,
          u"Vornask名单-初一(2)班.txt"_s, u"Vornask名单-B班.txt"_s, u"Vornask名单.txt"_s,
          u"Vornask名单-a班.txt"_s, u"Vornask名单-初二(3)班.TXT"_s, u"Vornask记录-初二(3)班.txt"_s,
          u"Vornask中奖名单-初二(3)班.txt"_s, u"Vornask设置.txt"_s, u"Vornask名单-.txt"_s})
        QVERIFY(f.add(name));
    // A folder of that name is listed too, to be refused for what it is when chosen.
    QVERIFY(f.addFolder(u"Vornask名单-文件夹.txt"_s));
    const QList<ClassFile> classes = listClasses(f.dir.path());
    QStringList names;
    for (const ClassFile& one : classes)
        names.append(one.name);
    QCOMPARE(names, (QStringList{u"默认名单"_s, u"B班"_s, u"a班"_s, u"初一(2)班"_s, u"初二(3)班"_s,
                                 u"初二(9)班"_s, u"初二(10)班"_s, u"文件夹"_s}));
    QCOMPARE(classes[0].path, f.path(u"Vornask名单.txt"_s));
    // The path keeps the ending as it is on the disk. One rebuilt from the class's name would end
    // in ".txt" and miss the file where case counts.
    QCOMPARE(classes[4].path, f.path(u"Vornask名单-初二(3)班.TXT"_s));
}

// Each row gives two names in the order expected; the test makes the files in both orders.
void TestClassCatalog::naturalOrder_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Compared character by character, "1" comes before "9" and class 10 would be first. Read as
    // numbers, 9 is less than 10.
    QTest::newRow("one digit before two") << u"初二(9)班"_s << u"初二(10)班"_s;
    QTest::newRow("a number first") << u"2班"_s << u"10班"_s;
    // The numbers decide before the letters after them: 2 is less than 10, so that "b" follows in
    // one and "a" in the other no longer matters.
    QTest::newRow("what follows a number") << u"a2b"_s << u"a10a"_s;
    // Thirty digits overflow even a 64-bit integer, so a run of digits cannot be ordered by
    // converting it to one.
    QTest::newRow("a number beyond any integer")
        << u"班2"_s << u"班123456789012345678901234567890"_s;
    // 07 and 7 have the same value, so the comparison goes on to "a" and "b".
    QTest::newRow("equal numbers, then what follows") << u"班07a"_s << u"班7b"_s;
    // Nothing differs but the zero, yet these are two classes. A tie here would leave their order
    // to chance, so the name with the leading zero goes first.
    QTest::newRow("equal numbers, leading zeros") << u"班07"_s << u"班7"_s;
    QTest::newRow("a shorter name first") << u"初二"_s << u"初二(3)班"_s;
    QTest::newRow("capitals by code point") << u"Z班"_s << u"a班"_s;
    // By code point, not by UTF-16 unit, which would put the pair of surrogates first.
    QTest::newRow("beyond the basic plane") << u"班！"_s << u"班\U00020000"_s;
}

void TestClassCatalog::naturalOrder() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Both orders of making the files are tried, each in a fresh folder, so a list that merely
    // followed the order of making would fail one of the runs.
    for (const bool reversed : {false, true}) {
        Folder f;
        QVERIFY(f.add(classListFileName(reversed ? second : first)));
        QVERIFY(f.add(classListFileName(reversed ? first : second)));
        // Also shows that the two names stay two classes: "班07" and "班7" are not merged.
        QCOMPARE(f.classNames(), (QStringList{first, second}));
    }
}

void TestClassCatalog::filesWindowsTakesForOneAreOneClass() {
    Folder f;
    // On Windows the second of each pair is the first file again.
    for (const QString& name : {u"Vornask名单.txt"_s, u"Vornask名单.TXT"_s,
                                u"Vornask名单-ABC.txt"_s, u"Vornask名单-abc.txt"_s,
                                u"Vornask名单-初二(3)班.txt"_s, u"Vornask名单-初二（3）班.txt"_s})
        QVERIFY(f.add(name));
    const QList<ClassFile> classes = listClasses(f.dir.path());
    // Three pairs make three classes, both where the file system keeps each pair apart and where
    // the second write lands on the first file.
    QCOMPARE(classes.size(), 3);
    QCOMPARE(classes[0].path, f.path(u"Vornask名单.txt"_s));
    // Both files are text with a single ending, so the spelling decides: "ABC" comes before "abc"
    // by code point and gives the class its name.
    QCOMPARE(classes[1].name, u"ABC"_s);
    // The same choice between brackets: the half-width "(" has a lower code point than the
    // full-width one.
    QCOMPARE(classes[2].name, u"初二(3)班"_s);
}

// The files are mostly given in another order than the one expected, so the result has to come
// from the rule and not from the order of making.
void TestClassCatalog::whichFileIsTheClass_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("used"); // the class's file, then its others in their order
    const QString plain = u"Vornask名单"_s;
    // Joins one stem to several endings and keeps their order, so it serves both for the files to
    // make and for the order expected.
    const auto named = [](const QString& stem, const QStringList& endings) {
        QStringList files;
        for (const QString& ending : endings)
            files.append(stem + ending);
        return files;
    };
    QTest::newRow("text before a sheet") << named(plain, {u".xlsx"_s, u".txt"_s}) << u"默认名单"_s
                                         << named(plain, {u".txt"_s, u".xlsx"_s});
    // Sets the whole order at once: .txt, .xlsx, .csv, .xls.
    QTest::newRow("every kind, in the order of the endings")
        << named(plain, {u".xls"_s, u".csv"_s, u".xlsx"_s, u".txt"_s}) << u"默认名单"_s
        << named(plain, {u".txt"_s, u".xlsx"_s, u".csv"_s, u".xls"_s});
    QTest::newRow("a sheet before comma-separated text")
        << named(plain, {u".csv"_s, u".xlsx"_s}) << u"默认名单"_s
        << named(plain, {u".xlsx"_s, u".csv"_s});
    QTest::newRow("the old sheet alone is a class")
        << named(plain, {u".xls"_s}) << u"默认名单"_s << named(plain, {u".xls"_s});
    QTest::newRow("doubled alone")
        << named(plain, {u".txt.txt"_s}) << u"默认名单"_s << named(plain, {u".txt.txt"_s});
    QTest::newRow("the plain before the doubled")
        << named(plain, {u".txt.txt"_s, u".txt"_s}) << u"默认名单"_s
        << named(plain, {u".txt"_s, u".txt.txt"_s});
    // The plain ending goes first. The two doubled ones follow, ".txt.xlsx" before ".xlsx.xlsx".
    QTest::newRow("a sheet, plain before doubled")
        << named(plain, {u".txt.xlsx"_s, u".xlsx.xlsx"_s, u".xlsx"_s}) << u"默认名单"_s
        << named(plain, {u".xlsx"_s, u".txt.xlsx"_s, u".xlsx.xlsx"_s});
    // Its last ending is what it is: text, before any sheet.
    QTest::newRow("text named as a sheet, before a sheet")
        << named(plain, {u".xlsx"_s, u".xlsx.txt"_s}) << u"默认名单"_s
        << named(plain, {u".xlsx.txt"_s, u".xlsx"_s});
    QTest::newRow("a class's doubled text before its sheet")
        << named(u"Vornask名单-初二(3)班"_s, {u".xlsx"_s, u".txt.txt"_s}) << u"初二(3)班"_s
        << named(u"Vornask名单-初二(3)班"_s, {u".txt.txt"_s, u".xlsx"_s});
    // The kind of file counts before the spelling. The half-width name would come first by code
    // point, but it belongs to a sheet, so the text file is used and its full-width spelling names
    // the class.
    QTest::newRow("a name Windows takes for the same")
        << QStringList{u"Vornask名单-初二（3）班.txt"_s, u"Vornask名单-初二(3)班.xlsx"_s}
        << u"初二（3）班"_s
        << QStringList{u"Vornask名单-初二（3）班.txt"_s, u"Vornask名单-初二(3)班.xlsx"_s};
}

void TestClassCatalog::whichFileIsTheClass() {
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QStringList, used);
    Folder f;
    for (const QString& file : files)
        QVERIFY(f.add(file));
    QVERIFY(f.add(u"Vornask名单-初一(1)班.txt"_s)); // another class, alone
    const QList<ClassFile> classes = listClasses(f.dir.path());
    // However many files the row made, they are one class, and the lone 初一(1)班 is the other.
    QCOMPARE(classes.size(), 2);
    // The default class is listed first. Any other name in the table is a 初二 class, which comes
    // after 初一(1)班, so it is at index 1.
    const ClassFile& found = classes[name == defaultClassName() ? 0 : 1];
    QCOMPARE(found.name, name);
    // The file in use and the others are joined into one list, so a single comparison checks both
    // the choice and the order of the rest.
    QStringList paths{found.path};
    paths += found.others;
    QStringList expected;
    for (const QString& file : used)
        expected.append(f.path(file));
    QCOMPARE(paths, expected);
    // The class with a single file must have no others, so files left over are not put down to the
    // wrong class.
    QCOMPARE(classes[name == defaultClassName() ? 1 : 0].others, QStringList());
}

void TestClassCatalog::noClassesWithoutAFolder() {
    QTemporaryDir root;
    // QDir takes an empty path for the current directory. Without a check of its own, listing no
    // folder would list whatever lies where the program was started.
    QCOMPARE(listClasses(QString()).size(), 0);
    QCOMPARE(listClasses(QDir(root.path()).filePath(u"missing"_s)).size(), 0);
    // The folder exists here but is empty, which gives the same result as no folder.
    QCOMPARE(listClasses(root.path()).size(), 0);
}

void TestClassCatalog::sameKey_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << u"ABC班"_s << u"abc班"_s << true;
    QTest::newRow("full-width brackets") << u"初二（3）班"_s << u"初二(3)班"_s << true;
    // Case and width are folded together: "ＡＢｃ１２" and "abC12" differ in both and still share a
    // key.
    QTest::newRow("full-width letters and digits") << u"ＡＢｃ１２"_s << u"abC12"_s << true;
    QTest::newRow("another number") << u"初二(3)班"_s << u"初二(5)班"_s << false;
    QTest::newRow("another character") << u"一班"_s << u"二班"_s << false;
}

void TestClassCatalog::sameKey() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Only whether the keys agree is checked, not their text, so the form of a key may change
    // without touching this test.
    QCOMPARE(classNameKey(a) == classNameKey(b), same);
}

// The existing column holds names of classes, which the test turns into a list of classes. A row
// with an empty problem expects the name to be accepted.
void TestClassCatalog::newClassName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("problem"); // a part of the reason; empty: none
    const QStringList none;
    const QStringList class3{u"初二(3)班"_s};
    QTest::newRow("a class") << u"初二(3)班"_s << none << QString();
    QTest::newRow("blanks around") << u"  初二(3)班 "_s << none << QString();
    QTest::newRow("another class beside") << u"初二(5)班"_s << class3 << QString();
    // Windows reserves "CON" as the whole name before the ending. The file here is
    // "Vornask名单-CON.txt", so the name can be used.
    QTest::newRow("a device name of Windows") << u"CON"_s << none << QString();
    // The limit itself is allowed; the row with 31 characters is the first one refused.
    QTest::newRow("30 characters") << QString(30, u'班') << none << QString();
    // Characters as a teacher counts them, not as the system stores them.
    QTest::newRow("30 characters beyond the basic plane")
        << QString(30, u'班').replace(u'班', u"\U00020000"_s) << none << QString();
    QTest::newRow("empty") << QString() << none << u"请写上班级的名称"_s;
    QTest::newRow("blanks only") << u" \u3000 "_s << none << u"请写上班级的名称"_s;
    QTest::newRow("a slash") << u"a/b"_s << none << u"不能有“/”"_s;
    QTest::newRow("a colon") << u"a:b"_s << none << u"不能有“:”"_s;
    // The tab stands inside the name, where trimming does not reach it.
    QTest::newRow("a tab") << u"a\tb"_s << none << u"看不见的字符"_s;
    QTest::newRow("a line end") << u"a\nb"_s << none << u"看不见的字符"_s;
    QTest::newRow("31 characters") << QString(31, u'班') << none << u"最多 30 个字"_s;
    QTest::newRow("a dot at the end") << u"班."_s << none << u"最后不能是“.”"_s;
    // Its list would be taken for the class without that ending.
    QTest::newRow("a list's ending at the end")
        << u"初二(3)班.txt"_s << none << u"最后不能是“.txt”"_s;
    // The reason quotes the ending as it was typed, in capitals, not in the form the program
    // writes.
    QTest::newRow("a sheet's ending at the end, in capitals")
        << u"初二(3)班.XLSX"_s << none << u"最后不能是“.XLSX”"_s;
    // The list would be "Vornask名单-初二.bak.txt". Only ".txt" comes off when it is read, so the name
    // comes back unchanged.
    QTest::newRow("an ending the program does not read") << u"初二.bak"_s << none << QString();
    QTest::newRow("the default class")
        << u"默认名单"_s << none << u"“默认名单”是程序自己用的名称"_s;
    QTest::newRow("the built-in class")
        << u"示例名单"_s << none << u"“示例名单”是程序自己用的名称"_s;
    QTest::newRow("a class there is") << u"初二(3)班"_s << class3 << u"已经有班级“初二(3)班”了"_s;
    // The two names look nearly alike, so the reason has to quote both and say that they differ
    // only in form.
    QTest::newRow("full-width like a class there is")
        << u"初二（3）班"_s << class3 << u"已经有班级“初二(3)班”，和“初二（3）班”只差在"_s;
    QTest::newRow("capitals like a class there is")
        << u"ABC"_s << QStringList{u"abc"_s} << u"已经有班级“abc”"_s;
}

void TestClassCatalog::newClassName() {
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QString, problem);
    // The name is passed on with its blanks, as typed, so trimming is left to the function under
    // test.
    const QString reason = newClassNameProblem(typed, classesNamed(existing));
    if (problem.isEmpty()) {
        QCOMPARE(reason, QString());
        // A name taken is the class of the file made for it.
        QCOMPARE(classNameOfFile(classListFileName(typed.trimmed())), MaybeName(typed.trimmed()));
    } else {
        // Only a part of the reason is compared, so the rest may be reworded. The whole reason is
        // printed when the part is not found.
        QVERIFY2(reason.contains(problem), qPrintable(reason));
        QVERIFY2(reason.contains(u'请'), qPrintable(reason)); // it says what to do
    }
}

// Tries nine signs one at a time, each in the middle of a name that is otherwise accepted, so the
// sign alone can be the cause of the refusal.
void TestClassCatalog::everySignWindowsRefusesIsNamed() {
    for (const QChar sign : u"<>:\"/\\|?*"_s) {
        const QString reason = newClassNameProblem(u"初二"_s + sign + u"班"_s, {});
        // A refusal is not enough: for "初二/班" the reason must hold “/”, the very sign typed, in
        // quotation marks.
        QVERIFY2(reason.contains(u"“"_s + sign + u"”"_s), qPrintable(reason));
    }
}

// Makes a main with a QCoreApplication and no window system, so the test runs without a display.
QTEST_GUILESS_MAIN(TestClassCatalog)
#include "tst_class_catalog.moc"
