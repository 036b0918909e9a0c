// SPDX-License-Identifier: MIT
// Both windows on a screen of a higher pixel density: twice the usual (run with
// QT_SCALE_FACTOR=2), or the one VORNASK_TEST_SCALE names, where the system scales the screen
// itself (Windows at 150 %).

#include "built.h"
#include "ink.h"
#include "main_window_test_case.h"
#include "qt_versions.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

using namespace vornask;
using namespace vornask::test;

namespace {

const qreal Scale = [] {
    bool ok = false;
    const double scale = qEnvironmentVariable("VORNASK_TEST_SCALE").toDouble(&ok);
    return ok ? scale : 2.0;
}();

// Shows a text in a control: the caption of a button or label, the text of the text box, the
// only item of the list.
void showText(QWidget* control, const QString& text) {
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->clear();
        if (!text.isEmpty())
            list->addItem(text);
    } else {
        control->setProperty("text", text);
    }
}

// Where a text was drawn in a control, in device pixels.
Ink inkOf(QWidget* control, const QString& text) {
    showText(control, QString());
    const QImage bare = control->grab().toImage();
    showText(control, text);
    return inkBetween(bare, control->grab().toImage());
}

// A picture drawn at the screen's density has detail finer than two pixels; one drawn at half
// the density and enlarged has only even blocks of 2 x 2.
bool hasFinerDetailThanTwoPixels(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                return true;
        }
    return false;
}

} // namespace

class TestHighDpi : public MainWindowTestCase {
    Q_OBJECT
private slots:

    void bothWindowsAreDrawnAtTheScreensDensity();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
};

void TestHighDpi::bothWindowsAreDrawnAtTheScreensDensity() {
    h_->click(form1::DrawButton);
    SettingsWindow* settings = h_->openSettings();
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowExposed(settings));

    // The design's measures stay in device-independent pixels; the drawing has Scale times as many.
    const QList<std::pair<QWidget*, QSize>> windows = {{h_->form, QSize(665, 456)},
                                                       {settings, QSize(502, 315)}};
    for (const auto& [window, size] : windows) {
        // devicePixelRatio() is a whole number in Qt 5.
        QCOMPARE(window->devicePixelRatioF(), Scale);
        QCOMPARE(window->windowHandle()->devicePixelRatio(), Scale);
        QCOMPARE(window->size(), size);
        const QPixmap picture = window->grab();
        QCOMPARE(picture.devicePixelRatio(), Scale);
        QCOMPARE(picture.size(), size * Scale);
    }
    QCOMPARE(h_->control(form1::DrawButton)->geometry(), QRect(248, 352, 153, 57));
    QCOMPARE(settingsLabel(settings, form2::DownloadLink)->geometry(), QRect(104, 48, 73, 25));

    // Enlarged by a factor that is not whole, a picture shows no blocks to tell it by.
    if (Scale == 2) {
        QVERIFY(hasFinerDetailThanTwoPixels(h_->drawnName()->grab().toImage()));
        QVERIFY(hasFinerDetailThanTwoPixels(
            settingsLabel(settings, form2::VersionCaption)->grab().toImage()));
    }
}

void TestHighDpi::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("texts");

    const QList<std::pair<const char*, QStringList>> form1 = {{"Command1", {u"抽签"_s}},
                                                              {"Label1", {u"中奖名单"_s}},
                                                              {"Command2", {u"清除列表"_s}},
                                                              {"Command3", {u"删除选中"_s}},
                                                              {"Command4", {u"设置"_s}},
                                                              {"Command5", {u"添加标签"_s}},
                                                              {"Command6", {u"清除标签"_s}},
                                                              {"Command7", {u"退出"_s}},
                                                              {"Command8", {u"开始"_s, u"停止"_s}},
                                                              {"Command9", {u"导出到txt"_s}},
                                                              {"Label3", {u"速度"_s}},
                                                              {"Text1", {u"10"_s}}};
    for (const auto& [name, texts] : form1)
        QTest::addRow("Form1 %s", name) << u"Form1"_s << QString::fromLatin1(name) << texts;
    // What is drawn shows in the label and, once added, in the list.
    QStringList roster;
    for (int position = 1; position <= Roster::builtIn().size(); ++position)
        roster.append(builtInEntry(position));
    for (const char* name : {"Label2", "List1"})
        QTest::addRow("Form1 %s", name) << u"Form1"_s << QString::fromLatin1(name) << roster;

    const QList<std::pair<const char*, QString>> settings = {
        {"Label1", u"软件版本："_s},
        {"Label2", vornask::test::builtVersion()},
        {"Label3", u"新版下载："_s},
        {"Label4", u"点击下载"_s}};
    for (const auto& [name, text] : settings)
        QTest::addRow("Form2 %s", name)
            << u"Form2"_s << QString::fromLatin1(name) << QStringList{text};
}

void TestHighDpi::everyTextFitsItsControl() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QStringList, texts);

    QWidget* form = h_->form;
    if (window == u"Form2"_s)
        form = h_->openSettings();
    QVERIFY(form);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);

    const auto* list = qobject_cast<QListWidget*>(widget);
    const QRect room = list ? list->viewport()->rect() : widget->contentsRect();
    const int frame = qobject_cast<QLabel*>(widget) || list ? 0 : 2;
    const QFontMetricsF metrics(widget->font(), widget);
    for (const QString& text : texts) {
        // Measured as the control lays its text out at this density.
        QVERIFY2(metrics.horizontalAdvance(text) + frame <= room.width(), qPrintable(text));
        QVERIFY2(metrics.tightBoundingRect(text).height() + frame <= room.height(),
                 qPrintable(text));

        // And as drawn: whole, as it is with nothing to cut it off (but for the smoothing of a
        // pixel at its edges), and clear of the control's frame.
        const Ink ink = inkOf(widget, text);
        const QSize whole = freeInkSize(widget->font(), text, Scale);
        QVERIFY(!whole.isEmpty());
        QVERIFY2(qAbs(ink.bounds.width() - whole.width()) <= 1 &&
                     qAbs(ink.bounds.height() - whole.height()) <= 1,
                 qPrintable(u"%1: drawn %2x%3, whole %4x%5"_s.arg(text)
                                .arg(ink.bounds.width())
                                .arg(ink.bounds.height())
                                .arg(whole.width())
                                .arg(whole.height())));
        QVERIFY2(!ink.overFrame, qPrintable(text));
    }
}

// QTEST_MAIN would draw at 96 dots an inch whatever the screen has: here the screen's own
// density is the point.
int main(int argc, char* argv[]) {
    TestHighDpi::initMain();
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hidpi.moc"
