# SPDX-License-Identifier: MIT
# The built-in class, read from a class list while the program builds, by vornask-roster-table:
# the program's own reading of class lists (roster_file.cpp), so the same files are accepted
# and refused as when the program reads one at start.
#
#   vornask_roster_table(<class list> <table .inc> <names .txt> <teacher's class list>)
#
# An empty <class list> is examples/roster.txt. The build runs the tool, which writes the C++
# initialiser of the entries, the entries as stored, one a line (UTF-8), and the class as a
# teacher's class list (Vornask名单.txt, for the portable program), or fails the build with the
# file's faults, each naming its line. The tool is the target vornask-roster-table: built with
# the program, or one built already for the machine that builds (vornask_roster_table_tool_at).

include_guard(GLOBAL)

set(_vornask_examples ${CMAKE_CURRENT_LIST_DIR}/../examples)
cmake_path(NORMAL_PATH _vornask_examples)

# vornask-roster-table as the program at <path>, built for the machine that builds: a
# cross-build cannot run the one it would build itself.
function(vornask_roster_table_tool_at path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        message(FATAL_ERROR "VORNASK_ROSTER_TABLE_TOOL names no program: ${path}")
    endif()
    add_executable(vornask-roster-table IMPORTED GLOBAL)
    set_target_properties(vornask-roster-table PROPERTIES IMPORTED_LOCATION "${path}")
endfunction()

function(vornask_roster_table roster table names class_list)
    if(roster STREQUAL "")
        set(roster ${_vornask_examples}/roster.txt)
    endif()
    # Said while configuring, before any build would only say that a file is missing.
    if(NOT EXISTS "${roster}" OR IS_DIRECTORY "${roster}")
        message(FATAL_ERROR "  找不到名单文件：${roster}\n  The class list does not exist: ${roster}")
    endif()
    add_custom_command(
        OUTPUT "${table}" "${names}" "${class_list}"
        COMMAND vornask-roster-table "${roster}" "${table}" "${names}" "${class_list}"
        DEPENDS "${roster}" vornask-roster-table
        COMMENT "Reading the class list ${roster}"
        VERBATIM)
endfunction()
