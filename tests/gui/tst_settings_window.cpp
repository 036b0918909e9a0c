// SPDX-License-Identifier: MIT
#include "built.h"
#include "download_url.h"
#include "main_window_test_case.h"
#include "qt_versions.h"
#include "version.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

using namespace vornask;
using namespace vornask::test;

class TestSettingsWindow : public MainWindowTestCase {
    Q_OBJECT
private slots:

    void windowAtStart();
    void labelsAtStart_data();
    void labelsAtStart();
    void secondOpenShowsTheSameWindow();
    void closingDestroysItAndTheNextOpenBuildsAnew();
    void staysOpenWhenForm1Closes();
    void eachLinkClickOpensThePageOrSaysThereIsNone_data();
    void eachLinkClickOpensThePageOrSaysThereIsNone();
    void theLinkFollowsTheBuildsDownloadPage();
    void openingWhileRollingKeepsRolling();
};

void TestSettingsWindow::windowAtStart() {
    QVERIFY(openSettingsWindows().isEmpty());
    SettingsWindow* settings = h_->openSettings();
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QCOMPARE(settings->objectName(), u"Form2"_s);
    QCOMPARE(settings->windowTitle(), u"设置"_s);
    QCOMPARE(settings->size(), QSize(502, 315)); // 7530 x 4725 twips
    QVERIFY(!settings->windowIcon().isNull());
    // Read once for the program: the same pictures as the main window's.
    QCOMPARE(settings->windowIcon().cacheKey(), h_->form->windowIcon().cacheKey());
    QVERIFY(!settings->parentWidget());
    QCOMPARE(settings->windowModality(), Qt::NonModal);
    QVERIFY(settings->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(settings->findChildren<QLabel*>().size(), 4);
    for (QLabel* label : settings->findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    // The link's whole line, underline included, has room in its label.
    auto* link = settingsLabel(settings, form2::DownloadLink);
    QVERIFY(QFontMetrics(link->font()).height() <= link->contentsRect().height());

    const QImage image = settings->grab().toImage();
    for (QPoint at : {QPoint(2, 2), QPoint(500, 313), QPoint(25, 17), QPoint(105, 45)})
        QCOMPARE(image.pixel(at), qRgb(255, 255, 255));
    // Both windows stay usable.
    QVERIFY(h_->form->isVisible() && h_->form->isEnabled());
}

void TestSettingsWindow::labelsAtStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("Label1") << u"软件版本："_s << QRect(24, 16, 81, 17) << false;
    QTest::newRow("Label2") << vornask::test::builtVersion() << QRect(104, 16, 81, 17) << false;
    QTest::newRow("Label3") << u"新版下载："_s << QRect(24, 48, 73, 17) << false;
    QTest::newRow("Label4") << u"点击下载"_s << QRect(104, 48, 73, 25) << true;
}

void TestSettingsWindow::labelsAtStart() {
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(bool, underlined);

    SettingsWindow* settings = h_->openSettings();
    QVERIFY(settings);
    auto* label = settings->findChild<QLabel*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), geometry);

    const QFont font = label->font();
    QCOMPARE(font.pointSizeF(), 10.5);
    QCOMPARE(font.weight(), QFont::Normal);
    QCOMPARE(font.underline(), underlined);
    QCOMPARE(font.families().value(0), u"宋体"_s);
    QVERIFY(font.families().contains(QFontInfo(font).family()));
    const QFontMetrics metrics(font);
    QVERIFY(metrics.horizontalAdvance(text) <= label->width());
    QVERIFY(metrics.tightBoundingRect(text).height() <= label->height());

    // A link only by its underline: ordinary colour, ordinary pointer, white ground.
    QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(label->palette().color(QPalette::WindowText),
             settings->palette().color(QPalette::WindowText));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestSettingsWindow::secondOpenShowsTheSameWindow() {
    QPointer<SettingsWindow> first = h_->openSettings();
    QVERIFY(first);
    first->showMinimized();
    QVERIFY(first->isMinimized());
    SettingsWindow* second = h_->openSettings();
    QCOMPARE(second, first.data());
    QVERIFY(!second->isMinimized());
    QCOMPARE(openSettingsWindows().size(), 1);
}

