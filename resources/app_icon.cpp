// SPDX-License-Identifier: MIT
#include "app_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace vornask {

namespace {

// Window frames and task bars show the icon at most this large; the desktop entry's theme icons
// cover launchers and menus at larger sizes.
constexpr int LargestWindowIcon = 64;

QIcon decodeIcon() {
    // Walk the embedded hicolor folders ("32x32", ...) rather than repeat the list of sizes here.
    const QDir root(QStringLiteral(":/icons/hicolor"));
    QIcon icon;
    for (const QString& sizeDir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int side = sizeDir.section(u'x', 0, 0).toInt();
        if (side <= 0 || side > LargestWindowIcon)
            continue;
        // Read as PNG by Qt's own reader: left to guess, Qt would first load every image format
        // plugin installed to ask it about the file, which costs the start a few milliseconds.
        QImageReader reader(root.filePath(sizeDir + QStringLiteral("/apps/vornask-draw.png")),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace

QIcon appIcon() {
    // Decoded once for the application and both windows, and let go with the application.
    static QIcon* decoded = nullptr;
    if (!decoded) {
        decoded = new QIcon(decodeIcon());
        qAddPostRoutine([] {
            delete decoded;
            decoded = nullptr;
        });
    }
    return *decoded;
}

} // namespace vornask
