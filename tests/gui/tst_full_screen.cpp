// SPDX-License-Identifier: MIT
// 全屏显示 (F11): the main window fills its screen and everything in it grows by one factor,
// centred; Esc or F11 puts back the window and every control as they were, to the pixel.
// Run on two screens, 1920 x 1080 and 1280 x 1024 beside it (screens_full_screen.json); under
// Wine, on the one screen of its virtual desktop.
#include "design.h"
#include "ink.h"
#include "layout.h"
#include "main_window_test_case.h"
#include "name_label.h"
#include "qt_versions.h"
#include "scaling.h"

#include <QAction>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>

#if __has_include(<qpa/qplatformnativeinterface.h>)
#include <qpa/qplatformnativeinterface.h>
#define VORNASK_CAN_RESIZE_SCREENS 1
#endif

#include <cmath>

using namespace vornask;
using namespace vornask::test;

namespace {

// Each control the design places, by object name.
QList<const char*> placedControls() {
    QList<const char*> names;
    for (const layout::Place& place : layout::mainWindowPlaces)
        if (qstrcmp(place.name, form1::Window) != 0)
            names.append(place.name);
    return names;
}

// How everything in the window is: each control's place and font, and the window's picture.
struct Looks {
    QRect window;
    QList<QRect> places;
    QList<QFont> fonts;
    QImage picture;
};

// Gives the offscreen platform's screen `name` a new size, as a projector does when its
// resolution is changed; false where the platform cannot.
bool resizeScreen(const QString& name, QSize size) {
#ifdef VORNASK_CAN_RESIZE_SCREENS
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (QGuiApplication::platformName() != u"offscreen"_s || !native)
        return false;
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
    auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    if (!get || !set)
        return false;
    QJsonObject configuration = get(native);
    QJsonArray screens = configuration[u"screens"_s].toArray();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QJsonObject screen = screens[i].toObject();
        if (screen[u"name"_s].toString() != name)
            continue;
        screen[u"width"_s] = size.width();
        screen[u"height"_s] = size.height();
        screens[i] = screen;
    }
    configuration[u"screens"_s] = screens;
    set(configuration, native);
    return true;
#else
    Q_UNUSED(name);
    Q_UNUSED(size);
    return false;
#endif
}

} // namespace

// A helper's failure ends the test that called it.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

class TestFullScreen : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A steady cursor in the speed box, so that pictures taken apart are alike.
        QApplication::setCursorFlashTime(0);
    }
    void everythingGrowsByOneFactor_data();
    void everythingGrowsByOneFactor();
    void leavingPutsBackEverything_data();
    void leavingPutsBackEverything();
    void followsItsScreen();
    void maximisingLaysNothingOut();
    void controlsWorkAtTheirNewPlaces();
    void drawnNameStaysWhole_data();
    void drawnNameStaysWhole();

private:
    QWidget* control(const char* name) const { return h_->control(name); }
    NameLabel* label() const { return qobject_cast<NameLabel*>(h_->drawnName()); }
    QAction* entry() const {
        return h_->form->findChild<QAction*>(QLatin1String(form1::FullScreenEntry));
    }
    // Moves the window onto the screen, as a user drags it there.
    void moveOnto(QScreen* screen);
    // Where the focus is, as a user presses it.
    void pressF11() const {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : h_->form.data(), Qt::Key_F11);
    }
    // Fails unless the window fills `area` and every control is at its design place grown to it.
    void verifyGrownTo(const QRect& area);
    Looks looks() const;
    void verifyLooks(const Looks& expected);
    // A few winners, one selected, and a name drawn.
    void fillWindow();
};

void TestFullScreen::moveOnto(QScreen* screen) {
    h_->form->move(screen->geometry().topLeft() + QPoint(100, 80));
    QTRY_COMPARE(h_->form->screen(), screen);
}

