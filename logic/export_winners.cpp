// SPDX-License-Identifier: MIT
#include "export_winners.h"

#include "file_problem_text.h"
#include "gbk_text.h"
#include "texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vornask {

namespace {

struct Attempt {
    QString path;
    FileProblem problem = FileProblem::None;
    QString systemReason;
    int badLine = -1;

    bool written() const { return problem == FileProblem::None; }
};

Attempt writeLines(const QString& path, const QStringList& lines) {
    GbkTextWriter writer(path);
    Attempt attempt;
    attempt.path = path;
    bool ok = writer.open();
    for (int i = 0; ok && i < lines.size(); ++i) {
        ok = writer.writeLine(lines[i]);
        if (!ok)
            attempt.badLine = i;
    }
    ok = ok && writer.commit();
    attempt.problem = writer.problem();
    attempt.systemReason = writer.systemReason();
    return attempt;
}

QString describe(const Attempt& attempt) {
    if (attempt.problem == FileProblem::Encoding)
        return QStringLiteral("第 %1 项含有无法用 GBK 编码保存的字符").arg(attempt.badLine + 1);
    return fileProblemText(attempt.problem, attempt.systemReason);
}

// What keeps the file out of the program's folder but may not keep it out of another.
bool worthAnotherFolder(FileProblem problem) {
    return problem == FileProblem::ReadOnlyFile || problem == FileProblem::FolderRefused ||
           problem == FileProblem::PathTooLong;
}

// An earlier export that this one would have replaced, still there as it was.
bool earlierFileKept(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString failure(const Attempt& attempt) {
    QString text = QStringLiteral("导出失败：无法写入“%1”。\n原因：%2")
                       .arg(shown(attempt.path), describe(attempt));
    if (earlierFileKept(attempt.path))
        text += QStringLiteral("\n原有的文件没有改动。");
    return text;
}

// The documents folder to write into instead, made if it is missing but its parent is there.
QString usableDocumentsFolder(const Folders& folders) {
    const QString documents = folders.documentsFolder();
    if (documents.isEmpty())
        return QString();
    if (QFileInfo(documents).isDir() || QDir().mkdir(documents))
        return documents;
    return QString();
}

} // namespace

QString exportFileName() {
    return QStringLiteral("Vornask中奖名单.txt");
}

ExportResult ExportWinners(const ListControl& list, const Folders& folders, MessageBox& messages) {
    QStringList lines;
    const int count = list.count();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(list.item(i));

    const Attempt beside =
        writeLines(QDir(folders.programFolder()).filePath(exportFileName()), lines);
    if (beside.written()) {
        messages.show(QStringLiteral("导出完毕"), texts::notice());
        return {true, beside.path};
    }
    if (!worthAnotherFolder(beside.problem)) {
        messages.show(failure(beside), texts::notice());
        return {false, beside.path};
    }

    const QString documents = usableDocumentsFolder(folders);
    if (documents.isEmpty()) {
        messages.show(failure(beside) +
                          QStringLiteral("\n找不到用户的文档文件夹，名单无法改存到别处。"),
                      texts::notice());
        return {false, beside.path};
    }
    const Attempt moved = writeLines(QDir(documents).filePath(exportFileName()), lines);
    if (!moved.written()) {
        messages.show(failure(beside) + QStringLiteral("\n改存到“%1”也失败了。\n原因：%2")
                                            .arg(shown(moved.path), describe(moved)),
                      texts::notice());
        return {false, moved.path};
    }
    // A folder that takes no new file is where an installed program lives: the documents
    // folder is then the list's place, not a fault to warn of.
    QString text =
        beside.problem == FileProblem::FolderRefused
            ? QStringLiteral("导出完毕。名单保存在：\n%1").arg(shown(moved.path))
            : QStringLiteral("导出完毕\n名单无法保存到程序所在的文件夹（%1），已改存到：\n%2")
                  .arg(describe(beside), shown(moved.path));
    if (earlierFileKept(beside.path))
        text += QStringLiteral("\n程序所在文件夹中的“%1”是较早的名单，没有更新。")
                    .arg(shown(beside.path));
    messages.show(text, texts::notice());
    return {true, moved.path};
}

} // namespace vornask
