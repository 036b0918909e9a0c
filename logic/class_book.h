// SPDX-License-Identifier: MIT
#pragma once

#include "class_draw.h"
#include "class_readings.h"
#include "class_record.h"
#include "class_roster.h"
#include "clock.h"
#include "message_box.h"
#include "random_source.h"
#include "recorded_list.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

namespace vornask {

// The teacher's classes, one of them in use: switching between them, each with its own winners
// list for the session, and what is kept of each beside its class list (its record): whether
// 不重复抽取 is on, the round while it is, and who is absent today. The record is written after
// every change that it keeps; the class in use is remembered in the kept settings.
class ClassBook final : public QObject {
    Q_OBJECT
public:
    // An entry of the 班级 menu.
    struct Choice {
        QString text; // the class's name, marked when its list is refused or gone
        QString path; // empty: the class built in
        bool inUse = false;
    };

    // `list` is the winners list on screen. A notice of the start (the class wanted was
    // refused) and what the record of the class in use says of itself share one box.
    ClassBook(ClassRoster& roster, ListControl& list, RandomSource& random, MessageBox& messages,
              const Clock& clock, const QString& startNotice = QString());

    // Draws from the class in use; its winners() is the list.
    ClassDraw& draw() { return draw_; }
    // A draw from the class in use, as of today.
    std::optional<QString> drawEntry();

    QString className() const { return roster_.className(); }
    // The folder of the classes; empty while the class built in is in use.
    QString folder() const;
    QString exportFileName() const;

    QList<Choice> choices();
    bool isInUse(const QString& path) const;
    // The class of that list from the next draw on, its list shown; a refused one is not, and
    // the teacher is told why.
    void choose(const QString& path);
    // A list made by 新建班级… and saved with names: chosen, and the teacher told so.
    void useNewClass(const QString& path);

    bool withoutRepeats() const { return current_.record.withoutRepeats; }
    void setWithoutRepeats(bool on);
    // 清除列表; while 不重复抽取 is on it starts a new round, and asks first.
    void clearList();
    // With 不重复抽取 on a settled draw goes into the list by itself, and adding does nothing.
    bool countsEachDraw() const { return withoutRepeats(); }
    // A roll's tick drew a name; it is settled when the roll stops on it.
    void rollDrew() { rollDrew_ = true; }
    // The roll has stopped: whether it stopped on a name it drew, which is then settled.
    bool rollSettled() { return std::exchange(rollDrew_, false); }

    // The pupils of the class in use, and which of them are absent today.
    QStringList entries() const { return roster_.roster().entries(); }
    QList<bool> absentFlags() const;
    // One flag for each of `entries`, as they were when asked.
    void setAbsent(const QStringList& entries, const QList<bool>& absent);

    // "‹班级› · N 人[ · 缺席 K][ · 还剩 M 人]"; while the class has other files beside its
    // list, the list's name after the class: "‹班级›（‹文件›） · N 人…".
    QString statusText();

signals:
    // What the status line says may have changed.
    void changed();

private:
    struct Kept {
        ClassRecord record; // its winners are the list's only while the class is not in use
        bool failureTold = false;
    };

    QString recordPath() const;
    void leave();
    void comeIn(QStringList& notices);
    void keep();
    // Writes the record; what to tell the teacher, once for each class, when it cannot be.
    QString keepTelling();
    void remember() const;
    void listChanged();
    // Whether the class's absent were of another day, and are forgotten.
    bool forgetAbsentOfAnotherDay();
    // The other files of the class in use as the folder lists them now; whether they changed.
    bool setUnusedFiles(const QStringList& files);
    void lookForUnusedFiles();

    ClassRoster& roster_;
    MessageBox& messages_;
    const Clock& clock_;
    RecordedList recorded_;
    ClassDraw draw_;
    ClassReadings readings_;
    Kept current_;
    QHash<QString, Kept> others_; // by the path of their list
    QStringList unusedFiles_;     // the class in use's other files, which are not read
    QSet<QString> toldOfUnused_;  // the lists whose other files the teacher has been told of
    bool quiet_ = false;          // the list is being filled, not changed
    bool rollDrew_ = false;
};

} // namespace vornask
