// SPDX-License-Identifier: MIT
// The sync that ends every export, and the error it leaves for the message when it fails.

#include "disk_sync.h"
#include "file_problem.h"
#include "qt_versions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using vornask::FileProblem;

class TestDiskSync : public QObject {
    Q_OBJECT
private slots:
    void syncsAnOpenFile();
    void aFileNotOpenSaysSo();
};

void TestDiskSync::syncsAnOpenFile() {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"out.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QCOMPARE(file.write("王\r\n"), qint64(5));
    QVERIFY(vornask::syncToDisk(file));
}

// Without a handle there is nothing to sync, and the reason must be that, not whatever an
// earlier call left behind: the message would otherwise blame a full disk.
void TestDiskSync::aFileNotOpenSaysSo() {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"out.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
#ifdef Q_OS_WIN
    SetLastError(ERROR_DISK_FULL);
    const int expected = ERROR_INVALID_HANDLE;
#else
    errno = ENOSPC;
    const int expected = EBADF;
#endif
    const bool synced = vornask::syncToDisk(file);
    const int code = vornask::lastSystemError();
    QVERIFY(!synced);
    QCOMPARE(code, expected);
    QCOMPARE(vornask::problemOfSystemError(code), FileProblem::Other);
}

QTEST_GUILESS_MAIN(TestDiskSync)
#include "tst_disk_sync.moc"
