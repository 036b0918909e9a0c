// SPDX-License-Identifier: MIT
#include "qt_versions.h"
#include "session_bus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace vornask;

// Checks what goWithoutAbsentSessionBus does to the bus address in the process's environment. An
// address already set is kept, even an empty one; with none set, the runtime folder decides: a bus
// there leaves the variable unset, otherwise it becomes "disabled:". Each row sets or unsets both
// variables itself, so no row depends on the one before.
class TestSessionBus : public QObject {
    Q_OBJECT
private slots:
    void anAbsentBusIsNotStarted_data();
    void anAbsentBusIsNotStarted();
};

using MaybeText = std::optional<QByteArray>;
Q_DECLARE_METATYPE(MaybeText)

void TestSessionBus::anAbsentBusIsNotStarted_data() {
    QTest::addColumn<MaybeText>("address");  // DBUS_SESSION_BUS_ADDRESS, or unset
    QTest::addColumn<int>("runtime");        // 0: XDG_RUNTIME_DIR unset, 1: without bus, 2: with
    QTest::addColumn<MaybeText>("expected"); // the address after
    const QByteArray desktop = "unix:path=/run/user/1000/bus";
    QTest::newRow("the desktop's bus") << MaybeText(desktop) << 1 << MaybeText(desktop);
    // MaybeText("") is a variable set to nothing, MaybeText() one that is not set.
    QTest::newRow("an empty address") << MaybeText("") << 0 << MaybeText("");
    QTest::newRow("the bus in the runtime folder") << MaybeText() << 2 << MaybeText();
    QTest::newRow("no bus in the runtime folder") << MaybeText() << 1 << MaybeText("disabled:");
    QTest::newRow("no runtime folder") << MaybeText() << 0 << MaybeText("disabled:");
}

void TestSessionBus::anAbsentBusIsNotStarted() {
    QFETCH(MaybeText, address);
    QFETCH(int, runtime);
    QFETCH(MaybeText, expected);
    const char* const name = "DBUS_SESSION_BUS_ADDRESS";
    if (address)
        qputenv(name, *address);
    else
        qunsetenv(name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (runtime == 0) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        if (runtime == 2) {
            // An ordinary file is enough here, since only the name "bus" in the folder is put to
            // the test.
            QFile bus(QDir(folder.path()).filePath(u"bus"_s));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
    }

    goWithoutAbsentSessionBus();
    // Checked apart from the value, because qgetenv gives an empty array for an unset variable as
    // well as for an empty one.
    QCOMPARE(qEnvironmentVariableIsSet(name), expected.has_value());
    if (expected)
        QCOMPARE(qgetenv(name), *expected);
}

QTEST_GUILESS_MAIN(TestSessionBus)
#include "tst_session_bus.moc"
