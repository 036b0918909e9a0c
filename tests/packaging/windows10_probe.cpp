// SPDX-License-Identifier: MIT
// A program that needs Windows 10 (GetDpiForWindow came with 1607): the Windows 7 import check
// must refuse it.
#define _WIN32_WINNT 0x0A00
#include <windows.h>

int main() {
    return static_cast<int>(GetDpiForWindow(GetDesktopWindow()));
}
