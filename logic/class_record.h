// SPDX-License-Identifier: MIT
#pragma once

#include "placed_file.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vornask {

// What is kept of one class between lessons, beside its class list (classRecordFileName()):
// whether 不重复抽取 is on and, while it is, the round so far (the winners list); and who is
// absent on which day. A text file a teacher can read.
struct ClassRecord {
    bool withoutRepeats = false;
    QStringList winners; // the list's items in their order; kept only while withoutRepeats
    QDate absentDate;    // the day `absent` holds for
    QStringList absent;  // the absent pupils' entries, one for each (namesakes as often)

    friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};

struct RecordReading {
    ClassRecord record;   // all that could be read; the defaults for a missing file
    bool damaged = false; // the file was cut short or holds what is not a record
    // Where the damaged file was kept (renamed, never deleted); empty when it was not damaged
    // or could not be moved.
    QString setAsidePath;
};

// Reads a class's record. A damaged one loses nothing: what can be read is in the reading,
// and the file itself is moved aside, under a name that is no class list, record or export.
RecordReading readClassRecord(const QString& path);
// The same, as at `now`, the moment the name of a damaged file kept aside tells of.
RecordReading readClassRecord(const QString& path, const QDateTime& now);

// Replaces the record whole: a kill or a power cut at any moment leaves this one or the one
// before, never part of one. The list of winners is written only while withoutRepeats.
FileAttempt writeClassRecord(const QString& path, const ClassRecord& record);

// The record's names (winners and absent) spelled as the class's entries: a record written
// before names were stored as their list spells them holds "吴  迪" where the list has "吴迪".
// A name that is no entry is taken as the one entry that differs from it only in its blanks
// (spacingIgnored); with none, or with two, it stays as it is.
void spellAsClass(ClassRecord& record, const QStringList& entries);

// The box that tells of a damaged record of the class, once, in the teacher's words.
QString damagedRecordText(const QString& className, const RecordReading& reading);

} // namespace vornask