void TestSettingsWindow::closingDestroysItAndTheNextOpenBuildsAnew() {
    QPointer<SettingsWindow> first = h_->openSettings();
    QVERIFY(first);
    first->windowHandle()->close(); // the close box
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(openSettingsWindows().isEmpty());

    SettingsWindow* again = h_->openSettings();
    QVERIFY(again);
    QCOMPARE(settingsLabel(again, form2::VersionText)->text(), versionText());
    QCOMPARE(settingsLabel(again, form2::DownloadLink)->text(), u"点击下载"_s);
}

void TestSettingsWindow::staysOpenWhenForm1Closes() {
    QPointer<SettingsWindow> settings = h_->openSettings();
    QVERIFY(settings);
    h_->click(form1::QuitButton);
    flushDeletes();
    QVERIFY(h_->form.isNull());
    QVERIFY(settings);
    QVERIFY(settings->isVisible());
    QCOMPARE(openSettingsWindows().size(), 1);

    // It still works without the main window: the page opens, or the box says there is none.
    const qsizetype messages = h_->messages.shown.size();
    QTest::mouseClick(settingsLabel(settings, form2::DownloadLink), Qt::LeftButton);
    QCOMPARE(h_->urls.opened.size() + h_->messages.shown.size() - messages, 1);
}

void TestSettingsWindow::eachLinkClickOpensThePageOrSaysThereIsNone_data() {
    QTest::addColumn<QUrl>("page");
    QTest::newRow("a page") << QUrl(u"https://pan.example.com/s/vornask-draw"_s);
    QTest::newRow("no page") << QUrl();
}

void TestSettingsWindow::eachLinkClickOpensThePageOrSaysThereIsNone() {
    QFETCH(QUrl, page);
    QList<QWidget*> owners;
    SettingsWindow settings(
        h_->urls,
        [&](QWidget& owner) {
            owners.append(&owner);
            return std::make_unique<ForwardingMessageBox>(h_->messages);
        },
        page);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));

    auto* link = settingsLabel(&settings, form2::DownloadLink);
    for (int n = 1; n <= 3; ++n) {
        QTest::mouseClick(link, Qt::LeftButton);
        if (page.isEmpty()) {
            // Nothing opens; a box of the settings window says why, each time.
            QVERIFY(h_->urls.opened.isEmpty());
            QCOMPARE(h_->messages.shown.size(), n);
            QCOMPARE(h_->messages.shown.last().title, u"提示"_s);
            QCOMPARE(h_->messages.shown.last().text,
                     u"这个版本没有设置下载地址，请向提供本程序的老师或学校索取新版。"_s);
            QCOMPARE(owners, vornask::test::copies(n, static_cast<QWidget*>(&settings)));
        } else {
            QCOMPARE(h_->urls.opened, vornask::test::copies(n, page));
            QVERIFY(h_->messages.shown.isEmpty());
        }
    }
    // The other labels are not links.
    for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Label3"_s})
        QTest::mouseClick(settings.findChild<QLabel*>(name), Qt::LeftButton);
    QTest::mouseClick(link, Qt::RightButton);
    QCOMPARE(h_->urls.opened.size() + h_->messages.shown.size(), 3);
}

void TestSettingsWindow::theLinkFollowsTheBuildsDownloadPage() {
    // An https page with a host, or none at all.
    const QUrl page = downloadUrl();
    if (!page.isEmpty()) {
        QVERIFY(page.isValid());
        QCOMPARE(page.scheme(), u"https"_s);
        QVERIFY(!page.host().isEmpty());
    }

    SettingsWindow* settings = h_->openSettings();
    QVERIFY(settings);
    QTest::mouseClick(settingsLabel(settings, form2::DownloadLink), Qt::LeftButton);
    if (page.isEmpty()) {
        QVERIFY(h_->urls.opened.isEmpty());
        QCOMPARE(h_->messages.shown.size(), 1);
        QCOMPARE(h_->messages.shown.last().title, u"提示"_s);
    } else {
        QCOMPARE(h_->urls.opened, QList<QUrl>{page});
        QVERIFY(h_->messages.shown.isEmpty());
    }
}

void TestSettingsWindow::openingWhileRollingKeepsRolling() {
    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());
    QVERIFY(h_->openSettings());
    QVERIFY(h_->timer->isEnabled());
    QCOMPARE(h_->button(form1::RollButton)->text(), u"停止"_s);
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(1));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
