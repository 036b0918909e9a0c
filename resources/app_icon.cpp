#include "app_icon.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace vornask {

QIcon appIcon() {
    // Walk the embedded hicolor folders rather than repeat the list of sizes here.
    const QDir root(QStringLiteral(":/icons/hicolor"));
    QIcon icon;
    for (const QString& sizeDir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = root.filePath(sizeDir + QStringLiteral("/apps/vornask-draw.png"));
        if (QFile::exists(file)) {
            icon.addFile(file);
        }
    }
    return icon;
}

} // namespace vornask
