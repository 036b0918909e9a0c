# SPDX-License-Identifier: MIT
# The windows' layout for the shell tests: the rows of gui/layout.h, each under its object name
# from gui/object_names.h, as a bash file that declares E2E_DESIGN (tests/e2e/lib.sh reads it).
# Read by CMake, so that the cross-build makes it too, with nothing to run on the build machine.
# Written again whenever either header changes.

# vornask_shell_layout(OUTPUT) writes the file OUTPUT.
function(vornask_shell_layout output)
    set(gui ${PROJECT_SOURCE_DIR}/gui)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${gui}/layout.h ${gui}/object_names.h)

    # The object names, by window and role: name_form1_DrawButton is Command1.
    file(STRINGS ${gui}/object_names.h lines)
    set(window "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^namespace ([A-Za-z0-9_]+) {")
            set(window ${CMAKE_MATCH_1})
        elseif(line MATCHES "^inline constexpr char ([A-Za-z]+)\\[\\] = \"([A-Za-z0-9]+)\";")
            set(name_${window}_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        endif()
    endforeach()

    # Form1's controls go by their own names, the other windows' after their window's.
    set(number "[0-9]+")
    set(row "^ *{(form[0-9]+)::([A-Za-z]+), (${number}), (${number}), (${number}), (${number})},")
    set(entries "")
    file(STRINGS ${gui}/layout.h lines)
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^ *{form")
            continue()
        endif()
        if(NOT line MATCHES "${row}")
            message(FATAL_ERROR "gui/layout.h: a row not of the form {formN::Role, L, T, W, H}: "
                "${line}")
        endif()
        set(window ${CMAKE_MATCH_1})
        set(role ${CMAKE_MATCH_2})
        set(twips "${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6}")
        set(name "${name_${window}_${role}}")
        set(window_name "${name_${window}_Window}")
        if(name STREQUAL "" OR window_name STREQUAL "")
            message(FATAL_ERROR "gui/layout.h: ${window}::${role} has no object name in "
                "gui/object_names.h")
        endif()
        if(NOT role STREQUAL "Window" AND NOT window STREQUAL "form1")
            set(name "${window_name}.${name}")
        endif()
        string(APPEND entries "    [${name}]=\"${twips}\"\n")
    endforeach()
    if(entries STREQUAL "")
        message(FATAL_ERROR "gui/layout.h: no rows found")
    endif()

    file(CONFIGURE OUTPUT ${output} CONTENT
"# Made by the build from gui/layout.h (cmake/shell_layout.cmake): the windows and their
# controls by object name, each left, top, width and height in twips; a window's row is its
# client area.
declare -gA E2E_DESIGN=(
${entries})
" @ONLY)
endfunction()
