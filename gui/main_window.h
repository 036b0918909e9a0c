// SPDX-License-Identifier: MIT
#pragma once

#include "class_book.h"
#include "class_roster.h"
#include "clicker_keys.h"
#include "draw_events.h"
#include "name_speaker.h"
#include "new_class.h"
#include "qt_controls.h"
#include "rolling_draw.h"
#include "services.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vornask {

class FullScreen;
class NameLabel;
class SettingsWindow;

// The main window. Its controls hold the drawn entry (Label2), the winners list (List1) and the
// speed (Text1); the roll keeps its own state, which Command8's caption shows.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    // Draws from the given class, the built-in one unless a class list was found; a notice of
    // the start (findStartingRoster()) is shown once the window is there.
    explicit MainWindow(Services services, RosterInUse roster = {},
                        const QString& startNotice = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    // A right click (or a long press) on the window's ground or a label: the window's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The speech may start once the window is on screen.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenu();
    void refreshMenu();
    void refreshClassMenu();
    void refreshVoiceEntry();
    void showStatus();
    void showAbsent();
    void wireEvents();
    void pressWithKeys(QPushButton* button, const ButtonKeys& keys);
    void setKeptOnTop(bool onTop);
    void addFullScreenEntry();
    void showSettings();
    QString rollCaption() const;

    Services services_;
    // The controls, each by its role; the design's names are their object names.
    QPushButton* drawButton_ = nullptr;      // Command1 "抽签": draws once
    QPushButton* clearListButton_ = nullptr; // Command2 "清除列表"
    QPushButton* deleteButton_ = nullptr;    // Command3 "删除选中": the selected winner
    QPushButton* settingsButton_ = nullptr;  // Command4 "设置": opens the settings window
    QPushButton* addButton_ = nullptr;       // Command5 "添加标签": the drawn name to the list
    QPushButton* clearNameButton_ = nullptr; // Command6 "清除标签": empties the big name
    QPushButton* quitButton_ = nullptr;      // Command7 "退出"
    QPushButton* rollButton_ = nullptr;      // Command8 "开始" while stopped, "停止" rolling
    QPushButton* exportButton_ = nullptr;    // Command9 "导出到txt": the winners list
    NameLabel* drawnName_ = nullptr;         // Label2
    QListWidget* winnersList_ = nullptr;     // List1
    QLineEdit* speedBox_ = nullptr;          // Text1
    QLabel* statusLine_ = nullptr;           // the class in use, its size, who is left
    std::unique_ptr<MessageBox> messages_;
    Roll roll_; // with Timer1
    ClassRoster classRoster_;
    NewClass newClass_;
    QMenu* menu_ = nullptr;
    QMenu* classMenu_ = nullptr;        // 班级
    QAction* withoutRepeats_ = nullptr; // 不重复抽取
    QAction* rollAction_ = nullptr;     // 开始 or 停止, with its keys
    QAction* voiceEntry_ = nullptr;     // 语音播报
    FullScreen* fullScreen_ = nullptr; // 全屏显示, F11

    // The controls as the logic reads and writes them.
    std::unique_ptr<LabelText> drawnNameText_;
    std::unique_ptr<LineEditText> speedText_;
    std::unique_ptr<ListWidgetControl> winners_;
    std::unique_ptr<ClassBook> classBook_; // the winners list goes through its draw
    std::unique_ptr<NameSpeaker> speaker_; // hears each settled draw
    std::unique_ptr<DrawEvents> drawEvents_;
    QString startNotice_;

    // The settings window has no owner and may outlive this one; it is built anew once closed.
    QPointer<SettingsWindow> settingsWindow_;
};

} // namespace vornask
