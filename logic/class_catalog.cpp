// SPDX-License-Identifier: MIT
#include "class_catalog.h"

#include "export_winners.h"
#include "folders.h"
#include "roster_file.h"
#include "text_decoding.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <tuple>

namespace vornask {

namespace {

// A file name without its ending: the part every file of a class starts with.
QString stem(const QString& fileName) {
    return fileName.left(fileName.lastIndexOf(u'.'));
}

// The place among classListEndings() of the ending `name` has, matched without regard to case;
// -1 for none.
int endingOf(QStringView name, const QStringList& endings) {
    for (int e = 0; e < endings.size(); ++e) {
        if (name.endsWith(endings[e], Qt::CaseInsensitive))
            return e;
    }
    return -1;
}

// A class list's name without its ending, and without a second one before it: Explorer hides
// the endings it knows, so a teacher who types "Vornask名单.txt" as the new name of a text file
// makes "Vornask名单.txt.txt". The format is the last ending's.
struct ListName {
    QStringView stem;
    int ending = -1;      // the place of the last ending among the accepted ones; -1: none
    bool doubled = false; // one more ending before it
};

ListName splitListName(QStringView fileName, const QStringList& endings) {
    ListName split;
    split.ending = endingOf(fileName, endings);
    if (split.ending < 0)
        return split;
    split.stem = fileName.chopped(endings[split.ending].size());
    if (const int inner = endingOf(split.stem, endings); inner >= 0) {
        split.stem.chop(endings[inner].size());
        split.doubled = true;
    }
    return split;
}

// What comes between the stem of a class's files and the ‹班级› of the class.
const QChar NameMark = u'-';

// The stem of a class's record; the class list's and the export's are their default files'.
QString recordStem() {
    return QStringLiteral("Vornask记录");
}

// The file of a class: the stem alone for the default class, else the stem, a mark and the
// class. The built-in class has the default class's files: edited, it becomes that class, and
// its export is where it was before the program knew of classes.
QString fileOfClass(const QString& stemOfFile, const QString& className) {
    const QString ending = textFileEnding();
    if (className == defaultClassName() || className == builtInClassName())
        return stemOfFile + ending;
    return stemOfFile + NameMark + className + ending;
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// A name as runs of digits and runs of everything else, compared run by run: digits by their
// value, the rest by code point, so that 初二(9)班 comes before 初二(10)班 on every system.
int compareNatural(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const auto [ca, ua] = codePointAt(a, i);
        const auto [cb, ub] = codePointAt(b, j);
        if (isDigit(ca) && isDigit(cb)) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && isDigit(a[endA].unicode()))
                ++endA;
            while (endB < b.size() && isDigit(b[endB].unicode()))
                ++endB;
            // Leading zeros add nothing to the value.
            qsizetype startA = i;
            qsizetype startB = j;
            while (startA + 1 < endA && a[startA] == u'0')
                ++startA;
            while (startB + 1 < endB && b[startB] == u'0')
                ++startB;
            const qsizetype lengthA = endA - startA;
            const qsizetype lengthB = endB - startB;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            const int digits = a.mid(startA, lengthA).compare(b.mid(startB, lengthB));
            if (digits != 0)
                return digits;
            i = endA;
            j = endB;
            continue;
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
        i += ua;
        j += ub;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    // Alike but for leading zeros: the order is still one and the same everywhere.
    return a.compare(b);
}

// A character that is no letter or sign at all (a tab, a line end); Windows takes none of those
// below U+0020 in a file name.
bool isControl(char32_t c) {
    return c < 0x20 || QChar::category(c) == QChar::Other_Control;
}

// The printable characters Windows takes in no file name.
const QString ForbiddenSigns = QStringLiteral("<>:\"/\\|?*");

// One file found in the folder, with what decides which of its namesakes stands for the class.
struct Found {
    ClassFile file;
    QString key;
    int ending = 0;         // the place of its ending among the accepted ones
    bool doubled = false;   // a second ending before that one
    bool asWritten = false; // its stem and ending in the case the program writes them
};

} // namespace

QString defaultClassName() {
    return QStringLiteral("默认名单");
}

QString builtInClassName() {
    return QStringLiteral("示例名单");
}

QString textFileEnding() {
    const QString name = rosterFileName();
    return name.mid(name.lastIndexOf(u'.'));
}

QStringList classListEndings() {
    QStringList endings;
    for (const ListEnding& format : classListFormats())
        endings.append(format.ending);
    return endings;
}

std::optional<QString> classNameOfFile(const QString& fileName) {
    const QString listStem = stem(rosterFileName());
    if (!fileName.startsWith(listStem, Qt::CaseInsensitive))
        return std::nullopt;
    const ListName split = splitListName(fileName, classListEndings());
    if (split.ending < 0 || split.stem.size() < listStem.size())
        return std::nullopt;
    const QStringView between = split.stem.mid(listStem.size());
    if (between.isEmpty())
        return defaultClassName();
    if (between.size() < 2 || between[0] != NameMark)
        return std::nullopt;
    const QString name = between.mid(1).toString();
    // A file named after a class the program names itself would be taken for that one.
    const QString key = classNameKey(name);
    if (key == classNameKey(defaultClassName()) || key == classNameKey(builtInClassName()))
        return std::nullopt;
    return name;
}

QString classListFileName(const QString& className) {
    return fileOfClass(stem(rosterFileName()), className);
}

QString classExportFileName(const QString& className) {
    return fileOfClass(stem(exportFileName()), className);
}

QString classRecordFileName(const QString& className) {
    return fileOfClass(recordStem(), className);
}

QString findClassFolder(const Folders& folders) {
    for (const QString& folder : {folders.programFolder(), folders.documentsFolder()}) {
        if (!folder.isEmpty() && !listClasses(folder).isEmpty())
            return folder;
    }
    return QString();
}

QList<ClassFile> listClasses(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QString listStem = stem(rosterFileName());
    QStringList filters;
    for (const QString& ending : classListEndings())
        filters.append(listStem + u'*' + ending);
    // Name filters match without regard to case, as Windows does. Whatever has a class list's
    // name is a class, also a folder, a pipe or a hidden file: reading it says what is wrong,
    // rather than the program drawing from the built-in class as if there were no list.
    const QStringList names =
        dir.entryList(filters, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                      QDir::Unsorted);

    const QStringList endings = classListEndings();
    QList<Found> found;
    found.reserve(names.size());
    for (const QString& fileName : names) {
        const std::optional<QString> name = classNameOfFile(fileName);
        if (!name)
            continue;
        const ListName split = splitListName(fileName, endings);
        Found one;
        one.file.name = *name;
        one.file.path = dir.filePath(fileName);
        one.key = classNameKey(*name);
        one.ending = split.ending;
        one.doubled = split.doubled;
        one.asWritten = fileName.startsWith(listStem) && fileName.endsWith(endings[split.ending]);
        found.append(std::move(one));
    }
    const QString defaultKey = classNameKey(defaultClassName());
    // Of the files of one class, the one it is read from: by the order of the endings, the plain
    // before the doubled, and the one written as the program writes it.
    const auto rank = [](const Found& one) {
        return std::make_tuple(one.ending, one.doubled, !one.asWritten, one.file.path);
    };
    std::sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        const bool aDefault = a.key == defaultKey;
        const bool bDefault = b.key == defaultKey;
        if (aDefault != bDefault)
            return aDefault;
        if (const int order = compareNatural(a.file.name, b.file.name); order != 0)
            return order < 0;
        return rank(a) < rank(b);
    });

    // The files of one class (of one key: Windows takes some of them for one file) are listed
    // where the first of them comes by name; the first by rank stands for the class, and the
    // others are kept, for the teacher to be told of them.
    QList<QList<const Found*>> groups;
    groups.reserve(found.size());
    QHash<QString, qsizetype> places;
    for (const Found& one : found) {
        if (const auto place = places.constFind(one.key); place != places.constEnd()) {
            groups[*place].append(&one);
            continue;
        }
        places.insert(one.key, groups.size());
        groups.append({&one});
    }
    QList<ClassFile> classes;
    classes.reserve(groups.size());
    for (QList<const Found*>& group : groups) {
        std::stable_sort(group.begin(), group.end(),
                         [&](const Found* a, const Found* b) { return rank(*a) < rank(*b); });
        ClassFile file = group.front()->file;
        for (qsizetype i = 1; i < group.size(); ++i)
            file.others.append(group[i]->file.path);
        classes.append(std::move(file));
    }
    return classes;
}