void TestFullScreen::verifyGrownTo(const QRect& area) {
    QTRY_COMPARE(h_->form->geometry(), area);
    QVERIFY(h_->form->isFullScreen());
    // The arithmetic is tst_scaling's; here, that every control goes through it.
    const Scaling scaling(QSize(665, 456), area.size());
    for (const char* name : placedControls()) {
        QWidget* control = this->control(name);
        QVERIFY2(control->geometry() == scaling.rect(layout::mainWindow(name)), name);
        const QFont designFont = design::mainWindowFont(name);
        QVERIFY2(
            qFuzzyCompare(control->font().pointSizeF(), designFont.pointSizeF() * scaling.factor()),
            name);
        QVERIFY2(control->font().families() == designFont.families(), name);
    }
    QVERIFY(qFuzzyCompare(label()->sizeFactor(), scaling.factor()));
    // The whole design centred: as much white on either side, to a pixel.
    const QRect whole = scaling.rect(QRect(0, 0, 665, 456));
    QVERIFY(whole.left() == 0 || whole.top() == 0);
    QVERIFY(qAbs(whole.left() - (area.width() - 1 - whole.right())) <= 1);
    QVERIFY(qAbs(whole.top() - (area.height() - 1 - whole.bottom())) <= 1);
}

Looks TestFullScreen::looks() const {
    Looks shown{h_->form->geometry(), {}, {}, h_->form->grab().toImage()};
    for (const char* name : placedControls()) {
        shown.places.append(control(name)->geometry());
        shown.fonts.append(control(name)->font());
    }
    return shown;
}

void TestFullScreen::verifyLooks(const Looks& expected) {
    QTRY_COMPARE(h_->form->geometry(), expected.window);
    const Looks now = looks();
    const QList<const char*> names = placedControls();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(now.places[i] == expected.places[i], names[i]);
        QVERIFY2(now.fonts[i] == expected.fonts[i], names[i]);
        QVERIFY2(now.fonts[i].pointSizeF() == expected.fonts[i].pointSizeF(), names[i]);
    }
    QCOMPARE(label()->sizeFactor(), 1.0);
    QCOMPARE(now.picture, expected.picture);
}

void TestFullScreen::fillWindow() {
    for (int i = 0; i < 3; ++i) {
        h_->click(form1::DrawButton);
        h_->click(form1::AddButton);
    }
    h_->selectItem(1);
    h_->click(form1::DrawButton);
    QVERIFY(!h_->drawnName()->text().isEmpty());
}

void TestFullScreen::everythingGrowsByOneFactor_data() {
    QTest::addColumn<int>("screen");
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        QTest::addRow("%s", qPrintable(screens[i]->name())) << i;
}

void TestFullScreen::everythingGrowsByOneFactor() {
    QFETCH(int, screen);
    QScreen* onto = QGuiApplication::screens().at(screen);
    CHECKED(moveOnto(onto));
    CHECKED(fillWindow());
    const int designRow = h_->winnersList()->visualItemRect(h_->winnersList()->item(0)).height();
    pressF11();
    CHECKED(verifyGrownTo(onto->geometry()));
    QVERIFY(entry()->isChecked());
    // The list's rows grow with its font.
    const qreal factor = label()->sizeFactor();
    QTRY_VERIFY(h_->winnersList()->visualItemRect(h_->winnersList()->item(0)).height() >=
                designRow * factor * 0.9);
    // White around the design's area and in it: the window's ground fills the screen.
    const QImage picture = h_->form->grab().toImage();
    QCOMPARE(picture.size(), onto->geometry().size() * h_->form->devicePixelRatioF());
    QCOMPARE(QColor(picture.pixel(1, 1)), QColor(Qt::white));
    QCOMPARE(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), QColor(Qt::white));
}

void TestFullScreen::leavingPutsBackEverything_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << u"Esc"_s;
    QTest::newRow("F11") << u"F11"_s;
    QTest::newRow("the menu") << u"menu"_s;
}

