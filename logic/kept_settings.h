// SPDX-License-Identifier: MIT
#pragma once

#include "placed_file.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vornask {

// What the program keeps between lessons that belongs to no one class (the class in use), in
// a small text file beside the class lists that a teacher can read: "Vornask设置.txt", one
// "名称=值" a line, UTF-8 with a byte-order mark and CR LF like the class lists. Never the
// registry, never the user's application data: a classroom PC may reset those at each start.
class KeptSettings {
public:
    // "Vornask设置.txt"
    static QString fileName();
    // "班级": the name of the class in use.
    static QString classInUse();
    // "语音播报": whether drawn names are spoken, "开" or "关".
    static QString voice();

    // The settings in `folder`. A file that is missing, empty, unreadable or damaged gives
    // what can be read of it, maybe nothing, and never stops the program.
    static KeptSettings read(const QString& folder);

    // Empty when not set. Of several lines of one name, the last counts.
    QString value(const QString& name) const;
    void setValue(const QString& name, const QString& value);

    // 语音播报: on only where the file says "开"; off when missing, "关" or anything else.
    bool voiceOn() const;
    void setVoiceOn(bool on);

    // Replaces the file whole, or leaves the earlier one as it was; lines it did not know
    // are kept.
    FileAttempt write(const QString& folder) const;

private:
    // The lines of the file in order: a name and its value, or for a line that sets nothing
    // the program knows of (a note, a blank), no name and the line as it was.
    QList<QPair<QString, QString>> values_;
};

} // namespace vornask
