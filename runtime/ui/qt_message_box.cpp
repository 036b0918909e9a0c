// SPDX-License-Identifier: MIT
#include "qt_message_box.h"

#include <QMessageBox>

namespace vornask {

void QtMessageBox::show(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner_);
    // Modal to the whole program, the settings window included, not to its owner alone.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace vornask
