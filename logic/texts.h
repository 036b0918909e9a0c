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
// Said, captioned notice(), when the system has no program to open a class list with; %1 is
// the list's path: for a text file, and for a sheet.
inline QString noTextEditor() {
    return QStringLiteral("无法打开文本编辑器。请自己打开名单文件：\n%1");
}
inline QString noSheetProgram() {
    return QStringLiteral("这台电脑上没有能打开 Excel 文件的程序（例如 Excel 或 WPS）。"
                          "请装上其中一个，再打开名单文件：\n%1");
}
// Said, captioned notice(), by a draw without repeats that finds nobody left.
inline QString everyoneDrawn() {
    return QStringLiteral("全班都已抽到。清除列表后重新开始。");
}
// Said, captioned notice(), by a draw when every pupil of the class is marked absent today.
inline QString everyoneAbsent() {
    return QStringLiteral("今天全班都记为缺席，没有人可以抽取。请在“班级”→“今天缺席…”中取消勾选。");
}

} // namespace vornask::texts
