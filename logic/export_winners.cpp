// SPDX-License-Identifier: MIT
#include "export_winners.h"

#include "placed_file.h"
#include "texts.h"

#include <QFileInfo>
#include <QStringList>

namespace vornask {

namespace {

// An earlier export that this one would have replaced, still there as it was.
bool earlierFileKept(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

QString failure(const FileAttempt& attempt) {
    QString text = QStringLiteral("导出失败：无法写入“%1”。\n原因：%2")
                       .arg(shownPath(attempt.path), failureReason(attempt));
    if (earlierFileKept(attempt.path))
        text += QStringLiteral("\n原有的文件没有改动。");
    return text;
}

// What the user is told of an export.
QString report(const PlacedFile& placed) {
    const FileAttempt& beside = placed.beside;
    if (beside.written())
        return QStringLiteral("导出完毕");
    if (!placed.written())
        return failure(beside) + documentsFolderFailure(placed);
    const FileAttempt& moved = *placed.moved;
    // A folder that takes no new file is where an installed program lives: the documents
    // folder is then the list's place, not a fault to warn of.
    QString text =
        beside.problem == FileProblem::FolderRefused
            ? QStringLiteral("导出完毕。名单保存在：\n%1").arg(shownPath(moved.path))
            : QStringLiteral("导出完毕\n名单无法保存到程序所在的文件夹（%1），已改存到：\n%2")
                  .arg(failureReason(beside), shownPath(moved.path));
    if (earlierFileKept(beside.path))
        text += QStringLiteral("\n程序所在文件夹中的“%1”是较早的名单，没有更新。")
                    .arg(shownPath(beside.path));
    return text;
}

} // namespace

QString exportFileName() {
    return QStringLiteral("Vornask中奖名单.txt");
}

ExportResult exportWinners(const ListControl& list, const Folders& folders, MessageBox& messages,
                           const QString& fileName) {
    QStringList lines;
    const int count = list.count();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(list.item(i));

    const PlacedFile placed =
        writeBesideProgram(folders, fileName, lines, TextEncoding::Gbk);
    messages.show(report(placed), texts::notice());
    return {placed.written(), placed.last().path};
}

} // namespace vornask
