// SPDX-License-Identifier: MIT
#pragma once

// Stand-ins for the runtime services, so tests see what the program asks of them.

#include "clock.h"
#include "controls.h"
#include "file_watcher.h"
#include "folders.h"
#include "message_box.h"
#include "random_source.h"
#include "speech.h"
#include "text_editor.h"
#include "timer.h"
#include "url_opener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

namespace vornask::test {

class FrozenClock final : public Clock {
public:
    std::uint64_t ticks() const override { return value; }
    QDate today() const override { return date; }
    std::uint64_t value = 123456789;
    QDate date{2027, 3, 1};
};

// Returns the given values in turn, then starts over.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    void reseedFromClock() override { ++reseeds; }
    float next() override { return values_[next_++ % values_.size()]; }
    int reseeds = 0;

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

struct ShownMessage {
    QString text;
    QString title;
    bool waited = true; // by show(); showLatest() returns at once
};

// Every box, of either kind, in the order shown.
class FakeMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString& title) override {
        shown.append({text, title, true});
        if (onShow)
            onShow();
    }
    void showLatest(const QString& text, const QString& title) override {
        shown.append({text, title, false});
        if (onShow)
            onShow();
    }
    bool ask(const QString& text, const QString& title) override {
        asked.append({text, title, true});
        if (onShow)
            onShow();
        return answer;
    }
    std::optional<QString> askLine(const QString& label, const QString& title) override {
        asked.append({label, title, true});
        if (onShow)
            onShow();
        if (lines.isEmpty())
            return std::nullopt; // 取消
        return lines.takeFirst();
    }
    QList<ShownMessage> shown;
    QList<ShownMessage> asked;    // the questions, and the labels of the lines asked for
    bool answer = true;           // ask(): 确定
    QStringList lines;            // askLine(): typed, one for each question; none left: 取消
    std::function<void()> onShow; // runs while the box would be on screen
};

// A window's own boxes, all shown in one FakeMessageBox.
class ForwardingMessageBox final : public MessageBox {
public:
    explicit ForwardingMessageBox(MessageBox& shown) : shown_(shown) {}
    void show(const QString& text, const QString& title) override { shown_.show(text, title); }
    void showLatest(const QString& text, const QString& title) override {
        shown_.showLatest(text, title);
    }
    bool ask(const QString& text, const QString& title) override { return shown_.ask(text, title); }
    std::optional<QString> askLine(const QString& label, const QString& title) override {
        return shown_.askLine(label, title);
    }

private:
    MessageBox& shown_;
};

class FakeUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

// An editor that opens nothing; onEdit stands for what the user does in it. With opens false
// it fails at once; failLater() is the system telling, after all, that the last file could not
// be opened.
class FakeTextEditor final : public TextEditor {
public:
    void edit(const QString& path, std::function<void()> failed) override {
        edited.append(path);
        if (onEdit)
            onEdit(path);
        if (opens)
            failed_ = std::move(failed);
        else
            failed();
    }
    void failLater() {
        if (failed_)
            std::exchange(failed_, {})();
    }
    QStringList edited;
    bool opens = true;
    std::function<void(const QString&)> onEdit;

private:
    std::function<void()> failed_;
};

// Tells of a change when the test says one happened.
class FakeFileWatcher final : public FileWatcher {
public:
    void watch(const QString& path) override { watched = path; }
    void change() { emit changed(); }
    QString watched;
};

class FakeFolders final : public Folders {
public:
    QString programFolder() const override { return program; }
    QString documentsFolder() const override { return documents; }
    QString program;
    QString documents;
};

// Speech whose engine the test makes ready, finds without a voice, or fails; what it was asked
// to say is kept in order.
class FakeSpeech final : public Speech {
public:
    State state() const override { return state_; }
    void start() override { ++starts; }
    void say(const QString& text) override {
        if (state_ == State::Ready)
            said.append(text);
    }
    void become(State state) {
        state_ = state;
        emit stateChanged(state);
    }
    int starts = 0;
    QStringList said;

private:
    State state_ = State::Starting;
};

// A timer whose ticks are stepped by the test.
class FakeTimer final : public Timer {
public:
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

    // One period of the timer: ticks only when a real one would. Returns whether it ticked.
    bool step() {
        if (!enabled_ || interval_ == 0)
            return false;
        emit ticked();
        return true;
    }

private:
    void applyInterval(int milliseconds) override { interval_ = milliseconds; }

    int interval_ = 0;
    bool enabled_ = false;
};

class FakeText final : public TextControl {
public:
    explicit FakeText(QString text = {}) : value(std::move(text)) {}
    QString text() const override { return value; }
    void setText(const QString& text) override { value = text; }
    QString value;
};

class FakeList final : public ListControl {
public:
    int count() const override { return static_cast<int>(items.size()); }
    QString item(int position) const override { return items.at(position); }
    int selected() const override { return selection; }
    void append(const QString& text) override { items.append(text); }
    void removeAt(int position) override { items.removeAt(position); }
    void clear() override {
        items.clear();
        selection = -1;
    }
    QStringList items;
    int selection = -1;
};

} // namespace vornask::test
