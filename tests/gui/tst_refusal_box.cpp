// SPDX-License-Identifier: MIT
// The box that refuses a faulty class list, shown as the program shows it, fits a screen of
// 1024 x 768 above its task bar, with its button on the screen: at 100 % (run with
// QT_SCALE_FACTOR=1) and at 150 % (QT_SCALE_FACTOR=1.5).

#include "application.h"
#include "class_roster.h"
#include "class_start.h"
#include "roster_refusal.h"
#include "fakes.h"
#include "files.h"
#include "qt_message_box.h"
#include "qt_versions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vornask;
using namespace vornask::test;

namespace {

// A Windows 7 task bar, and the title bar a platform without one (offscreen) leaves out of the
// frame, in device-independent pixels.
constexpr int TaskBar = 40;
constexpr int TitleBar = 30;
// What a box may take of a screen of 768 pixels at 100 %, leaving room around it.
constexpr int TallestAt100 = 700;

QByteArray utf16(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

struct Shown {
    QRect frame;
    QRect button;
    QRect screen;
    int titleBarLeftOut = 0;
};

// Shows the text as the program does and measures the box once it is on the screen.
void measure(const QString& text, Shown& shown) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        shown.frame = box->frameGeometry();
        shown.screen = box->screen()->availableGeometry();
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown.button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        const int top = box->geometry().top() - shown.frame.top();
        shown.titleBarLeftOut = qMax(0, TitleBar - top);
        box->accept();
    });
    poll.start(10);
    QtMessageBox().show(text, rosterRefusalTitle());
    QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), 10000);
}

} // namespace

class TestRefusalBox : public QObject {
    Q_OBJECT
public:
    static void initMain() { setUpScaling(); }

private slots:
    void initTestCase() { setUpApplication(); }
    void fitsTheScreen_data();
    void fitsTheScreen();
};

void TestRefusalBox::fitsTheScreen_data() {
    QTest::addColumn<QByteArray>("bytes");

    // Two names on every line, between full-width commas.
    QString pairs;
    for (int i = 1; i <= 52; ++i)
        pairs += u"学生%1，学生%2\r\n"_s.arg(2 * i - 1).arg(2 * i);
    QTest::newRow("two names a line") << utf16(pairs);

    // Reasons that quote each line, all different and long, between good names.
    QString mixed;
    for (int i = 0; i < 30; ++i) {
        const QString n = QString::number(i);
        mixed += u"王晓晨\n"_s;
        switch (i % 3) {
        case 0:
            mixed += n + u"这一行是从别处复制来的很长很长的一段文字其中还夹着\u200B看不见的字符"_s;
            break;
        case 1:
            mixed += n + u"欧阳娜娜阿依古丽买买提张伟"_s;
            break;
        default:
            mixed += n + u"阿依古丽·买买提刘䶮"_s;
            break;
        }
        mixed += u'\n';
    }
    QTest::newRow("thirty different reasons") << mixed.toUtf8();
}

void TestRefusalBox::fitsTheScreen() {
    QFETCH(QByteArray, bytes);
    // A program kept deep in a teacher's folders.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString folder = root.path();
    for (const QString& name :
         {u"2026学年第一学期高一（3）班班会课资料"_s, u"课堂上用的小程序和各班的学生名单"_s,
          u"vornask-draw-2.0-windows-portable"_s})
        folder = QDir(folder).filePath(name);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(QDir(folder).filePath(rosterFileName()), bytes));
    FakeFolders folders;
    folders.program = folder;
    const StartingRoster start = findStartingRoster(folders);
    QVERIFY(!start.roster);

    Shown shown;
    measure(start.refusal, shown);
    if (QTest::currentTestFailed())
        return;
    const int tallest = qMin(TallestAt100, shown.screen.height() - TaskBar);
    const QString measured = u"box %1x%2 (+%3) on %4x%5:\n%6"_s.arg(shown.frame.width())
                                 .arg(shown.frame.height())
                                 .arg(shown.titleBarLeftOut)
                                 .arg(shown.screen.width())
                                 .arg(shown.screen.height())
                                 .arg(start.refusal);
    QVERIFY2(shown.frame.height() + shown.titleBarLeftOut <= tallest, qPrintable(measured));
    QVERIFY2(shown.frame.width() <= shown.screen.width(), qPrintable(measured));
    QVERIFY2(shown.screen.contains(shown.button), qPrintable(measured));
    qInfo("%s", qPrintable(measured.section(u'\n', 0, 0)));
}

int main(int argc, char* argv[]) {
    TestRefusalBox::initMain();
    QApplication app(argc, argv);
    TestRefusalBox test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_refusal_box.moc"
