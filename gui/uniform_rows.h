// SPDX-License-Identifier: MIT
#pragma once

class QListView;

namespace vornask {

// Gives every row of the list one size: the size its largest row needs, kept up to date as rows
// come, go and change. The view then places its rows without measuring each of them again on
// every add, and no row is cut off: Qt's own uniform size is that of one row, the last, so a
// longer name above a shorter one would lose its end.
void useUniformRows(QListView& list);

} // namespace vornask
