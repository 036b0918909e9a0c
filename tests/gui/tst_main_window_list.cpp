// SPDX-License-Identifier: MIT
// The winners list, List1: where its rows are, what a click on one selects, and that every
// name in it can be seen whole, at every size the list may reach.

#include "main_window_test_case.h"
#include "qt_versions.h"
#include "winners_list.h"

#include <QHash>
#include <QScrollBar>

#include <algorithm>
#include <utility>

using namespace vornask;
using namespace vornask::test;

namespace {

// The size a row needs for its name, as a list of the same font and style measures it when
// it holds that name alone.
QSize neededSize(QListWidget& like, const QString& name, const QFont* itemFont = nullptr) {
    QListWidget reference(like.parentWidget());
    reference.setFont(like.font());
    reference.addItem(name);
    if (itemFont)
        reference.item(0)->setFont(*itemFont);
    return {reference.sizeHintForColumn(0), reference.sizeHintForRow(0)};
}

// Whether the rows in sight are where the scroll position puts them, one below the other,
// each of the given height, none cut short or laid over the next.
bool rowsInSightAbut(QListWidget& list, int height) {
    const int top = list.verticalScrollBar()->value();
    const int inSight = std::min(list.viewport()->height() / height + 1, list.count() - top);
    for (int row = top; row < top + inSight; ++row) {
        const QRect rect = list.visualItemRect(list.item(row));
        if (rect.top() != (row - top) * height || rect.height() != height) {
            qWarning("row %d of %d: %d px high at %d", row, list.count(), rect.height(),
                     rect.top());
            return false;
        }
    }
    return true;
}

QFont halfAsLargeAgain(const QFont& font) {
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 1.5);
    return larger;
}

} // namespace

class TestMainWindowList : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void aClickSelectsTheRowUnderThePointer_data();
    void aClickSelectsTheRowUnderThePointer();
    void everyRowIsWhole_data();
    void everyRowIsWhole();
    void rowsFollowTheNamesAsTheListChanges();
    void eachAddedNameComesIntoSight_data();
    void eachAddedNameComesIntoSight();
};

void TestMainWindowList::aClickSelectsTheRowUnderThePointer_data() {
    QTest::addColumn<int>("size");
    for (const int size : {1, 2, 100, MaxWinners - 1})
        QTest::addRow("%d", size) << size;
}

void TestMainWindowList::aClickSelectsTheRowUnderThePointer() {
    QFETCH(int, size);
    QListWidget* list = h_->winnersList();
    // All but the last straight into the list, as many adds would; the last added by
    // 添加标签, and clicked at once, before the window has had a moment to lay it out.
    QStringList names;
    for (int row = 0; row + 1 < size; ++row)
        names.append(builtInEntry(row % Roster::builtIn().size() + 1));
    list->addItems(names);
    h_->click(form1::DrawButton);
    h_->click(form1::AddButton);
    QCOMPARE(list->count(), size);

    const int height = neededSize(*list, list->item(0)->text()).height();
    // The new last row, the first, one in the middle scrolled to, and the last again.
    const QList<std::pair<int, QAbstractItemView::ScrollHint>> clicks = {
        {size - 1, QAbstractItemView::EnsureVisible},
        {0, QAbstractItemView::EnsureVisible},
        {size / 2, QAbstractItemView::PositionAtCenter},
        {size - 1, QAbstractItemView::EnsureVisible}};
    for (const auto& [row, hint] : clicks) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item, hint);
        QVERIFY(rowsInSightAbut(*list, height));
        // Below the top of the view by as many rows as it is below the first row in sight.
        const int y = (row - list->verticalScrollBar()->value()) * height + height / 2;
        QVERIFY2(y > 0 && y < list->viewport()->height(), qPrintable(u"row %1"_s.arg(row)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, y));
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{item});
    }
}

void TestMainWindowList::everyRowIsWhole_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("larger"); // a row drawn in a larger font, or -1

    const QString longest = u"欧阳娜娜阿依古丽买提"_s; // ten characters, the most a name may have
    QTest::newRow("a long name above a short one")
        << QStringList{u"阿依古丽·买买提"_s, u"张伟"_s} << -1;
    QTest::newRow("the longest in the middle")
        << QStringList{u"张伟"_s, longest, u"吴  迪"_s} << -1;
    QTest::newRow("a long name last") << QStringList{u"张伟"_s, u"阿依古丽·买买提"_s} << -1;
    // Characters the list's face may lack, drawn in another.
    QTest::newRow("an emoji") << QStringList{u"张伟😀😀"_s, u"李娜"_s} << -1;
    QTest::newRow("a rare ideograph") << QStringList{u"𠮷野𪚥𩸽"_s, u"李娜"_s} << -1;
    // A row taller than the others, whatever face makes it so.
    QTest::newRow("a taller row above") << QStringList{u"张伟"_s, u"李娜"_s, u"王芳"_s} << 1;
    QTest::newRow("a taller first row") << QStringList{u"张伟"_s, u"李娜"_s} << 0;
    // More rows than are measured at once, as a round brought back at the start: those below
    // are measured a moment later.
    QStringList round;
    for (int i = 0; i < 400; ++i)
        round.append(u"张伟"_s);
    QTest::newRow("a round brought back, the longest last") << (round + QStringList{longest}) << -1;
    QTest::newRow("a round brought back, a taller row last") << round << 399;
}

