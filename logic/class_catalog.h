// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vornask {

class Folders;

// The classes a teacher keeps, all in one folder: the class list "Vornask名单.txt" is the
// default class, and each "Vornask名单-‹班级›.txt" beside it the class ‹班级›; a list may as
// well be a sheet or other text (.xlsx, .csv, .xls: classListFormats()), and its ending may be
// doubled (".txt.txt"), as a rename with Explorer hiding endings makes it. Each class has its
// own export and its own record beside its list, named after it the same way, always .txt.

// "默认名单": the class of "Vornask名单.txt".
QString defaultClassName();
// "示例名单": the class built into the program, drawn from while there is no class list.
QString builtInClassName();

// A class name is at most this many characters, so that every file named after it keeps to
// the path lengths Windows 7 takes.
inline constexpr int MaxClassNameLength = 30;

struct ClassFile {
    QString name;       // as the teacher sees it: defaultClassName(), or its ‹班级›
    QString path;       // the class list
    QStringList others; // further files of the class, not read: the teacher is told of them
};

// ".txt": the ending of the class list's name, and of every file the program writes for a class.
QString textFileEnding();
// The endings of the files read as class lists (those of classListFormats()), matched without
// regard to case, as Windows does; the first is the one the program writes.
QStringList classListEndings();

// The class a file name is the list of, with one ending or two ("Vornask名单.txt.txt",
// "Vornask名单-初二(3)班.txt.xlsx"); none for any other file, and for a file named after a
// class the program names itself ("Vornask名单-默认名单.txt").
std::optional<QString> classNameOfFile(const QString& fileName);

// The files of a class, by its name: its class list, its export, its record. The built-in
// class has the default class's.
QString classListFileName(const QString& className); // Vornask名单.txt, Vornask名单-‹班级›.txt
QString classExportFileName(const QString& className); // Vornask中奖名单.txt, …-‹班级›.txt
QString classRecordFileName(const QString& className); // Vornask记录.txt, Vornask记录-‹班级›.txt

// The folder of the teacher's classes: the program's folder when it holds a class list, else
// the documents folder when that does; empty when neither does.
QString findClassFolder(const Folders& folders);

// The classes in a folder: the default class first, then the others by name, runs of digits by
// their value (初二(9)班 before 初二(10)班), the same on every system. Of the files of one class
// (of one classNameKey: .txt and .xlsx, a doubled ending beside a plain one, names Windows takes
// for one), the first by the order of the endings is the class, the plain before the doubled
// and the one in the case the program writes before others; the rest are its `others`.
QList<ClassFile> listClasses(const QString& folder);

// Two names Windows takes for one file name (differing only in case, or in the width of a
// letter, digit or sign) have one key.
QString classNameKey(const QString& name);

// Why a name typed for a new class cannot be one, in the teacher's words (a character Windows
// takes in no file name, a name too long or empty, one Windows keeps for itself, one like a
// class there is); empty when it can. Blanks around the name do not count.
QString newClassNameProblem(const QString& name, const QList<ClassFile>& existing);

} // namespace vornask
