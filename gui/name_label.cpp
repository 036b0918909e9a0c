// SPDX-License-Identifier: MIT
#include "name_label.h"

#include "object_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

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

void NameLabel::announce() {
    spokenName_ = text();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QFont NameLabel::fittedFont(const QString& text) const {
    QFont fitted = font();
    const qreal width = contentsRect().width();
    qreal advance = QFontMetricsF(fitted).horizontalAdvance(text);
    if (advance <= width)
        return fitted;
    // Outlines scale with the size; a step of a quarter point makes up for hinting.
    qreal size = std::floor(fitted.pointSizeF() * width / advance * 4) / 4;
    for (;;) {
        size = std::max(size, SmallestPointSize);
        fitted.setPointSizeF(size);
        advance = QFontMetricsF(fitted).horizontalAdvance(text);
        if (advance <= width || size <= SmallestPointSize)
            return fitted;
        size -= 0.25;
    }
}

NameLabel::HashValue NameLabel::PictureKey::hash(HashValue seed) const noexcept {
    // Combined as Qt 6's qHashMulti does; Qt 5 has none.
    for (const HashValue part : {qHash(text), qHash(ratio), qHash(size.width()),
                                 qHash(size.height()), qHash(font), qHash(colour)})
        seed ^= part + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    return seed;
}

void NameLabel::paintEvent(QPaintEvent* /*event*/) {
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    const PictureKey key{text(), ratio, area.size(), font().key(),
                         palette().color(foregroundRole()).rgba()};
    QPixmap* picture = pictures_.object(key);
    if (!picture) {
        picture = new QPixmap(area.size() * ratio);
        picture->setDevicePixelRatio(ratio);
        picture->fill(Qt::transparent);
        QPainter painter(picture);
        painter.setFont(fittedFont(text()));
        style()->drawItemText(&painter, QRect(QPoint(), area.size()), int(alignment()), palette(),
                              isEnabled(), text(), foregroundRole());
        painter.end();
        pictures_.insert(key, picture);
    }
    QPainter(this).drawPixmap(area.topLeft(), *picture);
}

} // namespace vornask
