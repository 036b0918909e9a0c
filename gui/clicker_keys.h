// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace vornask {

// Keys that press a button of the main window from anywhere in it: the Page Down and Page Up
// a presenter's clicker sends, and the arrows some clickers send instead. The names are shown
// in the window's menu beside the button they press.
struct ButtonKeys {
    QList<QKeySequence> keys;
    QString names;

    // The entry of the window's menu for the button: its caption, then the keys after a tab,
    // where a menu shows shortcuts.
    QString menuText(const QString& caption) const { return caption + QLatin1Char('\t') + names; }
};

// What 开始/停止 does.
inline ButtonKeys rollKeys() {
    return {{QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Right)},
            QStringLiteral("PageDown / →")};
}

// What 添加标签 does.
inline ButtonKeys addKeys() {
    return {{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left)},
            QStringLiteral("PageUp / ←")};
}

} // namespace vornask
