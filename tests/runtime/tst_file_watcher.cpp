// SPDX-License-Identifier: MIT
// The system's file watcher on real files, saved the ways editors save them.
#include "file_watcher.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vornask;

namespace {

enum class Save { InPlace, ByRename, DeletedAndMadeAgain };

bool writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A watcher of one file, and what the file held each time the watcher told of a change.
struct Fixture {
    Fixture() {
        QObject::connect(&watcher, &FileWatcher::changed, [this] {
            QFile file(path);
            seen.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        });
    }

    // Saves the file and waits until the watcher tells of it: a call once the file holds the
    // new bytes (several calls may come for one save).
    void save(Save how, const QByteArray& bytes) {
        switch (how) {
        case Save::InPlace:
            QVERIFY(writeInPlace(path, bytes));
            break;
        case Save::ByRename: {
            // A new file beside it, renamed over it.
            QSaveFile file(path);
            file.setDirectWriteFallback(false);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
            QVERIFY(file.commit());
            break;
        }
        case Save::DeletedAndMadeAgain:
            // The removal is told too; the file made again is watched from then on.
            seen.clear();
            QVERIFY(QFile::remove(path));
            QTRY_VERIFY(seen.contains(QByteArray()));
            QVERIFY(writeInPlace(path, bytes));
            break;
        }
        QTRY_VERIFY2(seen.contains(bytes), bytes.trimmed().constData());
    }

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("名单.txt"));
    SystemFileWatcher watcher;
    QList<QByteArray> seen;
};

} // namespace

Q_DECLARE_METATYPE(Save)

class TestFileWatcher : public QObject {
    Q_OBJECT
private slots:
    void everySaveIsTold_data();
    void everySaveIsTold();
    void aFileMadeWhereNoneWasIsTold();
};

void TestFileWatcher::everySaveIsTold_data() {
    QTest::addColumn<Save>("first");
    QTest::addColumn<Save>("second");
    const QList<std::pair<Save, const char*>> saves = {
        {Save::InPlace, "in place"},
        {Save::ByRename, "by rename"},
        {Save::DeletedAndMadeAgain, "deleted and made again"}};
    // The second save shows the watch outlives the first: a rename or a removal ends the
    // system's watch on the file that was there.
    for (const auto& [first, firstName] : saves)
        for (const auto& [second, secondName] : saves)
            QTest::addRow("%s, then %s", firstName, secondName) << first << second;
}

void TestFileWatcher::everySaveIsTold() {
    QFETCH(Save, first);
    QFETCH(Save, second);
    Fixture f;
    QVERIFY(f.folder.isValid());
    // Same size each time: only the bytes differ.
    QVERIFY(writeInPlace(f.path, "one\r\n"));
    f.watcher.watch(f.path);
    f.save(first, "two\r\n");
    if (QTest::currentTestFailed())
        return;
    f.save(second, "six\r\n");
}

void TestFileWatcher::aFileMadeWhereNoneWasIsTold() {
    Fixture f;
    QVERIFY(f.folder.isValid());
    f.watcher.watch(f.path);
    QVERIFY(writeInPlace(f.path, "one\r\n"));
    QTRY_VERIFY(f.seen.contains("one\r\n"));
    f.save(Save::InPlace, "two\r\n");
}

QTEST_GUILESS_MAIN(TestFileWatcher)
#include "tst_file_watcher.moc"
