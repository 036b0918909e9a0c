// SPDX-License-Identifier: MIT
#include "built.h"
#include "files.h"
#include "layout.h"
#include "main_window_test_case.h"
#include "qt_message_box.h"
#include "qt_versions.h"
#include "status_line.h"

#include <QAccessible>
#include <QDir>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace vornask;
using namespace vornask::test;

namespace {

struct NameChange {
    QObject* object;
    QString name; // as a screen reader reads it when the event arrives
};

QList<NameChange> nameChanges;
QList<QObject*> alerts; // what screen readers read out as a box opening

void recordNameChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Alert)
        alerts.append(event->object());
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* target = event->accessibleInterface();
    nameChanges.append({event->object(), target ? target->text(QAccessible::Name) : u"?"_s});
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(widget);
    return target ? target->text(QAccessible::Name) : u"(none)"_s;
}

} // namespace

class TestAccessibility : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Events reach assistive technology only once some tool has asked for them, as a
        // screen reader does on start.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(recordNameChange);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init() {
        MainWindowTestCase::init();
        nameChanges.clear();
        alerts.clear();
    }

    void everyControlIsNamedByItsText();
    void drawTickAndClearAnnounceLabel2();
    void theSameEntryDrawnAgainIsAnnouncedAgain();
    void rollingIsAnnouncedAFewTimesASecond_data();
    void rollingIsAnnouncedAFewTimesASecond();
    void theBoxAboutTheClassListIsReadOutAtEachSave();
    void theStatusLineIsHeardAtEachChange();

private:
    // The names announced for Label2 since the test began.
    QStringList label2Names() const {
        QStringList names;
        for (const NameChange& change : nameChanges)
            if (change.object == h_->drawnName())
                names.append(change.name);
        return names;
    }
};

void TestAccessibility::everyControlIsNamedByItsText() {
    const QHash<QString, QString> form1Names = {
        {u"Command1"_s, u"抽签"_s},     {u"Label1"_s, u"中奖名单"_s},
        {u"Label2"_s, QString()},       {u"List1"_s, u"中奖名单"_s},
        {u"Command2"_s, u"清除列表"_s}, {u"Command3"_s, u"删除选中"_s},
        {u"Command4"_s, u"设置"_s},     {u"Command5"_s, u"添加标签"_s},
        {u"Command6"_s, u"清除标签"_s}, {u"Command7"_s, u"退出"_s},
        {u"Command8"_s, u"开始"_s},     {u"Command9"_s, u"导出到txt"_s},
        {u"Label3"_s, u"速度"_s},       {u"Text1"_s, u"速度"_s},
        // The status line reads whole: which class, and how many.
        {u"StatusLine"_s, u"示例名单 · %1 人"_s.arg(Roster::builtIn().size())}};
    const QHash<QString, QString> form2Names = {{u"Label1"_s, u"软件版本："_s},
                                                {u"Label2"_s, vornask::test::builtVersion()},
                                                {u"Label3"_s, u"新版下载："_s},
                                                {u"Label4"_s, u"点击下载"_s}};

    h_->click(form1::SettingsButton);
    const QList<SettingsWindow*> settings = openSettingsWindows();
    QCOMPARE(settings.size(), 1);
    const QList<std::pair<QWidget*, QHash<QString, QString>>> windows = {
        {h_->form, form1Names}, {settings.first(), form2Names}};
    for (const auto& [window, names] : windows) {
        QList<QWidget*> controls =
            window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // The window's menu is not one of its controls; its entries are named by their text.
        controls.erase(
            std::remove_if(controls.begin(), controls.end(),
                           [](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; }),
            controls.end());
        QCOMPARE(controls.size(), names.size());
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            QVERIFY2(names.contains(name), qPrintable(name));
            QCOMPARE(accessibleName(control), names.value(name));
        }
    }
    QCOMPARE(accessibleName(h_->form), vornask::test::builtCaption());
    QCOMPARE(accessibleName(settings.first()), u"设置"_s);

    // Label2 is named by what it shows.
    h_->click(form1::DrawButton);
    QCOMPARE(accessibleName(h_->drawnName()), scriptedEntry(0));
}

