// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"

#include <QPointer>

class QMessageBox;
class QWidget;

namespace vornask {

// The boxes of one window: each stays above that window and opens centred on it, so a click
// on the window cannot bury the box that keeps it waiting. Without a window (before the first
// opens) a box stands on its own.
class QtMessageBox final : public MessageBox {
public:
    explicit QtMessageBox(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtMessageBox() override;
    QtMessageBox(const QtMessageBox&) = delete;
    QtMessageBox& operator=(const QtMessageBox&) = delete;

    void show(const QString& text, const QString& title) override;
    void showLatest(const QString& text, const QString& title) override;
    bool ask(const QString& text, const QString& title) override;
    std::optional<QString> askLine(const QString& label, const QString& title) override;

private:
    QWidget* owner_;
    // The box of showLatest() while it is open; it deletes itself when dismissed.
    QPointer<QMessageBox> latest_;
};

} // namespace vornask
