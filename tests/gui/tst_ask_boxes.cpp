// SPDX-License-Identifier: MIT
// The boxes that ask, as the program shows them: a question with 确定 and 取消 that nothing but
// 确定 answers yes, and a line to type.

#include "application.h"
#include "qt_message_box.h"
#include "qt_versions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace vornask;
using namespace vornask::test;

using AnswerBox = std::function<void(QMessageBox&)>;
using AnswerLine = std::function<void(QInputDialog&)>;
using Line = std::optional<QString>;
// The data tables hold values of these three types, and addColumn and QFETCH pass them through
// Qt's meta-type system.
Q_DECLARE_METATYPE(AnswerBox)
Q_DECLARE_METATYPE(AnswerLine)
Q_DECLARE_METATYPE(Line)

namespace {

const QString Question = u"清除中奖名单，全班重新参加抽取？"_s;

// Runs `ask` and, once a box of type Box is open and active, does `answer` to it; says whether
// the box was answered.
template <typename Box, typename Ask>
bool answered(Ask&& ask, const std::function<void(Box&)>& answer) {
    bool done = false;
    QTimer poll;
    // A modal box keeps ask() from returning, so the answer has to come from inside the box's own
    // event loop, where this timer still fires.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        // Until the box is up, or while the modal widget is of another type, the cast gives null
        // and the next tick tries again. Waiting for the active window matters for the keys the
        // answers press.
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        // Stopped before answering: an answer may run events itself, and a further tick would
        // answer the same box twice.
        poll.stop();
        done = true;
        answer(*box);
    });
    poll.start(10);
    ask();
    return done;
}

QStringList buttonTexts(const QWidget& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
        texts.append(button->text());
    // Sorted, because the order of the buttons depends on the platform's style. By code unit 取
    // (U+53D6) comes before 确 (U+786E), so the tests expect 取消 first.
    texts.sort();
    return texts;
}

} // namespace

// Each row of a data table carries the answer as a function, which answered() runs on the open
// box, and the result that QtMessageBox must then return.
class TestAskBoxes : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the QApplication, while scaling can still be set.
    static void initMain() { setUpScaling(); }

private slots:
    // As the program does before it opens a window.
    void initTestCase() { setUpApplication(); }

    void onlyOkAnswersYes_data();
    void onlyOkAnswersYes();
    void ctrlCCopiesTheQuestion();
    void aLineIsWhatWasTyped_data();
    void aLineIsWhatWasTyped();
};

void TestAskBoxes::onlyOkAnswersYes_data() {
    QTest::addColumn<AnswerBox>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("确定") << AnswerBox([](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    }) << true;
    QTest::newRow("取消") << AnswerBox([](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton);
    }) << false;
    // Enter at once, as a teacher who presses it out of habit does.
    QTest::newRow("Enter") << AnswerBox([](QMessageBox& box) {
        // Sent to the box and not to a button, so it presses whichever button is the default: the
        // row passes only while that is not 确定.
        QTest::keyClick(&box, Qt::Key_Return);
    }) << false;
    QTest::newRow("Escape") << AnswerBox([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
    }) << false;
    // QMessageBox ignores a close unless it has an escape button, which Cancel gives it.
    QTest::newRow("the close box") << AnswerBox([](QMessageBox& box) { box.close(); }) << false;
}

void TestAskBoxes::onlyOkAnswersYes() {
    QFETCH(AnswerBox, answer);
    QFETCH(bool, yes);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtMessageBox boxes(&owner);
    // Starts as the wrong answer, so only a value returned by ask() can pass.
    bool said = !yes;
    QStringList buttons;
    QString title;
    QVERIFY(answered<QMessageBox>([&] { said = boxes.ask(Question, u"清除列表"_s); },
                                  [&](QMessageBox& box) {
                                      // Copied while the box is open and compared after it has
                                      // closed.
                                      buttons = buttonTexts(box);
                                      title = box.windowTitle();
                                      QCOMPARE(box.text(), Question);
                                      answer(box);
                                  }));
    QCOMPARE(said, yes);
    QCOMPARE(title, u"清除列表"_s);
    QCOMPARE(buttons, (QStringList{u"取消"_s, u"确定"_s}));
}

