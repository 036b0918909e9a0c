# SPDX-License-Identifier: MIT
# Each platform service has a twin per system, of the same name: posix/ or windows/. The one
# choice of system is made here, for the program and for the class-table tool built on its own.
if(WIN32)
    set(VORNASK_PLATFORM windows)
else()
    set(VORNASK_PLATFORM posix)
endif()
set(VORNASK_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/${VORNASK_PLATFORM})

# Reading a file the way the system has for it, and the system's reasons a file call fails.
function(vornask_file_reading_sources out)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(${out} ${here}/file_reading.cpp ${VORNASK_PLATFORM_DIR}/file_reading.cpp
        ${VORNASK_PLATFORM_DIR}/file_problem.cpp PARENT_SCOPE)
endfunction()

# The GBK conversion: Windows' tables for code page 936, else the converter of the Qt built with.
function(vornask_gbk_source out qt_major)
    if(EXISTS ${VORNASK_PLATFORM_DIR}/gbk.cpp)
        set(${out} ${VORNASK_PLATFORM_DIR}/gbk.cpp PARENT_SCOPE)
    else()
        set(${out} ${VORNASK_PLATFORM_DIR}/gbk_qt${qt_major}.cpp PARENT_SCOPE)
    endif()
endfunction()
