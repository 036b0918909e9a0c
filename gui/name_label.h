// SPDX-License-Identifier: MIT
#pragma once

#include "clickable_label.h"

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QStringList>

namespace vornask {

// The big label showing the drawn name, always whole: on one line at the label's own size
// where it fits, as every name of three characters does, else at the largest size that fits
// down to LegiblePointSize; a longer name on two lines at the largest size both fit, down to
// SmallestPointSize. A name of two Chinese characters is shown spaced out to the width of
// three, as the built-in ones are written; its text stays the name as the class list spells
// it, which the winners list copies. While rolling it shows up to a thousand names a second,
// drawn from outlines at this size; it keeps the pictures of the names last shown, so that a
// repaint of one of them only copies it.
//
// Assistive technology reads it by the name last announced, not by every text it shows: the
// label does not report its own changes, and announce() says when it reads as it shows.
class NameLabel final : public ClickableLabel {
    Q_OBJECT
public:
    explicit NameLabel(const QString& text, QWidget* parent = nullptr);

    // The smallest size a name is shown at on one line, read from the back of a classroom.
    static constexpr qreal LegiblePointSize = 36;
    // The smallest size a name is shown at on two lines: the longest name a class list takes
    // fits at it.
    static constexpr qreal SmallestPointSize = 24;
    // The pictures kept, whatever the size of the class.
    static constexpr int KeptPictures = 48;

    // Grows the fitting sizes above with the label, whose font and size are grown alike: a
    // name is shown on the same lines, in proportion, at any factor.
    void setSizeFactor(qreal factor);
    qreal sizeFactor() const { return sizeFactor_; }

    QString spokenName() const { return spokenName_; }
    void announce();

    // How a text is shown: its lines, left-aligned and together centred from top to bottom,
    // and the font they are drawn in.
    struct Shown {
        QStringList lines;
        QFont font;
    };
    Shown shown(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(const QStringList& lines, const QFont& font) const;
    // The largest size, from the label's own down to SmallestPointSize, at which the lines fit.
    QFont fitted(const QStringList& lines) const;

    using HashValue = decltype(qHash(QString())); // size_t in Qt 6, uint in Qt 5

    // Everything a picture depends on, each part compared as it is: a name is never read as
    // part of another field, whatever characters it holds.
    struct PictureKey {
        QString text;
        qreal ratio = 1;
        QSize size;
        QString font;
        QRgb colour = 0;
        qreal sizeFactor = 1;

        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend HashValue qHash(const PictureKey& key, HashValue seed = 0) noexcept {
            return key.hash(seed);
        }
        HashValue hash(HashValue seed) const noexcept;
    };

    qreal sizeFactor_ = 1;
    QString spokenName_;
    QCache<PictureKey, QPixmap> pictures_{KeptPictures};
};

} // namespace vornask
