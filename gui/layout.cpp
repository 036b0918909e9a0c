// SPDX-License-Identifier: MIT
#include "layout.h"

#include "design.h"

#include <QtGlobal>

#include <iterator>

namespace vornask::layout {

namespace {

// Looks a name up in a window's table and converts its twips to pixels: SpeedBox's left of 9120
// gives (9120 + 7) / 15 = 608.
template <std::size_t Size> QRect find(const Place (&places)[Size], const char* name) {
    for (const Place& place : places) {
        if (qstrcmp(place.name, name) == 0)
            return design::twipsRect(place.left, place.top, place.width, place.height);
    }
    // qFatal() ends the program, so an unknown name never yields a rectangle.
    qFatal("No place in the layout for '%s'", name);
}

} // namespace

QRect mainWindow(const char* name) {
    return find(mainWindowPlaces, name);
}

QRect settingsWindow(const char* name) {
    return find(settingsWindowPlaces, name);
}

} // namespace vornask::layout
