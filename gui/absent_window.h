// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;

namespace vornask {

// 今天缺席: a check box for each pupil of the class in use, in a grid that fits a class of 66
// on a screen of 1024 x 768 and scrolls for more; 确定 keeps what is checked, 取消 nothing.
class AbsentWindow final : public QDialog {
    Q_OBJECT
public:
    // `absent` has one flag for each entry, in the order of the entries.
    AbsentWindow(const QString& className, const QStringList& entries, const QList<bool>& absent,
                 QWidget* parent = nullptr);

    // One flag for each entry: checked; after 取消 (or Escape, or the close box), the flags it
    // was opened with.
    QList<bool> absent() const;

    void reject() override;

private:
    QList<QCheckBox*> boxes_;
    QList<bool> initial_;
    int absentCount_ = 0;
};

} // namespace vornask
