// SPDX-License-Identifier: MIT
// The shell opens the file with the program registered for its ending: Notepad for .txt, Excel
// or WPS for .xlsx. The path goes as
// UTF-16: the ANSI code page of a Windows set to another language has no Chinese characters.
#include "system_text_editor.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <qt_windows.h>
#include <shellapi.h>

namespace vornask {

void SystemTextEditor::edit(const QString& path, std::function<void()> failed) {
    const QString native = QDir::toNativeSeparators(path);
    const QWidget* window = QApplication::activeWindow();
    const HWND owner = window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", reinterpret_cast<const wchar_t*>(native.utf16()), nullptr,
                      nullptr, SW_SHOWNORMAL));
    // Values above 32 mean the program was started; the shell knows at once.
    if (result <= 32)
        failed();
}

} // namespace vornask
