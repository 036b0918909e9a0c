// SPDX-License-Identifier: MIT
#pragma once

#include "class_draw.h"
#include "class_roster.h"
#include "clicker_keys.h"
#include "qt_controls.h"
#include "services.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QListWidget;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vornask {

class NameLabel;
class Form2;

// The main window. Its controls hold the program's whole state: the drawn entry in Label2,
// the winners list in List1, the speed in Text1 and the rolling state in Command8's caption.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    // Draws from the given class, the built-in one unless a class list was found.
    explicit Form1(Services services, RosterInUse roster = {}, QWidget* parent = nullptr);
    ~Form1() override;

protected:
    // A right click (or a long press) on the window's ground or a label: the window's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void createMenu();
    void refreshMenu();
    void wireEvents();
    void pressWithKeys(QPushButton* button, const ButtonKeys& keys);
    void setKeptOnTop(bool onTop);
    void showForm2();

    Services services_;
    QPushButton* command1_ = nullptr; // "抽签": draws once
    QPushButton* command2_ = nullptr; // "清除列表": empties the winners list
    QPushButton* command3_ = nullptr; // "删除选中": removes the selected winner
    QPushButton* command4_ = nullptr; // "设置": opens the settings window
    QPushButton* command5_ = nullptr; // "添加标签": adds the drawn name to the winners list
    QPushButton* command6_ = nullptr; // "清除标签": empties the big name
    QPushButton* command7_ = nullptr; // "退出": closes the window
    QPushButton* command8_ = nullptr; // "开始" while stopped, "停止" while rolling
    QPushButton* command9_ = nullptr; // "导出到txt": exports the winners list
    NameLabel* label2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::unique_ptr<MessageBox> messages_;
    std::unique_ptr<Timer> timer1_;
    ClassRoster classRoster_;
    QMenu* menu_ = nullptr;
    QAction* withoutRepeats_ = nullptr; // 不重复抽取
    QAction* rollAction_ = nullptr;     // 开始 or 停止, with its keys

    std::unique_ptr<LabelText> currentResult_;
    std::unique_ptr<ButtonText> rollState_;
    std::unique_ptr<LineEditText> speed_;
    std::unique_ptr<ListWidgetControl> list_;
    std::unique_ptr<ClassDraw> classDraw_; // the winners list goes through it

    // The settings window has no owner and may outlive this one; it is built anew once closed.
    QPointer<Form2> form2_;
};

} // namespace vornask
