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
// Said, captioned notice(), by a draw without repeats that finds nobody left.
inline QString everyoneDrawn() {
    return QStringLiteral("全班都已抽到。清除列表后重新开始。");
}

} // namespace vornask::texts