void TestAskBoxes::ctrlCCopiesTheQuestion() {
    QtMessageBox boxes;
    // Emptied first, so text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QVERIFY(answered<QMessageBox>([&] { QVERIFY(!boxes.ask(Question, u"清除列表"_s)); },
                                  [](QMessageBox& box) {
                                      QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
                                      // Copying leaves the box open; rejecting it lets ask()
                                      // return, with no.
                                      box.reject();
                                  }));
    const QString copied = QApplication::clipboard()->text();
    for (const QString& part : {u"清除列表"_s, Question, u"确定"_s, u"取消"_s})
        QVERIFY2(copied.contains(part), qPrintable(copied));
}

void TestAskBoxes::aLineIsWhatWasTyped_data() {
    QTest::addColumn<AnswerLine>("answer");
    QTest::addColumn<Line>("line");
    // Typed as Chinese is, through the input method.
    const auto typed = [](QInputDialog& dialog) {
        // Sent synchronously, so the text is in the line before the answer goes on to a button or
        // key.
        QInputMethodEvent typing;
        typing.setCommitString(u"初二(3)班"_s);
        QApplication::sendEvent(dialog.findChild<QLineEdit*>(), &typing);
    };
    // QInputDialog has no accessor for its buttons as QMessageBox has, so they are found by their
    // text. The cast gives both returns one type, as the lambda's deduced return needs.
    auto button = [](QInputDialog& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return static_cast<QPushButton*>(nullptr);
    };
    // Captured by copy, since the rows are run after this function has returned.
    QTest::newRow("确定") << AnswerLine([=](QInputDialog& dialog) {
        typed(dialog);
        QTest::mouseClick(button(dialog, u"确定"_s), Qt::LeftButton);
    }) << Line(u"初二(3)班"_s);
    QTest::newRow("Enter") << AnswerLine([=](QInputDialog& dialog) {
        typed(dialog);
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
    }) << Line(u"初二(3)班"_s);
    // Typed here too, to show that cancelling drops the text: the result is no value at all, which
    // differs from an empty string.
    QTest::newRow("取消") << AnswerLine([=](QInputDialog& dialog) {
        typed(dialog);
        QTest::mouseClick(button(dialog, u"取消"_s), Qt::LeftButton);
    }) << Line();
    QTest::newRow("Escape") << AnswerLine([=](QInputDialog& dialog) {
        typed(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }) << Line();
}

void TestAskBoxes::aLineIsWhatWasTyped() {
    QFETCH(AnswerLine, answer);
    QFETCH(Line, line);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtMessageBox boxes(&owner);
    // Equal to no row's expected line, so a line never asked for fails even where no value is
    // expected.
    Line typed = u"(not asked)"_s;
    QStringList buttons;
    QStringList labels;
    QString title;
    QVERIFY(answered<QInputDialog>([&] { typed = boxes.askLine(u"班级名称："_s, u"新建班级"_s); },
                                   [&](QInputDialog& dialog) {
                                       buttons = buttonTexts(dialog);
                                       title = dialog.windowTitle();
                                       // Collects every label in the dialog, so an extra one fails
                                       // the comparison as well as a wrong one.
                                       for (const QLabel* label : dialog.findChildren<QLabel*>())
                                           labels.append(label->text());
                                       answer(dialog);
                                   }));
    QCOMPARE(typed, line);
    QCOMPARE(title, u"新建班级"_s);
    QCOMPARE(labels, QStringList{u"班级名称："_s});
    QCOMPARE(buttons, (QStringList{u"取消"_s, u"确定"_s}));
}

QTEST_MAIN(TestAskBoxes)
#include "tst_ask_boxes.moc"
