// SPDX-License-Identifier: MIT
#pragma once

#include "roster.h"

#include <QByteArray>

namespace vornask::bench {

// A made-up class list of `size` different names of two to four Chinese characters, as a
// teacher's file holds it when Notepad saved it: UTF-8 with a byte-order mark, CR LF. Each
// seed gives another class of the same size.
QByteArray madeUpClassList(int size, unsigned seed = 1);

// That class as the program reads it from the file.
Roster madeUpClass(int size, unsigned seed = 1);

} // namespace vornask::bench
