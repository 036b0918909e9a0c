// SPDX-License-Identifier: MIT
#pragma once

// A main window built on fakes, shown on the offscreen screen, with its controls by name.

#include "fakes.h"
#include "form1.h"
#include "form2.h"
#include "roster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
        inner_.onTick([this] { tick(); });
    }
    ~WatchedTimer() override { --alive_; }

    bool setInterval(int milliseconds) override { return inner_.setInterval(milliseconds); }
    int interval() const override { return inner_.interval(); }
    void setEnabled(bool enabled) override { inner_.setEnabled(enabled); }
    bool isEnabled() const override { return inner_.isEnabled(); }
    bool step() { return inner_.step(); }

private:
    FakeTimer inner_;
    int& alive_;
};

// The draws of the scripted random source, in turn: one of each kind of entry.
inline const QList<int> ScriptedPositions = {1, 10, 43, 20, 7};

inline std::vector<float> scriptedValues() {
    std::vector<float> values;
    for (int position : ScriptedPositions)
        values.push_back((static_cast<float>(position) - 0.5f) / 43.0f);
    return values;
}

// The entry of the n-th scripted draw, counting from 0.
inline QString scriptedEntry(int n) {
    return rosterEntry(ScriptedPositions[n % 5]);
}

// Runs the deletions that closing a window with WA_DeleteOnClose has posted.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QList<Form2*> openSettingsWindows() {
    flushDeletes();
    QList<Form2*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form2 = qobject_cast<Form2*>(widget); form2 && form2->isVisible())
            found.append(form2);
    return found;
}

class Form1Harness {
public:
    using MessageBoxMaker = std::function<std::unique_ptr<MessageBox>(QWidget&)>;

    Form1Harness() : Form1Harness(nullptr) {}

    // The window's boxes are shown in messages, or made by makeMessageBox where one is given.
    explicit Form1Harness(MessageBoxMaker makeMessageBox) {
        if (!makeMessageBox)
            makeMessageBox = [this](QWidget&) {
                return std::make_unique<ForwardingMessageBox>(messages);
            };
        form = new Form1(Services{random, std::move(makeMessageBox), urls, folders, [this] {
                                      auto made = std::make_unique<WatchedTimer>(timersAlive);
                                      timer = made.get();
                                      return made;
                                  }});
        form->show();
    }

    ~Form1Harness() {
        // The settings windows have no owner: they are this harness's to remove.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<Form1*>(widget) || qobject_cast<Form2*>(widget))
                delete widget;
    }

    template <typename T = QWidget> T* control(const char* name) const {
        return form ? form->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QLabel* label2() const { return control<QLabel>("Label2"); }
    QListWidget* list1() const { return control<QListWidget>("List1"); }
    QLineEdit* text1() const { return control<QLineEdit>("Text1"); }

    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Opens the settings window through its button; null unless exactly one is open then.
    Form2* openSettings() const {
        click("Command4");
        const QList<Form2*> open = openSettingsWindows();
        return open.size() == 1 ? open.first() : nullptr;
    }

    QStringList listItems() const {
        QStringList items;
        for (int i = 0; i < list1()->count(); ++i)
            items.append(list1()->item(i)->text());
        return items;
    }

    // Selects an item as the user does, with a click on it.
    void selectItem(int row) const {
        QListWidget* list = list1();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    void typeSpeed(const QString& text) const {
        text1()->selectAll();
        QTest::keyClick(text1(), Qt::Key_Delete);
        QTest::keyClicks(text1(), text);
    }

    ScriptedRandom random{scriptedValues()};
    FakeMessageBox messages;
    FakeUrlOpener urls;
    FakeFolders folders;
    int timersAlive = 0;
    WatchedTimer* timer = nullptr; // valid while timersAlive > 0
    QPointer<Form1> form;
};

} // namespace vornask::test
