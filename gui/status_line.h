// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QStringList>

namespace vornask {

// The line below 开始 and 抽签, in small grey type: which class is in use and how many it
// has, e.g. "初二(3)班 · 52 人 · 缺席 2 · 还剩 31 人". Its text is set with setText() and
// read whole by screen readers, which hear each change. A text too wide for one line goes on
// two, the class's name first; a name too wide even for a line of its own is cut in the
// middle, and the whole text shows as its tool tip.
class StatusLine final : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The lines as they are drawn.
    QStringList shownLines() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The status line of the main window, in its place there.
StatusLine* makeStatusLine(QWidget& window);

} // namespace vornask
