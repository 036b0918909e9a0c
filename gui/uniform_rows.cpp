// SPDX-License-Identifier: MIT
#include "uniform_rows.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <utility>

namespace vornask {

namespace {

// Rows measured when the view asks; a list that comes with more (a round brought back at the
// start) has the others measured right after, a part at a time between events, so that the
// window is shown without waiting for all of them.
constexpr int RowsMeasuredAtOnce = 200;

// Draws as the view's own delegate does; only its size is the largest any row needs. The view
// asks it once per layout, and each row is measured once, when it is new or has changed.
class LargestRowDelegate final : public QStyledItemDelegate {
public:
    LargestRowDelegate(QAbstractItemModel& model, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Measures at most `budget` rows not yet measured, and the others soon after.
    void measure(int budget) const;
    void measureOthers();
    void insert(int first, int last);
    void remove(int first, int last);
    void forget(int first, int last);
    void forgetAll();

    QAbstractItemModel& model_;
    // What each row needs, in the model's order; invalid until measured.
    mutable QVector<QSize> sizes_;
    // No row above this one waits to be measured.
    mutable int firstUnmeasured_ = 0;
    mutable QSize largest_;
    // False once a row that may have been the largest went or changed.
    mutable bool largestKnown_ = false;
    // The font the rows were measured in; in another they are measured again.
    mutable QFont font_;
    // How the view last asked, for the rows measured after.
    mutable QStyleOptionViewItem option_;
    mutable int column_ = 0;
    mutable QTimer others_;
};

LargestRowDelegate::LargestRowDelegate(QAbstractItemModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), sizes_(model.rowCount()) {
    // Before the model changes, so that the rows are counted right even by a view that lays
    // them out at once.
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { insert(first, last); });
    others_.setSingleShot(true);
    others_.setInterval(0);
    connect(&others_, &QTimer::timeout, this, &LargestRowDelegate::measureOthers);
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { remove(first, last); });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                forget(topLeft.row(), bottomRight.row());
            });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { forgetAll(); });
    connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { forgetAll(); });
    connect(&model, &QAbstractItemModel::rowsMoved, this, [this] { forgetAll(); });
}

QSize LargestRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (option.font != font_) {
        font_ = option.font;
        sizes_.fill(QSize());
        firstUnmeasured_ = 0;
        largestKnown_ = false;
    }
    option_ = option;
    column_ = index.column();
    measure(RowsMeasuredAtOnce);
    if (!largestKnown_) {
        largest_ = QSize();
        for (const QSize& size : std::as_const(sizes_))
            largest_ = largest_.expandedTo(size);
        largestKnown_ = true;
    }
    return largest_;
}

void LargestRowDelegate::measure(int budget) const {
    const int rows = std::min(static_cast<int>(sizes_.size()), model_.rowCount());
    int row = firstUnmeasured_;
    for (; row < rows && budget > 0; ++row) {
        QSize& size = sizes_[row];
        if (size.isValid())
            continue;
        size = QStyledItemDelegate::sizeHint(option_, model_.index(row, column_));
        largest_ = largest_.expandedTo(size);
        --budget;
    }
    firstUnmeasured_ = std::max(firstUnmeasured_, row);
    if (row < rows)
        others_.start();
}

void LargestRowDelegate::measureOthers() {
    const QSize before = largest_;
    measure(RowsMeasuredAtOnce);
    // A row larger than those measured before lays the rows out again.
    if (largestKnown_ && largest_ != before)
        emit sizeHintChanged(model_.index(0, column_));
}

void LargestRowDelegate::insert(int first, int last) {
    const int at = std::clamp(first, 0, static_cast<int>(sizes_.size()));
    sizes_.insert(at, last - first + 1, QSize());
    firstUnmeasured_ = std::min(firstUnmeasured_, at);
}

void LargestRowDelegate::remove(int first, int last) {
    const int from = std::clamp(first, 0, static_cast<int>(sizes_.size()));
    const int count = std::clamp(last + 1, from, static_cast<int>(sizes_.size())) - from;
    sizes_.remove(from, count);
    // The rows below move up, measured as they were.
    if (firstUnmeasured_ >= from + count)
        firstUnmeasured_ -= count;
    else
        firstUnmeasured_ = std::min(firstUnmeasured_, from);
    largestKnown_ = false;
}

void LargestRowDelegate::forget(int first, int last) {
    const int from = std::max(first, 0);
    for (int row = from; row <= last && row < sizes_.size(); ++row)
        sizes_[row] = QSize();
    firstUnmeasured_ = std::min(firstUnmeasured_, from);
    largestKnown_ = false;
}

void LargestRowDelegate::forgetAll() {
    sizes_.fill(QSize(), model_.rowCount());
    firstUnmeasured_ = 0;
    largestKnown_ = false;
}

} // namespace

void useUniformRows(QListView& list) {
    list.setItemDelegate(new LargestRowDelegate(*list.model(), &list));
    list.setUniformItemSizes(true);
}

} // namespace vornask