QString classNameKey(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

QString newClassNameProblem(const QString& typed, const QList<ClassFile>& existing) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return QStringLiteral("请写上班级的名称，例如：初二(3)班");
    for (qsizetype i = 0; i < name.size();) {
        const auto [c, units] = codePointAt(name, i);
        i += units;
        if (isControl(c))
            return QStringLiteral("班级名称里有看不见的字符（例如制表符），请删掉后重新写。");
        if (c < 0x80 && ForbiddenSigns.contains(QChar(static_cast<char16_t>(c)))) {
            QStringList signs;
            for (const QChar sign : ForbiddenSigns)
                signs.append(sign);
            return QStringLiteral("班级名称里不能有“%1”，请去掉或换成别的字。这些符号都不能用：%2")
                .arg(QString(QChar(static_cast<char16_t>(c))), signs.join(u' '));
        }
    }
    if (name.endsWith(u'.'))
        return QStringLiteral("班级名称的最后不能是“.”，请去掉它，或在后面加上别的字。");
    // "初二(3)班.txt" would make a list named as the one of 初二(3)班 with its ending doubled.
    const QStringList endings = classListEndings();
    if (const int ending = endingOf(name, endings); ending >= 0)
        return QStringLiteral("班级名称的最后不能是“%1”，请去掉它。")
            .arg(name.right(endings[ending].size()));
    if (QStringView(name).toUcs4().size() > MaxClassNameLength)
        return QStringLiteral("班级名称最多 %1 个字，请写短一些。").arg(MaxClassNameLength);
    const QString key = classNameKey(name);
    for (const QString& own : {defaultClassName(), builtInClassName()}) {
        if (key == classNameKey(own))
            return QStringLiteral("“%1”是程序自己用的名称，请换一个班级名称。").arg(own);
    }
    for (const ClassFile& other : existing) {
        if (other.name == name)
            return QStringLiteral("已经有班级“%1”了。请换一个名称，或在“班级”里选它。")
                .arg(other.name);
        if (classNameKey(other.name) == key)
            return QStringLiteral("已经有班级“%1”，和“%2”只差在大小写或全角、半角上，"
                                  "电脑会把它们当成同一个班级。请换一个名称。")
                .arg(other.name, name);
    }
    return QString();
}

} // namespace vornask
