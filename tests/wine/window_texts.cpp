// SPDX-License-Identifier: MIT
// What the open windows say, for the tests of the installer: X shows Wine's windows only as
// pictures, so this asks Windows for their texts.
//
//   window_texts.exe             prints each visible top-level window's title, then the text
//                                of each of its visible controls, a tab before it (UTF-8)
//   window_texts.exe press TEXT  clicks the visible button reading TEXT; status 1 if none does
//   window_texts.exe clipboard   prints the text on the clipboard (UTF-8) and empties it, so
//                                that a text read once is never read again; status 1 if none
//   window_texts.exe stacking    prints each visible top-level window's title, the top one
//                                first, a tab and "topmost" after those kept above the others
#include "utf8_line.h"

#include <windows.h>

#include <string>

namespace {

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

void print(const std::wstring& line) {
    const std::string bytes = utf8Line(line);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written,
              nullptr);
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    const std::wstring text = textOf(control);
    // An icon's "text" is the number of its resource, after a U+FFFF.
    if (IsWindowVisible(control) && !text.empty() && text[0] != L'\xffff')
        print(L'\t' + text);
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window)) {
        print(textOf(window));
        EnumChildWindows(window, printControl, 0);
    }
    return TRUE;
}

BOOL CALLBACK printStacking(HWND window, LPARAM) {
    // Windows lists top-level windows from the top down.
    if (IsWindowVisible(window)) {
        const bool topmost = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
        print(textOf(window) + (topmost ? L"\ttopmost" : L""));
    }
    return TRUE;
}

struct Press {
    const wchar_t* text;
    bool pressed;
};

BOOL CALLBACK pressControl(HWND control, LPARAM param) {
    auto* press = reinterpret_cast<Press*>(param);
    wchar_t kind[16] = {};
    GetClassNameW(control, kind, 16);
    if (IsWindowVisible(control) && IsWindowEnabled(control) && lstrcmpiW(kind, L"Button") == 0 &&
        textOf(control) == press->text) {
        // The message a click on it sends its dialog.
        PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                     LPARAM(control));
        press->pressed = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK pressInWindow(HWND window, LPARAM param) {
    if (IsWindowVisible(window))
        EnumChildWindows(window, pressControl, param);
    return !reinterpret_cast<Press*>(param)->pressed;
}

int printClipboard() {
    if (!OpenClipboard(nullptr))
        return 1;
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            print(text);
            GlobalUnlock(data);
            status = 0;
        }
    }
    EmptyClipboard();
    CloseClipboard();
    return status;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"press") {
        Press press{argv[2], false};
        EnumWindows(pressInWindow, LPARAM(&press));
        return press.pressed ? 0 : 1;
    }
    if (argc == 2 && std::wstring(argv[1]) == L"clipboard")
        return printClipboard();
    if (argc == 2 && std::wstring(argv[1]) == L"stacking") {
        EnumWindows(printStacking, 0);
        return 0;
    }
    if (argc != 1)
        return 2;
    EnumWindows(printWindow, 0);
    return 0;
}
