// SPDX-License-Identifier: MIT
// Qt's own texts, the buttons of a message box and the context menu of the speed box, read in
// Chinese like the rest of the program, whatever translations the machine has installed.

#include "application.h"
#include "main_window_test_case.h"
#include "qt_versions.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

#include <memory>

using namespace vornask::test;

class TestQtTexts : public MainWindowTestCase {
    Q_OBJECT
private slots:
    // As the program does before it opens a window.
    void initTestCase() { vornask::setUpApplication(); }

    void messageBoxButtonIsChinese();
    void speedBoxMenuIsChinese();
};

void TestQtTexts::messageBoxButtonIsChinese() {
    QMessageBox box(QMessageBox::NoIcon, u"提示"_s, u"导出完毕"_s, QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), u"确定"_s);
}

void TestQtTexts::speedBoxMenuIsChinese() {
    const std::unique_ptr<QMenu> menu(h_->speedBox()->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text());
    const QString all = texts.join(u' ');
    // Qt writes 撤消, as the Chinese Windows editors do; 撤销 is the other spelling.
    for (const QString& word :
         {u"撤[销消]"_s, u"重做"_s, u"剪切"_s, u"复制"_s, u"粘贴"_s, u"删除"_s})
        QVERIFY2(all.contains(QRegularExpression(word)), qPrintable(all));
    // No English left in any entry, the keys of its shortcuts aside.
    for (const QString& text : texts) {
        QString words = text;
        words.remove(QRegularExpression(u"\\(&?[A-Z]\\)|\\t.*$"_s));
        QVERIFY2(!words.contains(QRegularExpression(u"[A-Za-z]"_s)), qPrintable(text));
    }
}

QTEST_MAIN(TestQtTexts)
#include "tst_qt_texts.moc"
