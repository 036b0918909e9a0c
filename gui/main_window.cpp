// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "absent_window.h"
#include "app_icon.h"
#include "clickable_label.h"
#include "design.h"
#include "download_url.h"
#include "export_winners.h"
#include "full_screen.h"
#include "layout.h"
#include "name_label.h"
#include "object_names.h"
#include "on_top.h"
#include "scrolling_menu.h"
#include "settings_window.h"
#include "status_line.h"
#include "texts.h"
#include "uniform_rows.h"
#include "version.h"
#include "white_button.h"
#include "winners_list.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <iterator>
#include <utility>

namespace vornask {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new WhiteButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(layout::mainWindow(name));
    button->setFont(design::mainWindowFont(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

MainWindow::MainWindow(Services services, RosterInUse roster, const QString& startNotice,
                       QWidget* parent)
    : QWidget(parent), services_(std::move(services)), messages_(services_.makeMessageBox(*this)),
      roll_(services_.makeTimer(TimerRole::Roll)),
      classRoster_(std::move(roster), services_.folders, services_.editor,
                   services_.makeFileWatcher(), services_.makeTimer(TimerRole::ClassListSettle),
                   *messages_),
      newClass_(services_.folders, services_.editor, *messages_, services_.makeFileWatcher(),
                services_.makeTimer(TimerRole::NewClassSettle)),
      startNotice_(startNotice) {
    setObjectName(QLatin1String(form1::Window));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(layout::mainWindow(form1::Window).size());
    design::paintWhite(this);
    setWindowIcon(appIcon());
    createControls();
    createMenu();
    wireEvents();
    // Load: the caption is composed before the window is first shown.
    setWindowTitle(mainWindowCaption());
    drawButton_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    // Created in the order of the tab index, which is also the focus order set below.
    drawButton_ = makeButton(this, form1::DrawButton, QStringLiteral("抽签"));
    auto* winnersCaption = design::makeLabel<QLabel>(
        this, form1::WinnersCaption, QStringLiteral("中奖名单"),
        layout::mainWindow(form1::WinnersCaption), design::mainWindowFont(form1::WinnersCaption));
    QPalette black = winnersCaption->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    winnersCaption->setPalette(black);
    drawnName_ = design::makeLabel<NameLabel>(this, form1::DrawnName, QString(),
                                              layout::mainWindow(form1::DrawnName),
                                              design::mainWindowFont(form1::DrawnName));

    winnersList_ = new QListWidget(this);
    winnersList_->setObjectName(QLatin1String(form1::WinnersList));
    winnersList_->setGeometry(layout::mainWindow(form1::WinnersList));
    winnersList_->setFont(design::mainWindowFont(form1::WinnersList));
    winnersList_->setSelectionMode(QAbstractItemView::SingleSelection);
    winnersList_->setSortingEnabled(false);
    useUniformRows(*winnersList_);
    // Buttons and labels are named by their text; the list and the text box by their captions.
    winnersList_->setAccessibleName(winnersCaption->text());
    design::keepSystemFrame(winnersList_);

    // The buttons beside the list, and 开始, in the order of their tab index.
    const struct {
        QPushButton* MainWindow::*button;
        const char* name;
        QString caption;
    } buttons[] = {
        {&MainWindow::clearListButton_, form1::ClearListButton, QStringLiteral("清除列表")},
        {&MainWindow::deleteButton_, form1::DeleteButton, QStringLiteral("删除选中")},
        {&MainWindow::settingsButton_, form1::SettingsButton, QStringLiteral("设置")},
        {&MainWindow::addButton_, form1::AddButton, QStringLiteral("添加标签")},
        {&MainWindow::clearNameButton_, form1::ClearNameButton, QStringLiteral("清除标签")},
        {&MainWindow::quitButton_, form1::QuitButton, QStringLiteral("退出")},
        {&MainWindow::rollButton_, form1::RollButton, texts::start()},
        {&MainWindow::exportButton_, form1::ExportButton, QStringLiteral("导出到txt")},
    };
    for (const auto& spec : buttons)
        this->*spec.button = makeButton(this, spec.name, spec.caption);
    auto* speedCaption = design::makeLabel<QLabel>(
        this, form1::SpeedCaption, QStringLiteral("速度"), layout::mainWindow(form1::SpeedCaption),
        design::mainWindowFont(form1::SpeedCaption));

    // The text after the font: a text box lays out its text at once, and would first do so in
    // the system's font, which the window does not use.
    speedBox_ = new QLineEdit(this);
    speedBox_->setObjectName(QLatin1String(form1::SpeedBox));
    speedBox_->setGeometry(layout::mainWindow(form1::SpeedBox));
    speedBox_->setFont(design::mainWindowFont(form1::SpeedBox));
    speedBox_->setText(QStringLiteral("10"));
    speedBox_->setAccessibleName(speedCaption->text());
    design::keepSystemFrame(speedBox_);

    QWidget* order[] = {drawButton_,     winnersList_,  clearListButton_, deleteButton_,
                        settingsButton_, addButton_,    clearNameButton_, quitButton_,
                        rollButton_,     exportButton_, speedBox_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    drawnNameText_ = std::make_unique<LabelText>(*drawnName_, roll_);
    speedText_ = std::make_unique<LineEditText>(*speedBox_);
    winners_ = std::make_unique<ListWidgetControl>(*winnersList_);
    classBook_ = std::make_unique<ClassBook>(classRoster_, *winners_, services_.random, *messages_,
                                             services_.clock, std::exchange(startNotice_, {}));

    // The setting is kept with the classes, in the folder of the one in use.
    speaker_ = std::make_unique<NameSpeaker>(services_.speech, *messages_,
                                             [this] { return classBook_->folder(); });
    drawEvents_ =
        std::make_unique<DrawEvents>(*classBook_, roll_, *drawnNameText_, *messages_,
                                     [this](const QString& entry) { speaker_->settled(entry); });

    statusLine_ = makeStatusLine(*this);
    connect(classBook_.get(), &ClassBook::changed, this, &MainWindow::showStatus);
    showStatus();
}

void MainWindow::showStatus() {
    statusLine_->setText(classBook_->statusText());
}

void MainWindow::createMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QLatin1String(form1::Menu));
    // Its entries are the classes as they are when the menu opens.
    classMenu_ = menu_->addMenu(QStringLiteral("班级"));
    classMenu_->setObjectName(QLatin1String(form1::ClassMenu));
    makeScrolling(*classMenu_);
    QAction* editRoster = menu_->addAction(QStringLiteral("编辑名单"));
    editRoster->setObjectName(QLatin1String(form1::EditRosterEntry));
    connect(editRoster, &QAction::triggered, this, [this] { classRoster_.edit(); });
    menu_->addSeparator();

    // Its text, and the caption of the roll's entry, are written each time the menu opens.
    withoutRepeats_ = menu_->addAction(QString());
    withoutRepeats_->setObjectName(QLatin1String(form1::WithoutRepeatsEntry));
    withoutRepeats_->setCheckable(true);
    // Triggered, not toggled: the check is also set to show the class chosen.
    connect(withoutRepeats_, &QAction::triggered, this,
            [this](bool on) { classBook_->setWithoutRepeats(on); });
    QAction* onTop = menu_->addAction(QStringLiteral("窗口置顶"));
    onTop->setObjectName(QLatin1String(form1::KeepOnTopEntry));
    onTop->setCheckable(true);
    connect(onTop, &QAction::toggled, this, &MainWindow::setKeptOnTop);
    // Its text, and whether it can be chosen, follow the speech.
    voiceEntry_ = menu_->addAction(QString());
    voiceEntry_->setObjectName(QLatin1String(form1::VoiceEntry));
    voiceEntry_->setCheckable(true);
    connect(voiceEntry_, &QAction::triggered, this, [this](bool on) { speaker_->setOn(on); });
    connect(&services_.speech, &Speech::stateChanged, this, &MainWindow::refreshVoiceEntry);
    addFullScreenEntry();
    menu_->addSeparator();

    // The buttons the keys press, and the keys.
    rollAction_ = menu_->addAction(QString());
    rollAction_->setObjectName(QLatin1String(form1::RollEntry));
    connect(rollAction_, &QAction::triggered, rollButton_, &QPushButton::click);
    QAction* add = menu_->addAction(addKeys().menuText(addButton_->text()));
    add->setObjectName(QLatin1String(form1::AddEntry));
    connect(add, &QAction::triggered, addButton_, &QPushButton::click);

    // The engine may start first, so that the entry reads as the speech is now.
    connect(menu_, &QMenu::aboutToShow, speaker_.get(), &NameSpeaker::menuOpening);
    connect(menu_, &QMenu::aboutToShow, this, &MainWindow::refreshMenu);
    refreshMenu();
}

void MainWindow::refreshMenu() {
    refreshClassMenu();
    withoutRepeats_->setText(classBook_->draw().withoutRepeatsText());
    withoutRepeats_->setChecked(classBook_->withoutRepeats());
    rollAction_->setText(rollKeys().menuText(rollCaption()));
    refreshVoiceEntry();
}

void MainWindow::refreshVoiceEntry() {
    const NameSpeaker::Entry entry = speaker_->entry();
    voiceEntry_->setText(entry.text);
    voiceEntry_->setEnabled(entry.enabled);
    voiceEntry_->setChecked(speaker_->isOn());
}

void MainWindow::refreshClassMenu() {
    classMenu_->clear();
    for (const ClassBook::Choice& choice : classBook_->choices()) {
        QAction* entry = classMenu_->addAction(choice.text);
        entry->setObjectName(QLatin1String(form1::ClassEntry));
        entry->setCheckable(true);
        entry->setChecked(choice.inUse);
        connect(entry, &QAction::triggered, this, [this, entry, path = choice.path] {
            classBook_->choose(path);
            // Chosen again, or refused, the entry says what is in use; the menu is rebuilt when
            // it next opens.
            entry->setChecked(classBook_->isInUse(path));
        });
    }
    classMenu_->addSeparator();
    QAction* newClass = classMenu_->addAction(QStringLiteral("新建班级…"));
    newClass->setObjectName(QLatin1String(form1::NewClassEntry));
    connect(newClass, &QAction::triggered, this, [this] { newClass_.start(classBook_->folder()); });
    QAction* absent = classMenu_->addAction(QStringLiteral("今天缺席…"));
    absent->setObjectName(QLatin1String(form1::AbsentEntry));
    connect(absent, &QAction::triggered, this, &MainWindow::showAbsent);
}

void MainWindow::showAbsent() {
    // Modal to this window, shown without a loop of its own; the entries are kept as they are
    // now, should the class be saved again meanwhile.
    const QStringList entries = classBook_->entries();
    auto* window =
        new AbsentWindow(classBook_->className(), entries, classBook_->absentFlags(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::accepted, this,
            [this, window, entries] { classBook_->setAbsent(entries, window->absent()); });
    window->open();
}

QString MainWindow::rollCaption() const {
    return roll_.isRolling() ? texts::stop() : texts::start();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu belongs to the window's ground and its labels, not to its buttons, the list or
    // the speed box.
    QWidget* under = childAt(event->pos());
    if (under && !qobject_cast<QLabel*>(under))
        return;
    menu_->popup(event->globalPos());
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once the window is up: the engine may take a while to start, and the window is not to
    // wait for it. However often the window is shown, the speaker starts it once.
    QTimer::singleShot(0, speaker_.get(), &NameSpeaker::windowShown);
}

void MainWindow::wireEvents() {
    // A click on 抽签 and a tick of the rolling draw draw alike; both ways of adding add alike.
    connect(drawButton_, &QPushButton::clicked, this, [this] { drawEvents_->drawClicked(); });
    connect(&roll_, &Roll::ticked, this, [this] { drawEvents_->ticked(); });
    const auto add = [this] { drawEvents_->addClicked(); };
    const auto showRollState = [this] { rollButton_->setText(rollCaption()); };
    connect(&roll_, &Roll::started, this, showRollState);
    connect(&roll_, &Roll::stopped, this, showRollState);
    connect(clearListButton_, &QPushButton::clicked, this, [this] { classBook_->clearList(); });
    connect(deleteButton_, &QPushButton::clicked, this,
            [this] { deleteSelected(classBook_->draw().winners()); });
    connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::showSettings);
    connect(addButton_, &QPushButton::clicked, this, add);
    connect(drawnName_, &ClickableLabel::clicked, this, add);
    connect(clearNameButton_, &QPushButton::clicked, this,
            [this] { drawnNameText_->setText(QString()); });
    connect(quitButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(rollButton_, &QPushButton::clicked, this,
            [this] { drawEvents_->rollClicked(*speedText_); });
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        exportWinners(classBook_->draw().winners(), services_.folders, *messages_,
                      classBook_->exportFileName());
    });
    connect(&newClass_, &NewClass::saved, classBook_.get(), &ClassBook::useNewClass);
    pressWithKeys(rollButton_, rollKeys());
    pressWithKeys(addButton_, addKeys());
}

void MainWindow::pressWithKeys(QPushButton* button, const ButtonKeys& keys) {
    // Wherever the focus is in the window; a text box keeps the arrows it moves its cursor
    // with. A key held down presses once, not on every repeat.
    for (const QKeySequence& key : keys.keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

void MainWindow::setKeptOnTop(bool onTop) {
    keepOnTop(*this, onTop);
    // Opened from a window kept on top, the settings window must come above it too.
    if (settingsWindow_)
        keepOnTop(*settingsWindow_, onTop);
}

void MainWindow::addFullScreenEntry() {
    fullScreen_ = new FullScreen(*this);
    QAction* entry = menu_->addAction(QStringLiteral("全屏显示"));
    entry->setObjectName(QLatin1String(form1::FullScreenEntry));
    entry->setCheckable(true);
    // F11 wherever the focus is in the window; the menu shows it beside the entry.
    entry->setShortcut(QKeySequence(Qt::Key_F11));
    entry->setShortcutContext(Qt::WindowShortcut);
    entry->setAutoRepeat(false);
    addAction(entry);
    connect(entry, &QAction::triggered, fullScreen_, &FullScreen::setOn);
    // Esc leaves too, and is the window's only while it is full screen.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setAutoRepeat(false);
    escape->setEnabled(false);
    connect(escape, &QShortcut::activated, fullScreen_, [this] { fullScreen_->setOn(false); });
    connect(fullScreen_, &FullScreen::switched, entry, &QAction::setChecked);
    connect(fullScreen_, &FullScreen::switched, escape, &QShortcut::setEnabled);
}

void MainWindow::showSettings() {
    if (!settingsWindow_)
        settingsWindow_ =
            new SettingsWindow(services_.urls, services_.makeMessageBox, downloadUrl());
    keepOnTop(*settingsWindow_, isKeptOnTop(*this));
    // Bring the open window forward, out of the task bar if it was minimised.
    settingsWindow_->setWindowState(settingsWindow_->windowState() & ~Qt::WindowMinimized);
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

} // namespace vornask
