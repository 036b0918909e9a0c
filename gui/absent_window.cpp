// SPDX-License-Identifier: MIT
#include "absent_window.h"

#include "app_icon.h"
#include "button_texts.h"
#include "design.h"
#include "object_names.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vornask {

namespace {

// Names read from the back of a classroom, as the lines around them.
constexpr qreal PointSize = 12;
constexpr int Margin = 12;
constexpr int Spacing = 8;
constexpr int ColumnGap = 16;
constexpr int RowGap = 4;
// What a window's frame adds to its client area, the title bar included: the window fits its
// screen with the frame.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 40;

// A scroll area as large as the grid it shows, or as the room it is given.
class GridArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    void setHint(QSize hint) {
        hint_ = hint;
        updateGeometry();
    }
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return QSize(hint_.width(), 0); }

private:
    QSize hint_;
};

// A check box that a click anywhere on its cell of the grid checks: on a whiteboard a finger
// lands beside a short name as often as on it.
class PupilBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

QString countText(int count) {
    return QStringLiteral("缺席 %1 人").arg(count);
}

} // namespace

AbsentWindow::AbsentWindow(const QString& className, const QStringList& entries,
                           const QList<bool>& absent, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QLatin1String(absent::Window));
    setWindowTitle(QStringLiteral("今天缺席 - %1").arg(className));
    setWindowIcon(appIcon());
    // Modal to the whole program, the settings window included.
    setWindowModality(Qt::ApplicationModal);
    setFont(design::font(design::Face::Song, PointSize));
    design::paintWhite(this);

    auto* hint = new QLabel(QStringLiteral("勾选今天缺席的同学，他们今天不会被抽到。"), this);
    hint->setTextFormat(Qt::PlainText);

    // A child from the start, so that each box is measured in the window's font.
    auto* grid = new QWidget(this);
    design::paintWhite(grid);
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(Margin / 2, Margin / 2, Margin / 2, Margin / 2);
    cells->setHorizontalSpacing(ColumnGap);
    cells->setVerticalSpacing(RowGap);

    boxes_.reserve(entries.size());
    initial_.reserve(entries.size());
    QSize cell;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A "&" would mark a shortcut key and vanish from the name; doubled, it shows as written.
        QString text = entries[i];
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* box = new PupilBox(text, grid);
        box->setObjectName(QLatin1String(absent::PupilBox));
        initial_.append(i < absent.size() && absent[i]);
        box->setChecked(initial_.last());
        cell = cell.expandedTo(box->sizeHint());
        boxes_.append(box);
    }

    auto* count = new QLabel(this);
    count->setObjectName(QLatin1String(absent::Count));
    count->setTextFormat(Qt::PlainText);
    for (const QCheckBox* box : std::as_const(boxes_))
        absentCount_ += box->isChecked() ? 1 : 0;
    count->setText(countText(absentCount_));
    // Counted up and down, not again over the whole class at every check.
    for (QCheckBox* box : std::as_const(boxes_))
        connect(box, &QCheckBox::toggled, count, [this, count](bool on) {
            absentCount_ += on ? 1 : -1;
            count->setText(countText(absentCount_));
        });

    auto* answers = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    answers->button(QDialogButtonBox::Ok)->setText(buttons::ok());
    answers->button(QDialogButtonBox::Cancel)->setText(buttons::cancel());
    connect(answers, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(answers, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* area = new GridArea(this);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count);
    bottom->addStretch();
    bottom->addWidget(answers);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(Spacing);
    column->addWidget(hint);
    column->addWidget(area, 1);
    column->addLayout(bottom);

    // The room the screen leaves the grid, inside the window's frame and around the grid.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size();
    const int frame = 2 * area->frameWidth();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const int roomWidth = room.width() - FrameWidth - 2 * Margin - frame - bar;
    const int roomHeight = room.height() - FrameHeight - 2 * Margin - 2 * Spacing - frame -
                           hint->sizeHint().height() -
                           std::max(count->sizeHint().height(), answers->sizeHint().height());

    // Each column as wide as the widest name; as few columns as show every name without
    // scrolling, or as many as the screen's width holds, and the rest scroll.
    const int pitchX = cell.width() + ColumnGap;
    const int pitchY = cell.height() + RowGap;
    const int names = int(boxes_.size());
    const int widest = std::max(1, (roomWidth - Margin + ColumnGap) / std::max(1, pitchX));
    const int tallest = std::max(1, (roomHeight - Margin + RowGap) / std::max(1, pitchY));
    const int columns = std::clamp((names + tallest - 1) / tallest, 1, widest);
    const int rows = (names + columns - 1) / columns;
    for (int i = 0; i < names; ++i)
        cells->addWidget(boxes_[i], i / columns, i % columns);
    for (int c = 0; c < columns; ++c)
        cells->setColumnMinimumWidth(c, cell.width());
    // Rows keep their height when the window is made taller than the grid.
    cells->setRowStretch(rows, 1);
    area->setWidget(grid);

    const QSize gridSize(columns * pitchX - ColumnGap + Margin,
                         std::max(0, rows * pitchY - RowGap) + Margin);
    const bool scrolls = gridSize.height() > roomHeight;
    area->setHint(QSize(gridSize.width() + frame + (scrolls ? bar : 0),
                        std::min(gridSize.height(), roomHeight) + frame));
    resize(sizeHint().boundedTo(room - QSize(FrameWidth, FrameHeight)));

    if (!boxes_.isEmpty())
        boxes_.first()->setFocus();
}

void AbsentWindow::reject() {
    for (qsizetype i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(initial_[i]);
    QDialog::reject();
}

QList<bool> AbsentWindow::absent() const {
    QList<bool> flags;
    flags.reserve(boxes_.size());
    for (const QCheckBox* box : boxes_)
        flags.append(box->isChecked());
    return flags;
}

} // namespace vornask