void TestAccessibility::drawTickAndClearAnnounceLabel2() {
    h_->click(form1::DrawButton);
    QCOMPARE(label2Names(), QStringList{scriptedEntry(0)});

    // Adding what is shown writes nothing to the label.
    h_->click(form1::AddButton);
    h_->click(form1::DrawnName);
    QCOMPARE(label2Names().size(), 1);

    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());
    QVERIFY(h_->timer->step());
    h_->click(form1::RollButton);
    QCOMPARE(label2Names(), (QStringList{scriptedEntry(0), scriptedEntry(1), scriptedEntry(2)}));

    // Cleared, and cleared again while already empty: each is one announcement of no name.
    h_->click(form1::ClearNameButton);
    h_->click(form1::ClearNameButton);
    QCOMPARE(label2Names().mid(3), (QStringList{QString(), QString()}));
}

void TestAccessibility::theSameEntryDrawnAgainIsAnnouncedAgain() {
    h_->random = ScriptedRandom({0.5f / 43.0f});
    h_->click(form1::DrawButton);
    h_->click(form1::DrawButton);
    QCOMPARE(label2Names(), QStringList(vornask::test::copies(2, builtInEntry(1))));
}

void TestAccessibility::rollingIsAnnouncedAFewTimesASecond_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("announcedTicks");
    QTest::newRow("10 ms: one name in 25, and the last")
        << u"10"_s << 100 << QList<int>{0, 25, 50, 75, 99};
    QTest::newRow("100 ms: one in 3, the last among them")
        << u"100"_s << 10 << QList<int>{0, 3, 6, 9};
    QTest::newRow("1 ms: one in 250") << u"1"_s << 600 << QList<int>{0, 250, 500, 599};
    QTest::newRow("a second: each one") << u"1000"_s << 3 << QList<int>{0, 1, 2};
}

// At up to a thousand names a second a screen reader would read nothing through; it hears a
// name every quarter of a second of rolling, reads the label by that name in between, and
// always hears the name left at 停止.
void TestAccessibility::rollingIsAnnouncedAFewTimesASecond() {
    QFETCH(QString, speed);
    QFETCH(int, ticks);
    QFETCH(QList<int>, announcedTicks);
    h_->typeSpeed(speed);
    nameChanges.clear();
    h_->click(form1::RollButton);
    QCOMPARE(h_->timer->interval(), speed.toInt());
    for (int tick = 0; tick < ticks; ++tick) {
        QVERIFY(h_->timer->step());
        const int heard = int(std::count_if(announcedTicks.begin(), announcedTicks.end(),
                                            [tick](int t) { return t <= tick; }));
        if (tick < ticks - 1 && !announcedTicks.contains(tick))
            QCOMPARE(accessibleName(h_->drawnName()), label2Names().value(heard - 1));
    }
    h_->click(form1::RollButton);
    QStringList expected;
    for (int tick : announcedTicks)
        expected.append(scriptedEntry(tick));
    QCOMPARE(label2Names(), expected);
    QCOMPARE(accessibleName(h_->drawnName()), h_->drawnName()->text());
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(ticks - 1));
}

// The one box about the class list says something new at each save, and is heard each time.
void TestAccessibility::theBoxAboutTheClassListIsReadOutAtEachSave() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(u"Vornask名单.txt"_s);
    const QByteArray two = u"王一\r\n王二\r\n"_s.toUtf8();
    QVERIFY(writeFile(path, two));
    h_.reset();
    h_ = std::make_unique<MainWindowHarness>(
        [](QWidget& owner) { return std::make_unique<QtMessageBox>(&owner); },
        RosterInUse{Roster(readRoster(two).entries), path, two});
    alerts.clear();
    for (const QByteArray& saved : {two + u"王三\r\n"_s.toUtf8(), two}) {
        QVERIFY(writeFile(path, saved));
        h_->watcher->change();
        QVERIFY(h_->settle->step());
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), u"名单已更新：共 2 人"_s);
    QCOMPARE(alerts, (QList<QObject*>{box, box}));
    box->button(QMessageBox::Ok)->click();
}

// Heard by its whole text, also where it is drawn cut short.
void TestAccessibility::theStatusLineIsHeardAtEachChange() {
    QWidget window;
    window.resize(layout::mainWindow(form1::Window).size());
    StatusLine* line = makeStatusLine(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    nameChanges.clear();
    const QString longName = QString(40, QChar(u'班'));
    const QStringList texts = {u"初二(3)班 · 52 人 · 还剩 31 人"_s,
                               u"初二(3)班 · 52 人 · 还剩 30 人"_s, longName + u" · 43 人"_s};
    for (const QString& text : texts)
        line->setText(text);
    QStringList heard;
    for (const NameChange& change : nameChanges)
        if (change.object == line)
            heard.append(change.name);
    QCOMPARE(heard, texts);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
