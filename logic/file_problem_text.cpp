// SPDX-License-Identifier: MIT
#include "file_problem_text.h"

namespace vornask {

namespace {

// Held open by a program that shares it with no one, as Excel holds what it has open.
QString inUse() {
    return QStringLiteral("文件正被其他程序使用（例如 Excel）");
}

} // namespace

QString fileProblemText(FileProblem problem, const QString& systemReason, int item) {
    switch (problem) {
    case FileProblem::None:
        return QString();
    case FileProblem::Link:
        return QStringLiteral("该文件名是一个符号链接，为安全起见不经由链接写入"
                              "（链接及其指向的文件都没有改动）");
    case FileProblem::Folder:
        return QStringLiteral("该名称已被一个文件夹占用");
    case FileProblem::SpecialFile:
        return QStringLiteral("该名称已被一个设备、管道等特殊文件占用");
    case FileProblem::ReadOnlyFile:
        return QStringLiteral("原有的导出文件是只读的");
    case FileProblem::FolderRefused:
        return QStringLiteral("该文件夹不允许新建文件");
    case FileProblem::PathTooLong:
        return QStringLiteral("文件路径过长");
    case FileProblem::NoPermission:
        return QStringLiteral("没有写入权限");
    case FileProblem::InUse:
        return inUse() + QStringLiteral("，请关闭后再导出");
    case FileProblem::DiskFull:
        return QStringLiteral("磁盘空间不足");
    case FileProblem::TooLarge:
        return QStringLiteral("文件超出了系统允许的大小");
    case FileProblem::DeviceError:
        return QStringLiteral("磁盘读写出错");
    case FileProblem::Encoding: {
        // Only the export is written in a code page; the class list is UTF-8.
        const QString text = QStringLiteral("含有无法用 GBK 编码保存的字符");
        return item > 0 ? QStringLiteral("第 %1 项").arg(item) + text : text;
    }
    case FileProblem::Other:
        break;
    }
    return QStringLiteral("未知错误（%1）").arg(systemReason);
}

QString fileReadingProblemText(FileProblem problem, const QString& systemReason) {
    switch (problem) {
    case FileProblem::Folder:
        return QStringLiteral("这是一个文件夹，不是文本文件");
    case FileProblem::SpecialFile:
        return QStringLiteral("这是一个设备、管道等特殊文件，不是文本文件");
    case FileProblem::NoPermission:
        return QStringLiteral("没有读取这个文件的权限");
    case FileProblem::InUse:
        return inUse() + QStringLiteral("，请先在那个程序中关闭这个文件");
    default:
        // The rest say the same of a reading as of a writing.
        return fileProblemText(problem, systemReason);
    }
}

} // namespace vornask
