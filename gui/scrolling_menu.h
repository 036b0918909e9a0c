// SPDX-License-Identifier: MIT
#pragma once

class QMenu;

namespace vornask {

// A menu taller than the screen scrolls, one entry wide, instead of growing columns across it
// (a folder of 200 classes). Style sheets are not built into the Windows program, so a style of
// its own says so.
void makeScrolling(QMenu& menu);

} // namespace vornask
