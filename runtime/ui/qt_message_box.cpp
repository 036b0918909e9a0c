// SPDX-License-Identifier: MIT
#include "qt_message_box.h"

#include "button_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QShortcut>

#include <memory>

namespace vornask {

namespace {

// Ctrl+C puts the title, the text and the button of a box on the clipboard, as Windows' own
// boxes do, on every system: a message to paste for whoever looks after the computer.
void copyOnCtrlC(QMessageBox& box) {
    const auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        const QString rule = QStringLiteral("---------------------------\n");
        QString text = rule + box.windowTitle() + QLatin1Char('\n') + rule + box.text() +
                       QLatin1Char('\n') + rule;
        for (const QAbstractButton* button : box.buttons())
            text += button->text() + QStringLiteral("   ");
        QGuiApplication::clipboard()->setText(text + QLatin1Char('\n') + rule);
    });
}

QMessageBox* newBox(const QString& text, const QString& title, QWidget* owner,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, buttons, owner);
    // Modal to the whole program, the settings window included, not to its owner alone.
    box->setWindowModality(Qt::ApplicationModal);
    copyOnCtrlC(*box);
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
        // Screen readers read it out again, as they read a box that opens.
        QAccessibleEvent news(latest_.data(), QAccessible::Alert);
        QAccessible::updateAccessibility(&news);
        return;
    }
    delete latest_; // dismissed, and not yet deleted
    // Shown, not run: exec() would wait in an event loop of its own, and each further box
    // would wait inside the last one.
    latest_ = newBox(text, title, owner_);
    latest_->setAttribute(Qt::WA_DeleteOnClose);
    latest_->show();
}

bool QtMessageBox::ask(const QString& text, const QString& title) {
    const std::unique_ptr<QMessageBox> box(
        newBox(text, title, owner_, QMessageBox::Ok | QMessageBox::Cancel));
    // Enter, or a box closed by its frame, must not start what the question asks about.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    return box->exec() == QMessageBox::Ok;
}

std::optional<QString> QtMessageBox::askLine(const QString& label, const QString& title) {
    QInputDialog dialog(owner_);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(buttons::ok());
    dialog.setCancelButtonText(buttons::cancel());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace vornask
