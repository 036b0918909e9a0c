// SPDX-License-Identifier: MIT
#include "built.h"
#include "main_window_test_case.h"
#include "qt_versions.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>

using namespace vornask;
using namespace vornask::test;

namespace {

// Checks how the main window looks before anyone uses it and how it is painted: window data, menu,
// tab order, fonts, white faces, captions that fit. Every test reaches the window through the
// harness h_; some read widget properties, others grab a picture and look at single pixels. A slot
// ending in _data supplies rows, and Qt Test runs the slot of the same name without that ending
// once for each row. Pixels are compared exactly, so one shade off white fails.
bool isWhite(const QImage& image, QPoint at) {
    return image.pixel(at) == qRgb(255, 255, 255);
}

} // namespace

class TestMainWindowDesign : public MainWindowTestCase {
    Q_OBJECT
private slots:

    void windowAtStart();
    void controlsAtStart_data();
    void controlsAtStart();
    void focusStartsAtCommand1AndFollowsTabIndex();
    void backgroundsAreWhite();
    void buttonsStayWhiteInEveryState_data();
    void buttonsStayWhiteInEveryState();
    void everyRosterEntryFitsLabel2OnOneLine();
    void namesThatReadAlikeToAFormatAreDrawnApart();
    void captionsFitTheirControls();
    void resizingMovesNothing();
};

