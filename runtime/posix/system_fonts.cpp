// SPDX-License-Identifier: MIT
#include "system_fonts.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace vornask {

void startReadingSystemFonts() {
    // Some 6 ms, most of it fontconfig reading its configuration: on another thread it goes on
    // beside the building of the main window, whose first text is measured only after most of
    // its controls are made. Qt's font database is safe to ask from any thread.
    QThreadPool::globalInstance()->start([] {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        static_cast<void>(QFontDatabase::families());
#else
        static_cast<void>(QFontDatabase().families());
#endif
    });
}

} // namespace vornask
