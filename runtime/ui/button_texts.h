// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask::buttons {

// The buttons of the program's own dialogs that ask, named by the program, so that they read
// the same with or without Qt's translation loaded.
inline QString ok() {
    return QStringLiteral("确定");
}
inline QString cancel() {
    return QStringLiteral("取消");
}

} // namespace vornask::buttons
