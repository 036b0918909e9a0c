// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

// Opens a text file in the program the system has for text files (Notepad on Windows).
class TextEditor {
public:
    virtual ~TextEditor() = default;
    // Whether the editor could be started.
    virtual bool edit(const QString& path) = 0;
};

} // namespace vornask
