// SPDX-License-Identifier: MIT
#include "qt_message_box.h"

#include <QMessageBox>

#include <memory>

namespace vornask {

namespace {

QMessageBox* newBox(const QString& text, const QString& title, QWidget* owner) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    // Modal to the whole program, the settings window included, not to its owner alone.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

} // namespace

QtMessageBox::~QtMessageBox() {
    delete latest_;
}

void QtMessageBox::show(const QString& text, const QString& title) {
    const std::unique_ptr<QMessageBox> box(newBox(text, title, owner_));
    box->exec();
}

void QtMessageBox::showLatest(const QString& text, const QString& title) {
    if (latest_ && latest_->isVisible()) {
        latest_->setWindowTitle(title);
        latest_->setText(text);
        return;
    }
    delete latest_; // dismissed, and not yet deleted
    // Shown, not run: exec() would wait in an event loop of its own, and each further box
    // would wait inside the last one.
    latest_ = newBox(text, title, owner_);
    latest_->setAttribute(Qt::WA_DeleteOnClose);
    latest_->show();
}

} // namespace vornask
