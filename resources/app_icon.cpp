#include "app_icon.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace vornask {

namespace {

// Window frames and task bars show the icon at most this large; the desktop entry's theme icons
// cover launchers and menus at larger sizes.
constexpr int LargestWindowIcon = 64;

} // namespace

QIcon appIcon() {
    // Walk the embedded hicolor folders ("32x32", ...) rather than repeat the list of sizes here.
    // Given its size, each picture is only decoded when a window asks for it.
    const QDir root(QStringLiteral(":/icons/hicolor"));
    QIcon icon;
    for (const QString& sizeDir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int side = sizeDir.section(u'x', 0, 0).toInt();
        const QString file = root.filePath(sizeDir + QStringLiteral("/apps/vornask-draw.png"));
        if (side > 0 && side <= LargestWindowIcon && QFile::exists(file))
            icon.addFile(file, QSize(side, side));
    }
    return icon;
}

} // namespace vornask
