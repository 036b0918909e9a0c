// SPDX-License-Identifier: MIT
#include "class_start.h"

#include "class_catalog.h"
#include "kept_settings.h"
#include "roster_refusal.h"

#include <QList>

namespace vornask {

namespace {

// The classes in the order they are tried: the one last in use first, then the default class
// and the others as the folder lists them.
QList<ClassFile> inOrderTried(const QString& folder) {
    QList<ClassFile> classes = listClasses(folder);
    const QString wanted = classNameKey(KeptSettings::read(folder).value(KeptSettings::classInUse()));
    for (qsizetype i = 0; !wanted.isEmpty() && i < classes.size(); ++i) {
        if (classNameKey(classes[i].name) == wanted) {
            classes.move(i, 0);
            break;
        }
    }
    return classes;
}

} // namespace

StartingRoster findStartingRoster(const Folders& folders) {
    const QString folder = findClassFolder(folders);
    if (folder.isEmpty())
        return {RosterInUse{}, QString(), QString()};
    const QList<ClassFile> classes = inOrderTried(folder);
    QString refused;
    const ClassFile* first = nullptr;
    RosterReading firstReading;
    for (const ClassFile& candidate : classes) {
        QByteArray bytes;
        RosterReading reading = readRosterFile(candidate.path, &bytes);
        if (!first) {
            first = &candidate;
            firstReading = reading;
        }
        if (!reading.accepted())
            continue;
        RosterInUse found{Roster(std::move(reading.entries)), candidate.path, bytes};
        if (first == &candidate)
            return {std::move(found), QString(), QString()};
        const QString outcome =
            QStringLiteral("程序这次从“%1”抽取（共 %2 人）。改正后保存，再在“班级”中选择它。")
                .arg(candidate.name)
                .arg(found.roster.size());
        return {std::move(found), QString(), rosterRefusal(first->path, firstReading, outcome)};
    }
    if (!first) // the folder's lists went between looking and reading
        return {RosterInUse{}, QString(), QString()};
    return {std::nullopt,
            rosterRefusal(first->path, firstReading,
                          QStringLiteral("请改正后保存，再打开程序。程序没有从这份名单抽取。")),
            QString()};
}

} // namespace vornask
