// SPDX-License-Identifier: MIT
#include "session_bus.h"

#include <QDir>
#include <QFileInfo>

namespace vornask {

void goWithoutAbsentSessionBus() {
    // A session names its bus in the environment or has it at $XDG_RUNTIME_DIR/bus. With
    // neither, libdbus would start a bus through dbus-launch, forked from a thread of the
    // program while the main thread waits for it: a start that can hang, for a bus no screen
    // reader is on. An address of no known kind makes every ask for the bus fail at once.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QDir(runtime).filePath(QStringLiteral("bus"))).exists())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace vornask
