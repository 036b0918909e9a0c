// SPDX-License-Identifier: MIT
#include "status_line.h"

#include "design.h"
#include "layout.h"
#include "object_names.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

namespace vornask {

namespace {

// Grey, yet 5.7 : 1 against the white ground: read as easily as it is meant to be overlooked.
constexpr QRgb Grey = 0x666666;

// The parts of the line that follow the class's name, which may itself hold " · ".
const QRegularExpression& counts() {
    // The first group is greedy, so a name may hold counts of its own: "A · 5 人 · 52 人" splits
    // into "A · 5 人" and " · 52 人".
    static const QRegularExpression pattern(
        QStringLiteral("^(.*)( · \\d+ 人(?: · 缺席 \\d+)?(?: · 还剩 \\d+ 人)?)$"));
    return pattern;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {}

QStringList StatusLine::shownLines() const {
    const QString whole = text();
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    if (metrics.horizontalAdvance(whole) <= width)
        return {whole};
    const QRegularExpressionMatch parts = counts().match(whole);
    if (!parts.hasMatch())
        return {metrics.elidedText(whole, Qt::ElideRight, width)};
    const QString name = parts.captured(1);
    const QString rest = parts.captured(2);
    // Where two lines fit in the height, mid(3) drops the " · " that joined the counts to the
    // name.
    if (2 * metrics.lineSpacing() <= contentsRect().height())
        return {metrics.elidedText(name, Qt::ElideMiddle, width),
                metrics.elidedText(rest.mid(3), Qt::ElideRight, width)};
    // On a single line the counts stay whole and the name gives way: of 200 pixels, counts 120
    // wide leave it 80.
    const int room = width - metrics.horizontalAdvance(rest);
    // In less room than two ellipses hardly any of the name would be left, so the whole text is
    // cut at its end.
    if (room < metrics.horizontalAdvance(QStringLiteral("……")))
        return {metrics.elidedText(whole, Qt::ElideRight, width)};
    return {metrics.elidedText(name, Qt::ElideMiddle, room) + rest};
}

bool StatusLine::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The whole text, where it is not shown whole.
        const QStringList lines = shownLines();
        // Two lines bring up the tool tip even when neither of them is cut.
        if (lines.size() == 1 && lines.first() == text())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

// Only the drawing is shortened, text() stays whole; the tool tip asks the same shownLines(), so
// both agree on what is cut.
void StatusLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), shownLines().join(QLatin1Char('\n')));
}

StatusLine* makeStatusLine(QWidget& window) {
    auto* line = new StatusLine(&window);
    design::setUpLabel(*line, form1::StatusLine, layout::mainWindow(form1::StatusLine),
                       design::mainWindowFont(form1::StatusLine));
    QPalette palette = line->palette();
    // paintEvent() takes its pen from the foreground role, by default WindowText for a label.
    palette.setColor(QPalette::WindowText, QColor(Grey));
    line->setPalette(palette);
    return line;
}

} // namespace vornask