void TestMainWindowDesign::windowAtStart() {
    MainWindow* form = h_->form;
    QCOMPARE(form->objectName(), u"Form1"_s);
    // The title is read twice, from the widget and from the platform's window. windowHandle() is
    // null until that window exists, so the form must have been created on screen by now.
    QCOMPARE(form->windowTitle(), vornask::test::builtCaption());
    QCOMPARE(form->windowHandle()->title(), vornask::test::builtCaption());
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips: 9975 / 15 = 665 and 6840 / 15 = 456.
    QCOMPARE(form->size(), QSize(665, 456)); // 9975 x 6840 twips
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    // The width can go both below and above its starting value, so the window is not fixed in
    // size.
    QVERIFY(form->minimumSize().width() < 665 && form->maximumSize().width() > 665);
    // With no layout the controls keep the geometry they were given. resizingMovesNothing depends
    // on this.
    QVERIFY(!form->layout());

    QVERIFY(h_->timer);
    QVERIFY(!h_->timer->isEnabled());
    QCOMPARE(h_->timer->interval(), 0);

    QListWidget* list = h_->winnersList();
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // Sorting would reorder the names; the list has to keep them in the order they were added.
    QVERIFY(!list->isSortingEnabled());
    QVERIFY(!h_->drawnName()->wordWrap());
    QVERIFY(h_->drawnName()->alignment() & Qt::AlignLeft);

    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
        // An ampersand in a button's text would be taken as a mnemonic: not drawn as itself, and
        // an Alt shortcut for the next character.
        QVERIFY(!button->text().contains(u'&'));
    }
    // The count also keeps the loop above from passing on an empty search.
    QCOMPARE(form->findChildren<QPushButton*>().size(), 9);
    // Label1, Label2, Label3 and the status line.
    QCOMPARE(form->findChildren<QLabel*>().size(), 4);

    // The menu of a right click, closed: its entries (a blank name is a separator), nothing
    // checked. After a tab, the keys that do the same.
    auto* menu = form->findChild<QMenu*>(u"Form1Menu"_s);
    // QVERIFY leaves the test on failure, so the null pointer is not used below.
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());
    // Each entry is the object name, a blank, the text and, if checkable, its state: "KeepOnTop",
    // "窗口置顶" and an unchecked box give "KeepOnTop 窗口置顶 [ ]". A separator with neither name nor
    // text leaves just the blank.
    const QStringList entries = {
        u"ClassMenu 班级"_s,              u"EditRoster 编辑名单"_s,         u" "_s, u"WithoutRepeats 不重复抽取（还剩 43 人） [ ]"_s,
        u"KeepOnTop 窗口置顶 [ ]"_s,      u"Voice 语音播报 [ ]"_s,          u"FullScreen 全屏显示 [ ]"_s,
        u" "_s, u"RollKeys 开始\tPageDown / →"_s,
        u"AddKeys 添加标签\tPageUp / ←"_s};
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        // The 班级 submenu by the menu's name.
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        QString entry = name + u' ' + action->text();
        if (action->isCheckable())
            entry += action->isChecked() ? u" [x]"_s : u" [ ]"_s;
        // Ties the blank string to a real separator, so an ordinary action that lost its name and
        // text does not slip through as one.
        QCOMPARE(action->isSeparator(), entry == u" "_s);
        shown.append(entry);
    }
    QCOMPARE(shown, entries);
    // The flag must agree with the unchecked KeepOnTop entry above.
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestMainWindowDesign::controlsAtStart_data() {
    // The tag of each row below is also the object name by which the test looks up the control, so
    // the two must be changed together.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("face");

    // Pixels at 96 dots per inch, from the design's twips.
    QTest::newRow("Command1") << u"QPushButton"_s << u"抽签"_s << QRect(248, 352, 153, 57) << 21.75
                              << u"宋体"_s;
    QTest::newRow("Label1") << u"QLabel"_s << u"中奖名单"_s << QRect(440, 8, 129, 41) << 24.0
                            << u"黑体"_s;
    // The class name is the one in the meta-object, namespace included.
    QTest::newRow("Label2") << u"vornask::NameLabel"_s << QString() << QRect(72, 136, 321, 153)
                            << 72.0 << u"等线"_s;
    QTest::newRow("List1") << u"QListWidget"_s << QString() << QRect(448, 48, 113, 364) << 15.0
                           << u"宋体"_s;
    // The 81 px wide buttons stand in one column, 40 px apart and 33 high, which leaves gaps of 7.
    // From the top: Command5 at 48, then 6, 2, 3, 9, 4 and Command7 at 288.
    QTest::newRow("Command2") << u"QPushButton"_s << u"清除列表"_s << QRect(576, 128, 81, 33) << 9.0
                              << u"宋体"_s;
    QTest::newRow("Command3") << u"QPushButton"_s << u"删除选中"_s << QRect(576, 168, 81, 33) << 9.0
                              << u"宋体"_s;
    QTest::newRow("Command4") << u"QPushButton"_s << u"设置"_s << QRect(576, 248, 81, 33) << 9.0
                              << u"宋体"_s;
    QTest::newRow("Command5") << u"QPushButton"_s << u"添加标签"_s << QRect(576, 48, 81, 33) << 9.0
                              << u"宋体"_s;
    QTest::newRow("Command6") << u"QPushButton"_s << u"清除标签"_s << QRect(576, 88, 81, 33) << 9.0
                              << u"宋体"_s;
    QTest::newRow("Command7") << u"QPushButton"_s << u"退出"_s << QRect(576, 288, 81, 33) << 9.0
                              << u"宋体"_s;
    QTest::newRow("Command8") << u"QPushButton"_s << u"开始"_s << QRect(56, 352, 153, 57) << 21.75
                              << u"宋体"_s;
    QTest::newRow("Command9") << u"QPushButton"_s << u"导出到txt"_s << QRect(576, 208, 81, 33)
                              << 9.0 << u"宋体"_s;
    QTest::newRow("Label3") << u"QLabel"_s << u"速度"_s << QRect(576, 336, 33, 17) << 10.5
                            << u"宋体"_s;
    // Ends at 608 + 49 = 657, the same right edge as the column of buttons, 576 + 81.
    QTest::newRow("Text1") << u"QLineEdit"_s << u"10"_s << QRect(608, 332, 49, 21) << 10.5
                           << u"宋体"_s;
}

void TestMainWindowDesign::controlsAtStart() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(qreal, points);
    QFETCH(QString, face);

    QWidget* control = h_->control(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    // A direct child of the form has its geometry in the form's own coordinates, which the
    // comparison below needs.
    QCOMPARE(control->parentWidget(), h_->form.data());
    QVERIFY(control->isVisible());
    QCOMPARE(control->geometry(), geometry);
    // A list has no "text" property. Reading it would give an empty string, equal to the empty
    // text of its row, and so prove nothing; the number of items is checked instead.
    if (auto* list = qobject_cast<QListWidget*>(control))
        QCOMPARE(list->count(), 0);
    else
        QCOMPARE(control->property("text").toString(), text);

    const QFont font = control->font();
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline());
    // The first family is the one asked for. value(0) gives an empty string, not a failed
    // assertion, if none is set.
    QCOMPARE(font.families().value(0), face);
    // The face in use is one of the design's choices and has every character shown.
    const QString used = QFontInfo(font).family();
    QVERIFY2(font.families().contains(used), qPrintable(used));
    const QFontMetrics metrics(font);
    for (QChar c : text)
        QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
}