void TestFullScreen::leavingPutsBackEverything() {
    QFETCH(QString, how);
    CHECKED(fillWindow());
    h_->form->move(150, 120);
    QTRY_COMPARE(h_->form->pos(), QPoint(150, 120));
    // In the speed box, which keeps the keys it edits with.
    h_->speedBox()->setFocus();
    QTRY_VERIFY(h_->speedBox()->hasFocus());
    const Looks before = looks();
    QCOMPARE(before.window.size(), QSize(665, 456));
    // Esc means nothing to a window not full screen.
    QTest::keyClick(h_->form, Qt::Key_Escape);
    QVERIFY(!h_->form->isFullScreen());

    pressF11();
    CHECKED(verifyGrownTo(h_->form->screen()->geometry()));
    if (how == u"Esc"_s) {
        QTest::keyClick(h_->speedBox(), Qt::Key_Escape);
    } else if (how == u"F11"_s) {
        pressF11();
    } else {
        QAction* entry = h_->menuEntry(form1::FullScreenEntry);
        QVERIFY(entry && entry->isChecked());
        entry->trigger();
    }
    QVERIFY(!h_->form->isFullScreen());
    QVERIFY(!entry()->isChecked());
    CHECKED(verifyLooks(before));
    // And in again, by the menu, once the system has told of the window's leaving.
    QCoreApplication::processEvents();
    h_->menuEntry(form1::FullScreenEntry)->trigger();
    CHECKED(verifyGrownTo(h_->form->screen()->geometry()));
}

void TestFullScreen::followsItsScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    CHECKED(moveOnto(screens.first()));
    const QRect normal = h_->form->geometry();
    pressF11();
    CHECKED(verifyGrownTo(screens.first()->geometry()));
    QScreen* screen = screens.first();
    if (screens.size() > 1) {
        // Sent to the other screen, as the system does when a screen goes.
        screen = screens.at(1);
        h_->form->windowHandle()->setScreen(screen);
        CHECKED(verifyGrownTo(screen->geometry()));
    }
    // The projector's resolution changed while full screen.
    const QSize size = screen->size();
    if (resizeScreen(screen->name(), QSize(1024, 768))) {
        verifyGrownTo(QRect(screen->geometry().topLeft(), QSize(1024, 768)));
        resizeScreen(screen->name(), size);
        if (QTest::currentTestFailed())
            return;
    } else {
        qInfo("The screen's size cannot be changed here: only the move to another is checked");
    }
    pressF11();
    QTRY_COMPARE(h_->form->geometry(), normal);
}

void TestFullScreen::maximisingLaysNothingOut() {
    const Looks before = looks();
    h_->form->showMaximized();
    QTRY_VERIFY(h_->form->isMaximized());
    QTRY_VERIFY(h_->form->size() != before.window.size());
    for (qsizetype i = 0; i < placedControls().size(); ++i)
        QCOMPARE(control(placedControls()[i])->geometry(), before.places[i]);
    // Full screen from there, and back to maximised.
    const QRect maximised = h_->form->geometry();
    pressF11();
    CHECKED(verifyGrownTo(h_->form->screen()->geometry()));
    pressF11();
    QTRY_VERIFY(h_->form->isMaximized());
    QTRY_COMPARE(h_->form->geometry(), maximised);
    for (qsizetype i = 0; i < placedControls().size(); ++i)
        QCOMPARE(control(placedControls()[i])->geometry(), before.places[i]);
}

