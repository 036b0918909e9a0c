#include "export_winners.h"

#include "ansi_text.h"
#include "texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vornask {

namespace {

struct Attempt {
    AnsiTextWriter::Error error = AnsiTextWriter::Error::None;
    QString reason;
    int badLine = -1;
};

Attempt writeLines(const QString& path, const QStringList& lines) {
    AnsiTextWriter writer(path);
    Attempt attempt;
    bool ok = writer.open();
    for (int i = 0; ok && i < lines.size(); ++i) {
        ok = writer.writeLine(lines[i]);
        if (!ok)
            attempt.badLine = i;
    }
    ok = ok && writer.commit();
    attempt.error = writer.error();
    attempt.reason = writer.systemReason();
    return attempt;
}

QString describe(const Attempt& attempt) {
    QString why;
    switch (attempt.error) {
    case AnsiTextWriter::Error::None:
        break;
    case AnsiTextWriter::Error::Open:
        why = QStringLiteral("无法创建文件");
        break;
    case AnsiTextWriter::Error::Encoding:
        return QStringLiteral("第 %1 项含有无法用 %2 编码保存的字符")
            .arg(attempt.badLine + 1)
            .arg(ansiCodePageName());
    case AnsiTextWriter::Error::Write:
        why = QStringLiteral("写入文件时出错（磁盘可能已满）");
        break;
    case AnsiTextWriter::Error::Commit:
        why = QStringLiteral("无法保存文件或替换原有文件");
        break;
    }
    if (!attempt.reason.isEmpty())
        why += QStringLiteral("（%1）").arg(attempt.reason);
    return why;
}

// The folder itself refuses new files, as an installed program's folder usually does.
bool folderRefused(const QString& path, const Attempt& attempt) {
    return attempt.error == AnsiTextWriter::Error::Open && !QFileInfo(path).isDir();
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

    QString path = QDir(folders.programFolder()).filePath(exportFileName());
    Attempt attempt = writeLines(path, lines);
    bool moved = false;
    if (folderRefused(path, attempt)) {
        const QString documents = folders.documentsFolder();
        if (!documents.isEmpty() && QDir().mkpath(documents)) {
            path = QDir(documents).filePath(exportFileName());
            attempt = writeLines(path, lines);
            moved = true;
        }
    }

    const QString shown = QDir::toNativeSeparators(path);
    if (attempt.error != AnsiTextWriter::Error::None) {
        messages.show(
            QStringLiteral("导出失败：无法写入“%1”。\n原因：%2").arg(shown, describe(attempt)),
            texts::notice());
        return {false, path};
    }
    if (moved)
        messages.show(
            QStringLiteral("导出完毕\n程序所在文件夹不可写入，名单已保存到：\n%1").arg(shown),
            texts::notice());
    else
        messages.show(QStringLiteral("导出完毕"), texts::notice());
    return {true, path};
}

} // namespace vornask
