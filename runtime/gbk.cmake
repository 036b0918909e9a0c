# SPDX-License-Identifier: MIT
# The GBK conversion each system does its own way: Windows' tables for code page 936, else Qt's
# converter of the Qt built with.
function(vornask_gbk_source out qt_major)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    if(WIN32)
        set(${out} ${here}/gbk_windows.cpp PARENT_SCOPE)
    elseif(qt_major EQUAL 5)
        set(${out} ${here}/gbk_qt5.cpp PARENT_SCOPE)
    else()
        set(${out} ${here}/gbk_qt.cpp PARENT_SCOPE)
    endif()
endfunction()
