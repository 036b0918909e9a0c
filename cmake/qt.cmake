# SPDX-License-Identifier: MIT
# The one place that knows which Qt the program is built with: Qt 6 on Linux, Qt 5.15 for the
# Windows program, which must still start on Windows 7 SP1 (Qt 6 needs Windows 10). Everything
# else names Qt's versionless targets (Qt::Core) and functions (qt_add_resources), which both
# have.
set(VORNASK_QT_MAJOR 6 CACHE STRING "The major version of Qt to build with: 6, or 5 (5.15)")
set_property(CACHE VORNASK_QT_MAJOR PROPERTY STRINGS 5 6)
if(VORNASK_QT_MAJOR EQUAL 5)
    set(_vornask_qt_minimum 5.15)
elseif(VORNASK_QT_MAJOR EQUAL 6)
    set(_vornask_qt_minimum 6.4)
else()
    message(FATAL_ERROR "VORNASK_QT_MAJOR must be 5 or 6, got '${VORNASK_QT_MAJOR}'")
endif()

# find_package for the Qt modules named, of the chosen major version.
macro(vornask_find_qt)
    find_package(Qt${VORNASK_QT_MAJOR} ${_vornask_qt_minimum} REQUIRED COMPONENTS ${ARGN})
endmacro()

vornask_find_qt(Core Gui Widgets)
set(CMAKE_AUTOMOC ON)
include(${CMAKE_CURRENT_LIST_DIR}/qt_strings.cmake)

# Qt's own texts in Simplified Chinese, of the same major version (Debian: qt6-translations-l10n
# or qttranslations5-l10n).
set(VORNASK_QT_TRANSLATIONS_DIR /usr/share/qt${VORNASK_QT_MAJOR}/translations)