void TestMainWindowList::everyRowIsWhole() {
    QFETCH(QStringList, names);
    QFETCH(int, larger);
    QListWidget* list = h_->winnersList();
    const QFont largerFont = halfAsLargeAgain(list->font());
    list->addItems(names);
    if (larger >= 0)
        list->item(larger)->setFont(largerFont);

    QHash<QString, QSize> neededFor; // by name, for the rows of the usual font
    const auto neededAt = [&](int row) {
        if (row == larger)
            return neededSize(*list, names[row], &largerFont);
        auto found = neededFor.find(names[row]);
        if (found == neededFor.end())
            found = neededFor.insert(names[row], neededSize(*list, names[row]));
        return *found;
    };
    // The last row is measured last.
    const int last = static_cast<int>(names.size()) - 1;
    QTRY_VERIFY(list->visualItemRect(list->item(last)).width() >= neededAt(last).width() &&
                list->visualItemRect(list->item(last)).height() >= neededAt(last).height());

    const QSize rowSize = list->visualItemRect(list->item(0)).size();
    for (int row = 0; row < names.size(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        const QSize needed = neededAt(row);
        const QString what = u"%1: %2x%3 for %4x%5"_s.arg(names[row])
                                 .arg(rect.width())
                                 .arg(rect.height())
                                 .arg(needed.width())
                                 .arg(needed.height());
        QVERIFY2(rect.width() >= needed.width() && rect.height() >= needed.height(),
                 qPrintable(what));
        // And it can be scrolled into sight.
        QVERIFY2(needed.width() <=
                     list->viewport()->width() + list->horizontalScrollBar()->maximum(),
                 qPrintable(what));
        QCOMPARE(rect.size(), rowSize);
        QCOMPARE(rect.top(), row * rowSize.height());
    }
}

void TestMainWindowList::rowsFollowTheNamesAsTheListChanges() {
    QListWidget* list = h_->winnersList();
    const QString longName = u"阿依古丽·买买提"_s;
    const QString shortName = u"张伟"_s;
    const auto rowSize = [list] { return list->visualItemRect(list->item(0)).size(); };
    // The rows as wide as the list, with nothing to scroll sideways.
    const auto asWideAsTheList = [&] {
        return rowSize().width() == list->viewport()->width() &&
               list->horizontalScrollBar()->maximum() == 0;
    };
    list->addItems({longName, shortName, shortName});
    QVERIFY(rowSize().width() >= neededSize(*list, longName).width());

    // The long name deleted, as the user deletes it: the rest fit the list again.
    h_->selectItem(0);
    h_->click(form1::DeleteButton);
    QCOMPARE(h_->listItems(), (QStringList{shortName, shortName}));
    QVERIFY(asWideAsTheList());

    // A row above the last given a longer name.
    list->item(0)->setText(longName);
    QVERIFY(rowSize().width() >= neededSize(*list, longName).width());

    // A larger font for the whole list measures the rows again.
    list->setFont(halfAsLargeAgain(list->font()));
    const QSize needed = neededSize(*list, longName);
    QVERIFY(rowSize().width() >= needed.width() && rowSize().height() >= needed.height());

    // Emptied by 清除列表, and short names added again.
    h_->click(form1::ClearListButton);
    QCOMPARE(list->count(), 0);
    list->addItems({shortName, shortName});
    QVERIFY(asWideAsTheList());
    QCOMPARE(rowSize().height(), neededSize(*list, shortName).height());
}

void TestMainWindowList::eachAddedNameComesIntoSight_data() {
    QTest::addColumn<int>("before"); // names in the list already, scrolled to the first
    for (const int before : {0, 100, MaxWinners - 20})
        QTest::addRow("%d", before) << before;
}

void TestMainWindowList::eachAddedNameComesIntoSight() {
    QFETCH(int, before);
    QListWidget* list = h_->winnersList();
    QStringList names;
    for (int row = 0; row < before; ++row)
        names.append(builtInEntry(row % Roster::builtIn().size() + 1));
    list->addItems(names);
    list->scrollToTop();
    h_->click(form1::DrawButton);
    // More adds than the list has rows in sight, so that the last ones would go below its edge.
    for (int add = 1; add <= 20; ++add) {
        h_->click(form1::AddButton);
        QCOMPARE(list->count(), before + add);
        const QRect shown = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY2(list->viewport()->rect().contains(shown),
                 qPrintable(u"add %1: row at %2, the view %3 high"_s.arg(add)
                                .arg(shown.top())
                                .arg(list->viewport()->height())));
    }
}

QTEST_MAIN(TestMainWindowList)
#include "tst_main_window_list.moc"
