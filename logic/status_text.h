// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace vornask {

// The status line below the big buttons: the class in use and its size, the pupils absent
// today if any, and, while 不重复抽取 is on, how many are left to draw, e.g.
// "初二(3)班 · 52 人 · 缺席 2 · 还剩 31 人". `listFile`, the name of the file the class is
// read from, is said after the class while the class has other files beside it:
// "默认名单（Vornask名单.txt） · 43 人".
QString statusText(const QString& className, int size, int absent, std::optional<int> left,
                   const QString& listFile = QString());

} // namespace vornask
