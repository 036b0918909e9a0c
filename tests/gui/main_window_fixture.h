// SPDX-License-Identifier: MIT
#pragma once

// A main window built on fakes, shown on the offscreen screen, with its controls by name.

#include "fakes.h"
#include "main_window.h"
#include "settings_window.h"
#include "object_names.h"
#include "rosters.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace vornask::test {

// A FakeTimer that also counts how many of its kind are alive, to see a window let it go.
class WatchedTimer final : public Timer {
public:
    explicit WatchedTimer(int& alive) : alive_(alive) {
        ++alive_;
        connect(&inner_, &Timer::ticked, this, &Timer::ticked);
    }
    ~WatchedTimer() override { --alive_; }

    int interval() const override { return inner_.interval(); }
    void setEnabled(bool enabled) override { inner_.setEnabled(enabled); }
    bool isEnabled() const override { return inner_.isEnabled(); }
    bool step() { return inner_.step(); }

private:
    void applyInterval(int milliseconds) override { inner_.setInterval(milliseconds); }

    FakeTimer inner_;
    int& alive_;
};

// The timers a main window makes: Timer1, and the waits before a changed class list is read, of
// the class in use and of one made with 新建班级….
inline constexpr int WindowTimers = 3;

// The draws of the scripted random source, in turn: one of each kind of entry.
inline const QList<int> ScriptedPositions = {1, 10, 43, 20, 7};

inline std::vector<float> scriptedValues() {
    std::vector<float> values;
    for (int position : ScriptedPositions)
        values.push_back((static_cast<float>(position) - 0.5f) /
                         static_cast<float>(Roster::builtIn().size()));
    return values;
}

// The entry of the n-th scripted draw, counting from 0.
inline QString scriptedEntry(int n) {
    return Roster::builtIn().entry(ScriptedPositions[n % 5]);
}

// A right click, or a long press on a touch screen, which Windows turns into one.
inline void rightClick(QWidget* widget, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

// Runs the deletions that closing a window with WA_DeleteOnClose has posted.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QList<SettingsWindow*> openSettingsWindows() {
    flushDeletes();
    QList<SettingsWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* settings = qobject_cast<SettingsWindow*>(widget); settings && settings->isVisible())
            found.append(settings);
    return found;
}

// A label of a settings window, by its object name.
inline QLabel* settingsLabel(const QWidget* settings, const char* name) {
    return settings->findChild<QLabel*>(QLatin1String(name));
}

class MainWindowHarness {
public:
    using MessageBoxMaker = std::function<std::unique_ptr<MessageBox>(QWidget&)>;

    MainWindowHarness() : MainWindowHarness(nullptr) {}

    // The window's boxes are shown in messages, or made by makeMessageBox where one is given.
    // It draws from the given class, the built-in one by default.
    explicit MainWindowHarness(MessageBoxMaker makeMessageBox, RosterInUse roster = {},
                               const QString& startNotice = QString()) {
        if (!makeMessageBox)
            makeMessageBox = [this](QWidget&) {
                return std::make_unique<ForwardingMessageBox>(messages);
            };
        const auto makeTimer = [this](TimerRole role) {
            auto made = std::make_unique<WatchedTimer>(timersAlive);
            (role == TimerRole::Roll              ? timer
             : role == TimerRole::ClassListSettle ? settle
                                                  : newClassSettle) = made.get();
            return made;
        };
        const auto makeWatcher = [this] {
            auto made = std::make_unique<FakeFileWatcher>();
            // The class in use's first, then that of 新建班级….
            (watcher ? newClassWatcher : watcher) = made.get();
            return made;
        };
        form = new MainWindow(Services{.random = random,
                                       .makeMessageBox = std::move(makeMessageBox),
                                       .urls = urls,
                                       .folders = folders,
                                       .makeTimer = makeTimer,
                                       .editor = editor,
                                       .makeFileWatcher = makeWatcher,
                                       .clock = clock,
                                       .speech = speech},
                              std::move(roster), startNotice);
        form->show();
    }

    ~MainWindowHarness() {
        // The settings windows have no owner: they are this harness's to remove.
        // (A window's menu is a top-level widget too, and goes with its window.)
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(widget) || qobject_cast<SettingsWindow*>(widget))
                windows.append(widget);
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }

    template <typename T = QWidget> T* control(const char* name) const {
        return form ? form->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QLabel* drawnName() const { return control<QLabel>(form1::DrawnName); }
    QListWidget* winnersList() const { return control<QListWidget>(form1::WinnersList); }
    QLineEdit* speedBox() const { return control<QLineEdit>(form1::SpeedBox); }

    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    // The window's menu, once open.
    QMenu* openMenu() const {
        QMenu* menu = control<QMenu>(form1::Menu);
        return menu && menu->isVisible() ? menu : nullptr;
    }

    // An entry of the window's menu, as it reads when the menu opens on the big name.
    QAction* menuEntry(const char* name) const {
        rightClick(drawnName(), drawnName()->rect().center());
        QMenu* menu = openMenu();
        if (!menu)
            return nullptr;
        menu->close();
        return menu->findChild<QAction*>(QLatin1String(name));
    }

    // Opens the settings window through its button; null unless exactly one is open then.
    SettingsWindow* openSettings() const {
        click(form1::SettingsButton);
        const QList<SettingsWindow*> open = openSettingsWindows();
        return open.size() == 1 ? open.first() : nullptr;
    }

    QStringList listItems() const {
        QStringList items;
        for (int i = 0; i < winnersList()->count(); ++i)
            items.append(winnersList()->item(i)->text());
        return items;
    }

    // Selects an item as the user does, with a click on it.
    void selectItem(int row) const {
        QListWidget* list = winnersList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    void typeSpeed(const QString& text) const {
        speedBox()->selectAll();
        QTest::keyClick(speedBox(), Qt::Key_Delete);
        QTest::keyClicks(speedBox(), text);
    }

    ScriptedRandom random{scriptedValues()};
    FrozenClock clock;
    FakeMessageBox messages;
    FakeUrlOpener urls;
    FakeFolders folders;
    FakeSpeech speech; // Starting until the test says otherwise
    int timersAlive = 0;
    FakeTextEditor editor;
    WatchedTimer* timer = nullptr;      // Timer1, valid while timersAlive > 0
    WatchedTimer* settle = nullptr;     // the wait before a changed class list is read
    WatchedTimer* newClassSettle = nullptr;     // the same for a list made by 新建班级…
    FakeFileWatcher* watcher = nullptr;         // valid while the window is open
    FakeFileWatcher* newClassWatcher = nullptr; // the list made by 新建班级…
    QPointer<MainWindow> form;
};

} // namespace vornask::test
