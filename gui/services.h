// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"
#include "file_watcher.h"
#include "folders.h"
#include "message_box.h"
#include "random_source.h"
#include "speech.h"
#include "text_editor.h"
#include "timer.h"
#include "url_opener.h"

#include <functional>
#include <memory>

class QWidget;

namespace vornask {

// What each timer of a main window is for, so that whoever makes it can tell them apart.
enum class TimerRole {
    Roll,            // Timer1: the rolling draw
    ClassListSettle, // the wait before a changed class list is read
    NewClassSettle   // the same for the list of a class made with 新建班级…, until it has names
};

// What the windows ask of the platform. The program's start owns these for the whole run,
// so a settings window that outlives the main window may keep using them. Built by name
// (designated initialisers), so that each place says which service is which.
struct Services {
    RandomSource& random;
    // The message boxes of a window, which belong to it.
    std::function<std::unique_ptr<MessageBox>(QWidget& owner)> makeMessageBox;
    UrlOpener& urls;
    Folders& folders;
    // Each main window gets timers of its own, which end with the window.
    std::function<std::unique_ptr<Timer>(TimerRole role)> makeTimer;
    // Opens the class list for 编辑名单; the watcher tells of its saves.
    TextEditor& editor;
    std::function<std::unique_ptr<FileWatcher>()> makeFileWatcher;
    // The day, for what is kept only for today (the absent pupils).
    const Clock& clock = systemClock();
    // Speaks the drawn name (语音播报); started once the window is shown.
    Speech& speech = noSpeech();
};

} // namespace vornask
