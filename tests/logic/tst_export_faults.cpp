// SPDX-License-Identifier: MIT
// The export when the disk fails under it: a full file system, a file size limit reached at a
// chosen byte, a sync the disk refuses. Each time the earlier export must stay as it was and
// the box must say the export failed.

#include "export_winners.h"
#include "fakes.h"
#include "file_size_limit.h"
#include "files.h"
#include "qt_versions.h"
#include "rosters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace vornask;
using namespace vornask::test;

namespace {

const QByteArray Earlier = "an earlier export, kept\r\n";

// Items of 6 bytes each, 8 with the line end.
QStringList itemsOfBytes(int bytes) {
    return vornask::test::copies(bytes / 8, builtInEntry(1));
}

// What a failed export must leave: the earlier file as it was, nothing beside it, the list
// untouched, and a box that says so.
void checkFailure(const QString& folder, const ExportResult& result, const FakeMessageBox& messages,
                  const QString& reason, const QStringList& extraFiles = {}) {
    QVERIFY(!result.written);
    const QString path = QDir(folder).filePath(exportFileName());
    QCOMPARE(readFile(path), Earlier);
    QStringList expected = extraFiles + QStringList{exportFileName()};
    expected.sort();
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.sort();
    QCOMPARE(files, expected);
    QCOMPARE(messages.shown.size(), 1);
    const QString text = messages.shown[0].text;
    QVERIFY2(text.startsWith(u"导出失败"_s) && text.contains(reason) &&
                 text.contains(u"原有的文件没有改动"_s),
             qPrintable(text));
}

// A file system of 1 MiB in memory, filled up but for what a test leaves free.
class SmallDisk {
public:
    SmallDisk() {
        mounted_ = dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                             "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

    // Fills the disk, then gives back the given number of bytes.
    bool leaveFree(qint64 bytes) {
        const QByteArray filler = QFile::encodeName(QDir(path()).filePath(u"filler"_s));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        qint64 size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), block.size())) > 0;)
            size += n;
        const bool ok = errno == ENOSPC && ::ftruncate(fd, size - bytes) == 0;
        ::close(fd);
        return ok;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Lets no file of this process grow past the given size while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        applied_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    bool applied() const { return applied_; }

private:
    rlimit saved_{};
    bool applied_ = false;
};

} // namespace

class TestExportFaults : public QObject {
    Q_OBJECT
private slots:
    // As the program does: a write past the size limit fails instead of ending the process.
    void initTestCase() { vornask::keepRunningPastFileSizeLimit(); }

    void fullDiskKeepsEarlierFile_data();
    void fullDiskKeepsEarlierFile();
    void sizeLimitAtAnyByteKeepsEarlierFile_data();
    void sizeLimitAtAnyByteKeepsEarlierFile();
    void failedSyncKeepsEarlierFile();
};

void TestExportFaults::fullDiskKeepsEarlierFile_data() {
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<int>("exportBytes");
    QTest::addColumn<bool>("fits");
    QTest::newRow("0 KiB free, 1,600 bytes") << 0 << 1600 << false;
    QTest::newRow("4 KiB free, 8,000 bytes") << 4096 << 8000 << false;
    QTest::newRow("8 KiB free, 12,000 bytes") << 8192 << 12000 << false;
    QTest::newRow("20 KiB free, 23,936 bytes") << 20480 << 23936 << false;
    QTest::newRow("20 KiB free, 16,000 bytes fit") << 20480 << 16000 << true;
}

void TestExportFaults::fullDiskKeepsEarlierFile() {
    QFETCH(int, freeBytes);
    QFETCH(int, exportBytes);
    QFETCH(bool, fits);
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("Mounting a small file system takes root");
    FakeFolders folders;
    folders.program = disk.path();
    QTemporaryDir documents;
    folders.documents = documents.path();
    const QString path = QDir(disk.path()).filePath(exportFileName());
    QVERIFY(writeFile(path, Earlier));
    QVERIFY(disk.leaveFree(freeBytes));

    FakeList list;
    list.items = itemsOfBytes(exportBytes);
    FakeMessageBox messages;
    const ExportResult result = exportWinners(list, folders, messages);
    if (fits) {
        QVERIFY(result.written);
        QCOMPARE(readFile(path).size(), exportBytes);
        return;
    }
    checkFailure(disk.path(), result, messages, u"磁盘空间不足"_s, {u"filler"_s});
    QCOMPARE(QDir(documents.path()).entryList(QDir::Files), QStringList());
}

void TestExportFaults::sizeLimitAtAnyByteKeepsEarlierFile_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("one page") << 4096;
    QTest::newRow("a write buffer") << 16384;
    QTest::newRow("all but the last byte") << 23935;
}

void TestExportFaults::sizeLimitAtAnyByteKeepsEarlierFile() {
    QFETCH(int, limit);
    QTemporaryDir dir;
    FakeFolders folders;
    folders.program = dir.path();
    const QString path = QDir(dir.path()).filePath(exportFileName());
    QVERIFY(writeFile(path, Earlier));
    FakeList list;
    list.items = itemsOfBytes(23936);
    FakeMessageBox messages;
    ExportResult result;
    {
        FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        QVERIFY(sizeLimit.applied());
        result = exportWinners(list, folders, messages);
    }
    checkFailure(dir.path(), result, messages, u"文件超出了系统允许的大小"_s);

    // The same export with room for its last byte goes through.
    FakeMessageBox again;
    {
        FileSizeLimit sizeLimit(23936);
        QVERIFY(exportWinners(list, folders, again).written);
    }
    QCOMPARE(readFile(path).size(), 23936);
}

void TestExportFaults::failedSyncKeepsEarlierFile() {
    if (qEnvironmentVariableIsEmpty("VORNASK_SYNC_FAILS"))
        QSKIP("Run by tst_export_faults_sync, under strace, which makes every sync fail");
    QTemporaryDir dir;
    FakeFolders folders;
    folders.program = dir.path();
    QVERIFY(writeFile(QDir(dir.path()).filePath(exportFileName()), Earlier));
    FakeList list;
    list.items = QStringList{builtInEntry(1), builtInEntry(10), builtInEntry(43)};
    FakeMessageBox messages;
    const ExportResult result = exportWinners(list, folders, messages);
    checkFailure(dir.path(), result, messages, u"磁盘读写出错"_s);
}

QTEST_GUILESS_MAIN(TestExportFaults)
#include "tst_export_faults.moc"
