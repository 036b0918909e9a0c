// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace vornask {

// Opens a file with the program the system has for its kind, by its ending: for a class list
// in text, the text editor (Notepad on Windows); for a sheet, Excel or WPS. (Named after the
// text lists it was first for.)
class TextEditor {
public:
    virtual ~TextEditor() = default;
    // Returns at once; `failed` is called when no program could open the file: right away, or
    // later, when the system tells only once it has tried (xdg-open says so when it ends, which
    // may be once the program is closed). Never called for a file that was opened.
    virtual void edit(const QString& path, std::function<void()> failed) = 0;
};

} // namespace vornask
