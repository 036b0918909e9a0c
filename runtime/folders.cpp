#include "folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace vornask {

QString SystemFolders::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString SystemFolders::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace vornask
