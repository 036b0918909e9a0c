// SPDX-License-Identifier: MIT
#pragma once

#include "folders.h"
#include "message_box.h"
#include "placed_file.h"
#include "text_editor.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vornask {

// Writes a class list as the teacher's editor will open it: UTF-8 with a byte-order mark and
// CR LF, which even Notepad on Windows 7 reads. At `path` when there is one; else, as
// `fileName`, where the export goes: the program's folder, or the documents folder of an
// installed program. When it cannot be written, the box says why, after `opening` (a text
// with %1 for the file), for both places when both were tried: the teacher may free either.
// The file written, or none.
QString writeClassListFile(const Folders& folders, const QString& path, const QString& fileName,
                           const QStringList& entries, MessageBox& messages,
                           const QString& opening);

// Opens a class list with the program the system has for its kind (an editor for text, Excel
// or WPS for a sheet); when there is none, the teacher is told where the file is, in words for
// its kind. The system may tell of its failure late, after whoever asked is gone with the
// program ending: then `asker` has expired and nothing is said.
void openClassList(TextEditor& editor, const QString& path, MessageBox& messages,
                   std::weak_ptr<int> asker);

} // namespace vornask
