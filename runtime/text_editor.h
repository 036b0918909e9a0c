// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace vornask {

// Opens a text file in the program the system has for text files (Notepad on Windows).
class TextEditor {
public:
    virtual ~TextEditor() = default;
    // Returns at once; `failed` is called when no editor could open the file: right away, or
    // later, when the system tells only once it has tried (xdg-open says so when it ends, which
    // may be once the editor is closed). Never called for a file that was opened.
    virtual void edit(const QString& path, std::function<void()> failed) = 0;
};

} // namespace vornask
