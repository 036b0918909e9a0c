// SPDX-License-Identifier: MIT
#include "form1.h"

#include "app_icon.h"
#include "clickable_label.h"
#include "design.h"
#include "export_winners.h"
#include "form2.h"
#include "name_label.h"
#include "on_top.h"
#include "rolling_draw.h"
#include "texts.h"
#include "version.h"
#include "white_button.h"
#include "winners_list.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <iterator>

namespace vornask {

namespace {

const QString Song = QStringLiteral("宋体");

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        qreal points) {
    auto* button = new WhiteButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(design::font(Song, points));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

template <typename Label>
Label* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                 const QFont& font) {
    auto* label = new Label(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFocusPolicy(Qt::NoFocus);
    design::paintWhite(label);
    return label;
}

} // namespace

Form1::Form1(Services services, RosterInUse roster, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), messages_(services_.makeMessageBox(*this)),
      timer1_(services_.makeTimer()),
      classRoster_(std::move(roster), services_.folders, services_.editor,
                   services_.makeFileWatcher(), services_.makeTimer(), *messages_) {
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(design::twipsSize(9975, 6840));
    design::paintWhite(this);
    setWindowIcon(appIcon());
    createControls();
    createMenu();
    wireEvents();
    // Load: the caption is composed before the window is first shown.
    setWindowTitle(mainWindowCaption());
    command1_->setFocus();
}

Form1::~Form1() = default;

void Form1::createControls() {
    using design::twipsRect;

    // Created in the order of the tab index, which is also the focus order set below.
    command1_ = makeButton(this, "Command1", QStringLiteral("抽签"),
                           twipsRect(3720, 5280, 2295, 855), 21.75);
    auto* label1 = makeLabel<QLabel>(this, "Label1", QStringLiteral("中奖名单"),
                                     twipsRect(6600, 120, 1935, 615),
                                     design::font(QStringLiteral("黑体"), 24));
    QPalette black = label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label1->setPalette(black);
    label2_ = makeLabel<NameLabel>(this, "Label2", QString(), twipsRect(1080, 2040, 4815, 2295),
                                   design::font(QStringLiteral("等线"), 72));

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setGeometry(twipsRect(6720, 720, 1695, 5460));
    list1_->setFont(design::font(Song, 15));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setSortingEnabled(false);
    // Every item is one line in one font: the view need not measure each again on every add.
    list1_->setUniformItemSizes(true);
    // Buttons and labels are named by their text; the list and the text box by their captions.
    list1_->setAccessibleName(label1->text());
    design::keepSystemFrame(list1_);

    command2_ = makeButton(this, "Command2", QStringLiteral("清除列表"),
                           twipsRect(8640, 1920, 1215, 495), 9);
    command3_ = makeButton(this, "Command3", QStringLiteral("删除选中"),
                           twipsRect(8640, 2520, 1215, 495), 9);
    command4_ =
        makeButton(this, "Command4", QStringLiteral("设置"), twipsRect(8640, 3720, 1215, 495), 9);
    command5_ = makeButton(this, "Command5", QStringLiteral("添加标签"),
                           twipsRect(8640, 720, 1215, 495), 9);
    command6_ = makeButton(this, "Command6", QStringLiteral("清除标签"),
                           twipsRect(8640, 1320, 1215, 495), 9);
    command7_ =
        makeButton(this, "Command7", QStringLiteral("退出"), twipsRect(8640, 4320, 1215, 495), 9);
    command8_ =
        makeButton(this, "Command8", texts::start(), twipsRect(840, 5280, 2295, 855), 21.75);
    command9_ = makeButton(this, "Command9", QStringLiteral("导出到txt"),
                           twipsRect(8640, 3120, 1215, 495), 9);
    auto* label3 = makeLabel<QLabel>(this, "Label3", QStringLiteral("速度"),
                                     twipsRect(8640, 5040, 495, 255), design::font(Song, 10.5));

    // The text after the font: a text box lays out its text at once, and would first do so in
    // the system's font, which the window does not use.
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(twipsRect(9120, 4980, 735, 315));
    text1_->setFont(design::font(Song, 10.5));
    text1_->setText(QStringLiteral("10"));
    text1_->setAccessibleName(label3->text());
    design::keepSystemFrame(text1_);

    QWidget* order[] = {command1_, list1_,    command2_, command3_, command4_, command5_,
                        command6_, command7_, command8_, command9_, text1_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    currentResult_ = std::make_unique<LabelText>(*label2_, *timer1_);
    rollState_ = std::make_unique<ButtonText>(*command8_);
    speed_ = std::make_unique<LineEditText>(*text1_);
    list_ = std::make_unique<ListWidgetControl>(*list1_);
    classDraw_ = std::make_unique<ClassDraw>(services_.random, classRoster_, *list_, *messages_);
}

void Form1::createMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Form1Menu"));
    QAction* editRoster = menu_->addAction(QStringLiteral("编辑名单"));
    editRoster->setObjectName(QStringLiteral("EditRoster"));
    connect(editRoster, &QAction::triggered, this, [this] { classRoster_.edit(); });
    menu_->addSeparator();

    // Its text, and the caption of the roll's entry, are written each time the menu opens.
    withoutRepeats_ = menu_->addAction(QString());
    withoutRepeats_->setObjectName(QStringLiteral("WithoutRepeats"));
    withoutRepeats_->setCheckable(true);
    connect(withoutRepeats_, &QAction::toggled, this,
            [this](bool on) { classDraw_->setWithoutRepeats(on); });
    QAction* onTop = menu_->addAction(QStringLiteral("窗口置顶"));
    onTop->setObjectName(QStringLiteral("KeepOnTop"));
    onTop->setCheckable(true);
    connect(onTop, &QAction::toggled, this, &Form1::setKeptOnTop);
    menu_->addSeparator();

    // The buttons the keys press, and the keys.
    rollAction_ = menu_->addAction(QString());
    rollAction_->setObjectName(QStringLiteral("RollKeys"));
    connect(rollAction_, &QAction::triggered, command8_, &QPushButton::click);
    QAction* add = menu_->addAction(addKeys().menuText(command5_->text()));
    add->setObjectName(QStringLiteral("AddKeys"));
    connect(add, &QAction::triggered, command5_, &QPushButton::click);

    connect(menu_, &QMenu::aboutToShow, this, &Form1::refreshMenu);
    refreshMenu();
}

void Form1::refreshMenu() {
    withoutRepeats_->setText(classDraw_->withoutRepeatsText());
    rollAction_->setText(rollKeys().menuText(command8_->text()));
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    // The menu belongs to the window's ground and its labels, not to its buttons, the list or
    // the speed box.
    QWidget* under = childAt(event->pos());
    if (under && !qobject_cast<QLabel*>(under))
        return;
    menu_->popup(event->globalPos());
}

void Form1::wireEvents() {
    // A click on 抽签 and a tick of the rolling draw do the same; so do both ways of adding.
    const auto draw = [this] {
        classDraw_->draw(*currentResult_, *rollState_, *timer1_);
        currentResult_->settle();
    };
    const auto add = [this] {
        addCurrentResult(*currentResult_, classDraw_->winners(), *messages_);
    };
    connect(command1_, &QPushButton::clicked, this, draw);
    timer1_->onTick(draw);
    connect(command2_, &QPushButton::clicked, this, [this] { clearList(classDraw_->winners()); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { deleteSelected(classDraw_->winners()); });
    connect(command4_, &QPushButton::clicked, this, &Form1::showForm2);
    connect(command5_, &QPushButton::clicked, this, add);
    connect(label2_, &ClickableLabel::clicked, this, add);
    connect(command6_, &QPushButton::clicked, this, [this] { currentResult_->setText(QString()); });
    connect(command7_, &QPushButton::clicked, this, &QWidget::close);
    connect(command8_, &QPushButton::clicked, this, [this] {
        RollingDraw(*rollState_, *speed_, *timer1_, *messages_);
        currentResult_->settle();
    });
    connect(command9_, &QPushButton::clicked, this,
            [this] { ExportWinners(classDraw_->winners(), services_.folders, *messages_); });
    pressWithKeys(command8_, rollKeys());
    pressWithKeys(command5_, addKeys());
}

void Form1::pressWithKeys(QPushButton* button, const ButtonKeys& keys) {
    // Wherever the focus is in the window; a text box keeps the arrows it moves its cursor
    // with. A key held down presses once, not on every repeat.
    for (const QKeySequence& key : keys.keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

void Form1::setKeptOnTop(bool onTop) {
    keepOnTop(*this, onTop);
    // Opened from a window kept on top, the settings window must come above it too.
    if (form2_)
        keepOnTop(*form2_, onTop);
}

void Form1::showForm2() {
    if (!form2_)
        form2_ = new Form2(services_.urls);
    keepOnTop(*form2_, isKeptOnTop(*this));
    // Bring the open window forward, out of the task bar if it was minimised.
    form2_->setWindowState(form2_->windowState() & ~Qt::WindowMinimized);
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

} // namespace vornask
