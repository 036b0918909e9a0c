// SPDX-License-Identifier: MIT
#include "name_label.h"

#include "object_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace vornask {

namespace {

class NameLabelAccessible final : public QAccessibleWidget {
public:
    explicit NameLabelAccessible(NameLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const NameLabel*>(widget())->spokenName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleNameLabel(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<NameLabel*>(object);
    return label ? new NameLabelAccessible(label) : nullptr;
}

// The characters of a text, each as its code units: a pair of surrogates is one character.
QStringList charactersOf(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                            : 1;
        characters.append(text.mid(i, units));
        i += units;
    }
    return characters;
}

bool isHan(const QString& character) {
    return QChar::script(character.toUcs4().value(0)) == QChar::Script_Han;
}

// A name of two Chinese characters, as wide as three: the first, two blanks, the second, as
// the built-in names are written.
QString spacedOut(const QString& text) {
    const QStringList characters = charactersOf(text);
    if (characters.size() != 2 || !isHan(characters[0]) || !isHan(characters[1]))
        return text;
    return characters[0] + QStringLiteral("  ") + characters[1];
}

// The ways to show a name on two lines, the first preferred: after the "·" nearest the
// middle, at the blank nearest it (Latin names), and in the middle, the first line taking the
// odd character. None when it has no two characters to part.
QList<QStringList> waysToBreak(const QString& text) {
    const QStringList characters = charactersOf(text);
    const qsizetype count = characters.size();
    QList<QStringList> ways;
    if (count < 2)
        return ways;
    const auto nearestMiddle = [&](QChar after) {
        qsizetype best = -1;
        for (qsizetype i = 0; i + 1 < count; ++i)
            if (characters[i] == after && (best < 0 || qAbs(2 * (i + 1) - count) <
                                                           qAbs(2 * (best + 1) - count)))
                best = i;
        return best;
    };
    const auto joined = [&characters](qsizetype from, qsizetype to) {
        QString line;
        for (qsizetype i = from; i < to; ++i)
            line += characters[i];
        return line;
    };
    if (const qsizetype dot = nearestMiddle(u'\u00B7'); dot >= 0)
        ways.append({joined(0, dot + 1), joined(dot + 1, count)});
    // The blank itself is on neither line.
    if (const qsizetype blank = nearestMiddle(u' '); blank > 0)
        ways.append({joined(0, blank), joined(blank + 1, count)});
    const qsizetype middle = (count + 1) / 2;
    ways.append({joined(0, middle), joined(middle, count)});
    return ways;
}

} // namespace

NameLabel::NameLabel(const QString& text, QWidget* parent)
    : ClickableLabel(text, parent), spokenName_(text) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleNameLabel);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // A label with an accessible name of its own does not report each new text; the name
    // itself is never read, the interface above answers with the announced name.
    setAccessibleName(QLatin1String(form1::DrawnName));
}

void NameLabel::setSizeFactor(qreal factor) {
    if (factor == sizeFactor_)
        return;
    sizeFactor_ = factor;
    update();
}

void NameLabel::announce() {
    spokenName_ = text();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

NameLabel::Shown NameLabel::shown(const QString& text) const {
    const QStringList oneLine{spacedOut(text)};
    const QFont oneLineFont = fitted(oneLine);
    if (oneLineFont.pointSizeF() >= LegiblePointSize * sizeFactor_)
        return {oneLine, oneLineFont};
    // Broken where the name has a place for it, if both lines fit the label then; else in
    // the middle. Never smaller than on one line; as large, where one line would be cut off.
    Shown best{oneLine, oneLineFont};
    for (const QStringList& lines : waysToBreak(text)) {
        const QFont font = fitted(lines);
        if (font.pointSizeF() < oneLineFont.pointSizeF())
            continue;
        best = {lines, font};
        if (fits(lines, font))
            break;
    }
    return best;
}

bool NameLabel::fits(const QStringList& lines, const QFont& font) const {
    const QFontMetricsF metrics(font);
    const QSizeF room = contentsRect().size();
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    // The label's own size is the design's, whatever the height of one line at it; the lines
    // of a name broken in two stand one below the other, as the painter sets them.
    return lines.size() < 2 ||
           metrics.height() + (lines.size() - 1) * metrics.lineSpacing() <= room.height();
}

QFont NameLabel::fitted(const QStringList& lines) const {
    QFont font = this->font();
    if (fits(lines, font))
        return font;
    // Outlines scale with the size: a first guess from the widest line and the height of the
    // lines, then a step of a quarter point makes up for hinting.
    const QFontMetricsF metrics(font);
    const QSizeF room = contentsRect().size();
    qreal scale = room.height() / (metrics.height() + (lines.size() - 1) * metrics.lineSpacing());
    if (lines.size() < 2)
        scale = 1;
    for (const QString& line : lines)
        scale = std::min(scale, room.width() / metrics.horizontalAdvance(line));
    const qreal smallest = SmallestPointSize * sizeFactor_;
    qreal size = std::floor(font.pointSizeF() * scale * 4) / 4;
    for (;;) {
        size = std::max(size, smallest);
        font.setPointSizeF(size);
        if (fits(lines, font) || size <= smallest)
            return font;
        size -= 0.25;
    }
}

NameLabel::HashValue NameLabel::PictureKey::hash(HashValue seed) const noexcept {
    // Combined as Qt 6's qHashMulti does; Qt 5 has none.
    for (const HashValue part : {qHash(text), qHash(ratio), qHash(size.width()),
                                 qHash(size.height()), qHash(font), qHash(colour),
                                 qHash(sizeFactor)})
        seed ^= part + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    return seed;
}

void NameLabel::paintEvent(QPaintEvent* /*event*/) {
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    const PictureKey key{text(), ratio, area.size(), font().key(),
                         palette().color(foregroundRole()).rgba(), sizeFactor_};
    QPixmap* picture = pictures_.object(key);
    if (!picture) {
        picture = new QPixmap(area.size() * ratio);
        picture->setDevicePixelRatio(ratio);
        picture->fill(Qt::transparent);
        QPainter painter(picture);
        const Shown shownName = shown(text());
        painter.setFont(shownName.font);
        style()->drawItemText(&painter, QRect(QPoint(), area.size()), int(alignment()), palette(),
                              isEnabled(), shownName.lines.join(u'\n'), foregroundRole());
        painter.end();
        pictures_.insert(key, picture);
    }
    QPainter(this).drawPixmap(area.topLeft(), *picture);
}

} // namespace vornask
