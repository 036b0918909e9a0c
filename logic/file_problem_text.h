// SPDX-License-Identifier: MIT
#pragma once

#include "file_problem.h"

#include <QString>

namespace vornask {

// The reason a file could not be written, in the user's words; the system's own words are
// kept only for a cause the program does not know. For a text the code page cannot hold,
// item is the list's item (from 1) that holds the character.
QString fileProblemText(FileProblem problem, const QString& systemReason, int item = 0);

// The reason a file could not be read, in the same terms.
QString fileReadingProblemText(FileProblem problem, const QString& systemReason);

} // namespace vornask