void TestFullScreen::controlsWorkAtTheirNewPlaces() {
    pressF11();
    CHECKED(verifyGrownTo(h_->form->screen()->geometry()));
    QWindow* window = h_->form->windowHandle();
    // Clicks go to the window at the controls' new places, as a user's do.
    const auto middle = [this](const char* name) { return control(name)->geometry().center(); };
    QTest::mouseClick(window, Qt::LeftButton, {}, middle(form1::DrawButton));
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(0));
    QTest::mouseClick(window, Qt::LeftButton, {}, middle(form1::AddButton));
    QCOMPARE(h_->listItems(), QStringList{scriptedEntry(0)});
    QListWidget* list = h_->winnersList();
    const QPoint row =
        list->viewport()->mapTo(h_->form, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(window, Qt::LeftButton, {}, row);
    QVERIFY(list->item(0)->isSelected());
    QTest::mouseClick(window, Qt::LeftButton, {}, middle(form1::DeleteButton));
    QCOMPARE(h_->listItems(), QStringList());

    // The speed, typed into its box, is the roll's; the clicker's key starts it.
    QTest::mouseClick(window, Qt::LeftButton, {}, middle(form1::SpeedBox));
    QVERIFY(h_->speedBox()->hasFocus());
    h_->typeSpeed(u"50"_s);
    QTest::keyClick(h_->speedBox(), Qt::Key_PageDown);
    QVERIFY(h_->timer->isEnabled());
    QCOMPARE(h_->timer->interval(), 50);
    QTest::mouseClick(window, Qt::LeftButton, {}, middle(form1::RollButton));
    QVERIFY(!h_->timer->isEnabled());

    // The menu opens on the big name.
    rightClick(h_->form, middle(form1::DrawnName));
    QVERIFY(h_->openMenu());
    h_->openMenu()->close();
    QVERIFY(h_->form->isFullScreen());
}

void TestFullScreen::drawnNameStaysWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("three characters") << u"王晓晨"_s;
    QTest::newRow("a namesake") << u"王晓晨A"_s;
    QTest::newRow("six characters") << u"司马相如长卿"_s;
    QTest::newRow("a separator dot") << u"阿依古丽·买买提"_s;
    QTest::newRow("the longest, of the widest") << QString(20, u'龘');
}

void TestFullScreen::drawnNameStaysWhole() {
    QFETCH(QString, name);
    const NameLabel::Shown small = label()->shown(name);
    pressF11();
    CHECKED(verifyGrownTo(h_->form->screen()->geometry()));
    const qreal factor = label()->sizeFactor();
    // The same lines as at the design's size, the font grown in proportion.
    const NameLabel::Shown grown = label()->shown(name);
    QCOMPARE(grown.lines, small.lines);
    const qreal ratio = grown.font.pointSizeF() / small.font.pointSizeF();
    QVERIFY2(
        std::abs(ratio - factor) <= 0.25 / small.font.pointSizeF() * factor + 0.02,
        qPrintable(u"%1 pt to %2 pt"_s.arg(small.font.pointSizeF()).arg(grown.font.pointSizeF())));
    QVERIFY(grown.font.pointSizeF() >= NameLabel::SmallestPointSize * factor - 1e-9);

    // Drawn, the ink of each line is inside the label whole: as large as with nothing to cut it
    // off, but for the smoothing of a pixel at its edges.
    label()->clear();
    const QImage bare = label()->grab().toImage();
    label()->setText(name);
    const QImage shown = label()->grab().toImage();
    const QList<QRect> lines = inkLines(bare, shown);
    QCOMPARE(lines.size(), grown.lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QSize whole = freeInkSize(grown.font, grown.lines[i], label()->devicePixelRatioF());
        QVERIFY2(qAbs(lines[i].width() - whole.width()) <= 1 &&
                     qAbs(lines[i].height() - whole.height()) <= 1,
                 qPrintable(u"%1: drawn %2x%3, whole %4x%5"_s.arg(grown.lines[i])
                                .arg(lines[i].width())
                                .arg(lines[i].height())
                                .arg(whole.width())
                                .arg(whole.height())));
    }
}

// QTEST_MAIN would draw at 96 dots an inch whatever the screen has.
int main(int argc, char* argv[]) {
    TestFullScreen::initMain();
    QApplication app(argc, argv);
    TestFullScreen test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_full_screen.moc"
