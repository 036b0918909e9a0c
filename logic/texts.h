// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask::texts {

inline QString start() {
    return QStringLiteral("开始");
}
inline QString stop() {
    return QStringLiteral("停止");
}
inline QString notice() {
    return QStringLiteral("提示");
}

} // namespace vornask::texts
