# SPDX-License-Identifier: MIT
# The built-in class, read from a class list when the build is configured, by the program's
# own reading of class lists (roster_file.cpp) built for the machine that builds: the same files
# are accepted and refused as when the program reads one at start.
#
#   vornask_roster_table(<class list> <table .inc> <names .txt> <teacher's class list>)
#
# An empty <class list> is examples/roster.txt. The function writes the C++ initialiser of the
# entries, the entries as stored, one a line (UTF-8), and the class as a teacher's class list
# (Vornask名单.txt, for the portable program), or fails the configuration with the file's
# faults, each naming its line.

include_guard(GLOBAL)

set(_vornask_roster_source ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(NORMAL_PATH _vornask_roster_source)

# Builds vornask-roster-table for the machine that builds, and sets <out> to it; one built
# already may be given in VORNASK_ROSTER_TABLE_TOOL.
function(_vornask_roster_tool out)
    if(VORNASK_ROSTER_TABLE_TOOL)
        set(${out} ${VORNASK_ROSTER_TABLE_TOOL} PARENT_SCOPE)
        return()
    endif()
    set(build ${CMAKE_BINARY_DIR}/roster-table)
    set(options -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release -Wno-dev)
    if(CMAKE_MAKE_PROGRAM)
        list(APPEND options -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM})
    endif()
    if(CMAKE_CROSSCOMPILING)
        # The host's own compiler and its Qt 6, which the cross-build names.
        if(QT_HOST_PATH_CMAKE_DIR)
            list(APPEND options -DQt6_DIR=${QT_HOST_PATH_CMAKE_DIR}/Qt6)
        elseif(QT_HOST_PATH)
            list(APPEND options -DCMAKE_PREFIX_PATH=${QT_HOST_PATH})
        endif()
    else()
        if(CMAKE_CXX_COMPILER)
            list(APPEND options -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
        endif()
        list(APPEND options -DVORNASK_QT_MAJOR=${VORNASK_QT_MAJOR})
        if(Qt${VORNASK_QT_MAJOR}_DIR)
            list(APPEND options -DQt${VORNASK_QT_MAJOR}_DIR=${Qt${VORNASK_QT_MAJOR}_DIR})
        endif()
    endif()
    if(NOT EXISTS ${build}/CMakeCache.txt)
        # Without the CC and CXX that CMake sets while it configures a build folder for the first
        # time: for a cross-build they name the cross compiler.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX
                    ${CMAKE_COMMAND} -S ${_vornask_roster_source}/logic/roster_table -B ${build}
                    ${options}
            RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
        if(NOT status EQUAL 0)
            file(REMOVE ${build}/CMakeCache.txt)
            message(FATAL_ERROR "Configuring vornask-roster-table failed:\n${log}")
        endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Building vornask-roster-table failed:\n${log}")
    endif()
    # Changing how class lists are read reads the class list again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${_vornask_roster_source}/logic/roster_file.cpp ${_vornask_roster_source}/logic/roster_file.h
        ${_vornask_roster_source}/logic/roster_table/main.cpp)
    set(${out} ${build}/vornask-roster-table PARENT_SCOPE)
endfunction()

function(vornask_roster_table roster table names class_list)
    if(roster STREQUAL "")
        set(roster ${_vornask_roster_source}/examples/roster.txt)
    endif()
    if(NOT EXISTS "${roster}" OR IS_DIRECTORY "${roster}")
        message(FATAL_ERROR "  找不到名单文件：${roster}\n  The class list does not exist: ${roster}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${roster}")
    _vornask_roster_tool(tool)
    foreach(output IN ITEMS "${table}" "${names}" "${class_list}")
        get_filename_component(folder "${output}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
    endforeach()
    execute_process(COMMAND ${tool} "${roster}" "${table}" "${names}" "${class_list}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE namesakes ERROR_VARIABLE faults)
    if(NOT status EQUAL 0)
        # Indented lines keep their breaks in CMake's messages.
        string(REPLACE "\n" "\n  " faults "  ${faults}")
        message(FATAL_ERROR "  名单文件有误，请改正以下各行后重新配置：${roster}\n"
            "  The class list is refused; correct these lines and configure again: ${roster}\n"
            "${faults}")
    endif()
    if(NOT namesakes STREQUAL "")
        string(REPLACE "\n" "\n  " namesakes "  ${namesakes}")
        message(WARNING "  同名的同学可以这样写，否则请改正 (namesakes are allowed; otherwise correct them):\n"
            "${namesakes}")
    endif()
endfunction()
