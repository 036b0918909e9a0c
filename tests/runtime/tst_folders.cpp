// SPDX-License-Identifier: MIT
// The documents folder the export falls back to exists only for a user with a home.

#include "folders.h"
#include "qt_versions.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Checks documentsFolder() against the HOME of the moment: a temporary root holds one real home,
// each row points HOME at it, at a missing folder, at the root folder or at nothing, and the
// answer must be a path only for the real one. The environment belongs to the whole process, so
// HOME is put back before the results are compared.
class TestFolders : public QObject {
    Q_OBJECT
private slots:
    void documentsOnlyInAnExistingHome_data();
    void documentsOnlyInAnExistingHome();
};

void TestFolders::documentsOnlyInAnExistingHome_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<bool>("hasDocuments");
    QTest::newRow("an existing home") << u"home"_s << true;
    QTest::newRow("HOME unset") << QString() << false;
    QTest::newRow("HOME names a missing folder") << u"missing/home"_s << false;
    QTest::newRow("HOME is the root folder") << u"/"_s << false;
}

void TestFolders::documentsOnlyInAnExistingHome() {
#ifdef Q_OS_WIN
    QSKIP("Windows finds the documents folder through the shell, not through HOME");
#else
    QFETCH(QString, home);
    QFETCH(bool, hasDocuments);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"home"_s));
    // No user-dirs file that could name another documents folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(u"config"_s)));
    const QByteArray saved = qgetenv("HOME");
    // A relative name is placed under the temporary root, while "/" is taken as it stands.
    if (home.isEmpty())
        qunsetenv("HOME");
    else
        qputenv("HOME", QFile::encodeName(home.startsWith(u'/') ? home : root.filePath(home)));

    const QString documents = vornask::SystemFolders().documentsFolder();
    qputenv("HOME", saved);
    if (hasDocuments)
        QCOMPARE(documents, root.filePath(u"home/Documents"_s));
    else
        QCOMPARE(documents, QString());
    // Asking for the folder must not create the missing home on the way.
    QVERIFY(!QFileInfo::exists(root.filePath(u"missing"_s)));
#endif
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