void TestMainWindowDesign::focusStartsAtCommand1AndFollowsTabIndex() {
    // focusWidget() is null while no window of the program is active, and the keys below are sent
    // to that widget.
    QVERIFY(QTest::qWaitForWindowActive(h_->form));
    QCOMPARE(QApplication::focusWidget(), h_->control(form1::DrawButton));

    // Labels take no focus, so clicking the drawn name leaves the focus where it was and Tab
    // passes them by.
    for (QLabel* label : h_->form->findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    // Eleven stops, ending at the control where the focus began: the last press proves that the
    // circle closes.
    const QStringList expected = {u"List1"_s,    u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                  u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s,
                                  u"Command9"_s, u"Text1"_s,    u"Command1"_s};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each key goes to the control that has the focus at that moment, so every press moves on
        // from the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

void TestMainWindowDesign::backgroundsAreWhite() {
    // Points in the picture are used as window coordinates, which needs a device pixel ratio of 1.
    const QImage image = h_->form->grab().toImage();
    QVERIFY(isWhite(image, {2, 2}));
    QVERIFY(isWhite(image, {660, 450}));
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        QWidget* label = h_->control(name);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        // Looks at what is painted as well as the palette, since a palette can say white while
        // something else is drawn.
        QVERIFY2(isWhite(image, label->geometry().topLeft() + QPoint(1, 1)), name);
    }
    // Inside each button's frame, away from its caption.
    for (QPushButton* button : h_->form->findChildren<QPushButton*>()) {
        const QImage face = button->grab().toImage();
        QVERIFY2(isWhite(face, {4, 4}), qPrintable(button->objectName()));
        // As far from the far corner as (4, 4) is from the near one: a width of 81 has its last
        // column at 80, and 81 - 5 = 76.
        QVERIFY2(isWhite(face, {face.width() - 5, face.height() - 5}),
                 qPrintable(button->objectName()));
        // A visible frame keeps it recognisable as a button.
        QVERIFY2(!isWhite(face, {0, face.height() / 2}), qPrintable(button->objectName()));
    }
}

void TestMainWindowDesign::buttonsStayWhiteInEveryState_data() {
    QTest::addColumn<QString>("state");
    // The frame expected of a button without the focus; the test replaces it for the one that has
    // it.
    QTest::addColumn<QColor>("frame");
    QTest::newRow("at rest") << u"rest"_s << QColor(0xa0, 0xa0, 0xa0);
    // The same colour is written out again in the test, so change both.
    QTest::newRow("reached with Tab") << u"focus"_s << QColor(0x00, 0x67, 0xc0);
    QTest::newRow("under the mouse") << u"hover"_s << QColor(0x3c, 0x8f, 0xdc);
    QTest::newRow("held down") << u"down"_s << QColor(0x00, 0x44, 0x7f);
}

// Focus, hover and a press show in the frame, a press over focus and focus over the mouse; the
// face stays white.
void TestMainWindowDesign::buttonsStayWhiteInEveryState() {
    QFETCH(QString, state);
    QFETCH(QColor, frame);
    for (QPushButton* button : h_->form->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (state == u"focus"_s) {
            // The tab circle has 11 stops, so 12 presses can reach every button; the limit ends
            // the loop if one cannot be reached.
            for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != button; ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(button->hasFocus(), qPrintable(name));
        } else if (state == u"hover"_s) {
            QTest::mouseMove(button);
            // The skip ends the test for this row, with the remaining buttons untried.
            if (!button->underMouse())
                QSKIP("This platform does not report the mouse entering a control");
        } else if (state == u"down"_s) {
            // Sets the pressed look without a click, so no button does its work here; 退出 does not
            // close the window.
            button->setDown(true);
        }
        // Command1 has the focus from the start, so it shows the focus colour in the "at rest" and
        // "under the mouse" rows too. Held down, a button shows the pressed colour whether it has
        // the focus or not.
        const QColor shown =
            button->hasFocus() && state != u"down"_s ? QColor(0x00, 0x67, 0xc0) : frame;
        const QImage alone = button->grab().toImage();
        // The middle of the left edge lies on the frame. Comparing names such as "#a0a0a0" makes a
        // failure readable.
        QCOMPARE(QColor(alone.pixel(0, alone.height() / 2)).name(), shown.name());
        // Cut from the picture of the whole window, so the face is judged as it lies on the form.
        const QImage face = h_->form->grab().toImage().copy(button->geometry());
        // Raised after both pictures are taken and before the checks, which may leave the test
        // early.
        button->setDown(false);
        for (const QPoint at : {QPoint(4, 4), QPoint(face.width() - 5, face.height() - 5),
                                QPoint(face.width() / 2, 3)})
            QVERIFY2(isWhite(face, at),
                     qPrintable(u"%1 at %2,%3 is %4"_s.arg(name).arg(at.x()).arg(at.y()).arg(
                         QColor(face.pixel(at)).name())));
    }
}

void TestMainWindowDesign::everyRosterEntryFitsLabel2OnOneLine() {
    QLabel* label = h_->drawnName();
    // Measured with the label's own font, so a change of size or face there is followed here.
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QVERIFY(metrics.height() <= room.height());
    // Positions count from 1, hence the comparison with "<=".
    for (int position = 1; position <= Roster::builtIn().size(); ++position) {
        const QString entry = builtInEntry(position);
        QVERIFY2(metrics.horizontalAdvance(entry) <= room.width(), qPrintable(entry));
        for (QChar c : entry)
            QVERIFY2(metrics.inFont(c), qPrintable(entry));
    }
}

void TestMainWindowDesign::namesThatReadAlikeToAFormatAreDrawnApart() {
    QLabel* label = h_->drawnName();
    // Each name beside one it would become if a text format filled its "%2" or "%3" with the
    // scale or the width of the label's picture.
    const QString ratio = QString::number(label->devicePixelRatioF());
    const QString width = QString::number(label->contentsRect().width());
    const QList<std::pair<QString, QString>> pairs = {{u"张%2"_s, u"张"_s + ratio},
                                                      {u"张%3"_s, u"张"_s + width}};
    // Both orders are tried because a mix-up would show in the second name drawn: it would come
    // out as the picture of the first.
    for (const auto& [marked, plain] : pairs) {
        // Either one shown first, the other next, each drawn as itself.
        for (const auto& [first, next] : {std::pair{marked, plain}, std::pair{plain, marked}}) {
            label->setText(first);
            const QImage firstPicture = label->grab().toImage();
            label->setText(next);
            // The two names go into one arg() call, which fills both places in a single pass.
            // Chained calls would put the second name into the "%2" that the first one contains.
            QVERIFY2(label->grab().toImage() != firstPicture,
                     qPrintable(u"%1 after %2"_s.arg(next, first)));
        }
    }
}

void TestMainWindowDesign::captionsFitTheirControls() {
    // List1 and Label2 have no caption at the start; everyRosterEntryFitsLabel2OnOneLine measures
    // what Label2 may show.
    const QStringList names = {u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s,
                               u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s,
                               u"Command9"_s, u"Label1"_s,   u"Label3"_s,   u"Text1"_s};
    for (const QString& name : names) {
        QWidget* control = h_->control(qPrintable(name));
        const QString text = control->property("text").toString();
        const QFontMetrics metrics(control->font());
        // Buttons and the text box keep a pixel of frame on each side.
        const int frame = qobject_cast<QLabel*>(control) ? 0 : 2;
        // For a button 81 px wide the caption may take 79.
        QVERIFY2(metrics.horizontalAdvance(text) + frame <= control->width(), qPrintable(name));
        // The height is that of the characters' ink, not of a whole line of the font, which
        // includes room above and below them.
        QVERIFY2(metrics.tightBoundingRect(text).height() + frame <= control->height(),
                 qPrintable(name));
    }
    // The other caption of the start button.
    QPushButton* command8 = h_->button(form1::RollButton);
    QVERIFY(QFontMetrics(command8->font()).horizontalAdvance(u"停止"_s) + 2 <= command8->width());
}

void TestMainWindowDesign::resizingMovesNothing() {
    QList<QRect> before;
    // Direct children only: the parts inside a control, such as the list's viewport, are laid out
    // by that control.
    const QList<QWidget*> controls =
        h_->form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        before.append(control->geometry());
    h_->form->resize(900, 700);
    // Had the window refused the new size, unmoved controls would prove nothing.
    QCOMPARE(h_->form->size(), QSize(900, 700));
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMainWindowDesign)
#include "tst_main_window_design.moc"
