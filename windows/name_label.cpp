#include "name_label.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

namespace vornask {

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
