// SPDX-License-Identifier: MIT
#include "class_list_file.h"

#include "roster_file.h"
#include "texts.h"

namespace vornask {

// Saves a class list and opens one, telling the teacher when either fails. A save goes to the path
// given or, when that is empty, through writeBesideProgram(); the caller gets the path written, or
// an empty string once the box has been shown. A failed opening is told from a callback instead.
QString writeClassListFile(const Folders& folders, const QString& path, const QString& fileName,
                           const QStringList& entries, MessageBox& messages,
                           const QString& opening) {
    PlacedFile placed;
    if (!path.isEmpty())
        placed.beside = writeTextFile(path, entries, TextEncoding::Utf8WithMark);
    else
        placed = writeBesideProgram(folders, fileName, entries, TextEncoding::Utf8WithMark);
    if (placed.written())
        return placed.last().path;
    const FileAttempt& beside = placed.beside;
    messages.show(opening.arg(shownPath(beside.path)) +
                      QStringLiteral("\n原因：%1").arg(failureReason(beside)) +
                      documentsFolderFailure(placed),
                  texts::notice());
    return QString();
}

namespace {

// What to say when the system has no program for the file: a sheet is not for a text editor.
QString noProgramFor(const QString& path) {
    // Either text still has its %1, which openClassList() fills with the path.
    return listFormatOf(path) == ListFormat::Text ? texts::noTextEditor() : texts::noSheetProgram();
}

} // namespace

void openClassList(TextEditor& editor, const QString& path, MessageBox& messages,
                   std::weak_ptr<int> asker) {
    editor.edit(path, [&messages, asker = std::move(asker), path] {
        // Checked before messages is touched: the callback holds that by reference, but path and
        // asker by value.
        if (asker.expired())
            return;
        messages.show(noProgramFor(path).arg(shownPath(path)), texts::notice());
    });
}

} // namespace vornask
