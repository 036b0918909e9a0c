// SPDX-License-Identifier: MIT
#include "name_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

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
    setAccessibleName(QStringLiteral("Label2"));
}

void NameLabel::announce() {
    spokenName_ = text();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NameLabel::paintEvent(QPaintEvent* /*event*/) {
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    // Everything the picture depends on; the shared cache drops the oldest when it is full.
    const QString key = QStringLiteral("vornask-name/%1/%2/%3x%4/%5/%6")
                            .arg(text())
                            .arg(ratio)
                            .arg(area.width())
                            .arg(area.height())
                            .arg(font().key())
                            .arg(palette().color(foregroundRole()).rgba());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(area.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font());
        style()->drawItemText(&painter, QRect(QPoint(), area.size()), int(alignment()), palette(),
                              isEnabled(), text(), foregroundRole());
        painter.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter(this).drawPixmap(area.topLeft(), picture);
}

} // namespace vornask
