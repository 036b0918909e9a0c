# SPDX-License-Identifier: MIT
# Reading a file the way each system has for it, and the system's reasons a file call fails:
# what the reading of class lists needs of the platform, also where it is built on its own.
function(vornask_file_reading_sources out)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    if(WIN32)
        set(${out} ${here}/file_reading.cpp ${here}/file_reading_windows.cpp
            ${here}/file_problem_windows.cpp PARENT_SCOPE)
    else()
        set(${out} ${here}/file_reading.cpp ${here}/file_reading_posix.cpp
            ${here}/file_problem_posix.cpp PARENT_SCOPE)
    endif()
endfunction()
