#include "process_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace vornask {

void prepareProcess() {
    // The drawn name is 96 pixels high (192 at scale 2); Qt caches glyphs only up to 64 pixels
    // unless told otherwise, and would draw the rolling name from outlines on every tick.
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray("256"));
}

} // namespace vornask
