# SPDX-License-Identifier: MIT
# The class's roster, read when the build is configured: a UTF-8 text file with one name per
# line becomes the table the draw reads, so the program reads nothing when it runs. Written in
# CMake alone, so that a cross-build, which cannot run what it builds, checks the file the same.
#
#   vornask_roster_table(<roster file> <table .inc> <names .txt>)
#
# An empty <roster file> is the built-in class, examples/roster.txt. The function writes the
# C++ initialiser of the 43 entries and the entries as stored, one a line (UTF-8), or fails the
# configuration with a message in Chinese and English naming each line to fix.

include_guard(GLOBAL)

set(VORNASK_ROSTER_SIZE 43)
# The Han characters code page 936 can encode, as hexadecimal code points and ranges: the
# export writes the names in it. The unified ideographs of Unicode 1.1 and 21 compatibility
# ideographs; the later extensions are not in the code page.
set(VORNASK_ROSTER_CP936_HAN
    4E00-9FA5 F92C F979 F995 F9E7 F9F1 FA0C-FA0F FA11 FA13-FA14 FA18 FA1F-FA21 FA23-FA24
    FA27-FA29)
# All Han characters: the unified ideographs with their extensions, and the compatibility
# ideographs.
set(VORNASK_ROSTER_HAN 3400-4DBF 4E00-9FFF F900-FAFF 20000-2FA1F 30000-3134F)

# Sets <out> to TRUE when the code point <cp> (a number) lies in one of the <ranges>.
function(_vornask_roster_in cp ranges out)
    foreach(range IN LISTS ${ranges})
        string(REPLACE "-" ";" bounds "${range}")
        list(GET bounds 0 low)
        list(GET bounds -1 high)
        math(EXPR low "0x${low}")
        math(EXPR high "0x${high}")
        if(cp GREATER_EQUAL low AND cp LESS_EQUAL high)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# What is wrong with a character of a name, as the rest of a sentence about it in Chinese and
# in English, or nothing.
function(_vornask_roster_character_fault cp out_zh out_en)
    set(zh "")
    set(en "")
    _vornask_roster_in(${cp} VORNASK_ROSTER_HAN han)
    if(han)
        _vornask_roster_in(${cp} VORNASK_ROSTER_CP936_HAN encodable)
        if(NOT encodable)
            set(zh "不在代码页 936（GBK）中，导出名单时无法写出")
            set(en "is not in code page 936 (GBK), so the export could not write it")
        endif()
    elseif((cp GREATER_EQUAL 0x30 AND cp LESS_EQUAL 0x39)
           OR (cp GREATER_EQUAL 0xFF10 AND cp LESS_EQUAL 0xFF19))
        set(zh "是数字；名字只能由汉字组成")
        set(en "is a digit; a name is made of Chinese characters only")
    elseif((cp GREATER_EQUAL 0x41 AND cp LESS_EQUAL 0x5A) OR (cp GREATER_EQUAL 0x61 AND cp LESS_EQUAL 0x7A)
           OR (cp GREATER_EQUAL 0xC0 AND cp LESS_EQUAL 0x24F AND NOT cp EQUAL 0xD7 AND NOT cp EQUAL 0xF7)
           OR (cp GREATER_EQUAL 0xFF21 AND cp LESS_EQUAL 0xFF3A)
           OR (cp GREATER_EQUAL 0xFF41 AND cp LESS_EQUAL 0xFF5A))
        set(zh "是字母；名字只能由汉字组成")
        set(en "is a letter; a name is made of Chinese characters only")
    elseif((cp GREATER_EQUAL 0x21 AND cp LESS_EQUAL 0x7E) OR (cp GREATER_EQUAL 0xA1 AND cp LESS_EQUAL 0xBF)
           OR (cp GREATER_EQUAL 0x2010 AND cp LESS_EQUAL 0x205E)
           OR (cp GREATER_EQUAL 0x3001 AND cp LESS_EQUAL 0x303F)
           OR (cp GREATER_EQUAL 0xFE30 AND cp LESS_EQUAL 0xFE6F)
           OR (cp GREATER_EQUAL 0xFF01 AND cp LESS_EQUAL 0xFF65))
        set(zh "是标点符号；名字只能由汉字组成")
        set(en "is punctuation; a name is made of Chinese characters only")
    else()
        set(zh "不是汉字；名字只能由汉字组成")
        set(en "is not a Chinese character; a name is made of Chinese characters only")
    endif()
    set(${out_zh} "${zh}" PARENT_SCOPE)
    set(${out_en} "${en}" PARENT_SCOPE)
endfunction()

# The text made of the bytes given as hexadecimal digits (the roster tests use it too).
function(vornask_bytes_of hex out)
    string(REGEX MATCHALL ".." pairs "${hex}")
    set(text "")
    foreach(pair IN LISTS pairs)
        math(EXPR byte "0x${pair}")
        string(ASCII ${byte} c)
        string(APPEND text "${c}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A character as a message shows it: itself, or U+XXXX for a control character.
function(_vornask_roster_shown cp hex out)
    if(cp LESS 32 OR cp EQUAL 127)
        math(EXPR code "0x100 + ${cp}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${code}" 3 -1 code)
        string(TOUPPER "${code}" code)
        set(${out} "U+00${code}" PARENT_SCOPE)
    else()
        vornask_bytes_of(${hex} text)
        set(${out} "${text}" PARENT_SCOPE)
    endif()
endfunction()

# Splits the file into lines of characters. Sets <out_lines> to a list with one element per
# line, each the line's characters as "<code point>:<UTF-8 bytes in hexadecimal>" joined by
# commas, and <out_bad_line> to the number of the first line that is not UTF-8, or to nothing.
function(_vornask_roster_decode roster out_lines out_bad_line)
    file(READ "${roster}" hex HEX)
    string(REGEX MATCHALL ".." bytes "${hex}")
    # A last line without its line end still counts.
    if(NOT hex MATCHES "0a$")
        list(APPEND bytes 0a)
    endif()
    set(lines "")
    set(line "")
    set(number 1)
    set(pending 0) # continuation bytes still due
    foreach(byte IN LISTS bytes)
        math(EXPR b "0x${byte}")
        if(pending GREATER 0)
            if(b LESS 0x80 OR b GREATER 0xBF)
                set(${out_bad_line} ${number} PARENT_SCOPE)
                return()
            endif()
            math(EXPR cp "(${cp} << 6) | (${b} & 0x3F)")
            string(APPEND char "${byte}")
            math(EXPR pending "${pending} - 1")
            if(pending GREATER 0)
                continue()
            endif()
            # Overlong forms, surrogates and values beyond Unicode are not UTF-8.
            if(cp LESS least OR (cp GREATER_EQUAL 0xD800 AND cp LESS_EQUAL 0xDFFF)
               OR cp GREATER 0x10FFFF)
                set(${out_bad_line} ${number} PARENT_SCOPE)
                return()
            endif()
        elseif(b LESS 0x80)
            set(cp ${b})
            set(char "${byte}")
        elseif(b GREATER_EQUAL 0xC2 AND b LESS_EQUAL 0xF4)
            if(b LESS 0xE0)
                set(pending 1)
                set(least 0x80)
            elseif(b LESS 0xF0)
                set(pending 2)
                set(least 0x800)
            else()
                set(pending 3)
                set(least 0x10000)
            endif()
            math(EXPR cp "${b} & (0x3F >> ${pending})")
            set(char "${byte}")
            continue()
        else()
            set(${out_bad_line} ${number} PARENT_SCOPE)
            return()
        endif()
        if(cp EQUAL 10)
            list(APPEND lines "${line}")
            set(line "")
            math(EXPR number "${number} + 1")
        elseif(line STREQUAL "")
            set(line "${cp}:${char}")
        else()
            string(APPEND line ",${cp}:${char}")
        endif()
    endforeach()
    set(${out_lines} "${lines}" PARENT_SCOPE)
    set(${out_bad_line} "" PARENT_SCOPE)
endfunction()

set(_vornask_roster_built_in ${CMAKE_CURRENT_LIST_DIR}/../examples/roster.txt)

function(vornask_roster_table roster table names)
    if(roster STREQUAL "")
        cmake_path(NORMAL_PATH _vornask_roster_built_in OUTPUT_VARIABLE roster)
    endif()
    set(size ${VORNASK_ROSTER_SIZE})
    math(EXPR beyond "${size} + 1")
    # Indented lines keep their breaks in CMake's messages.
    set(zh_heading "  名单文件有误，请改正以下各行后重新配置：${roster}")
    set(en_heading "  The roster file is refused; correct these lines and configure again: ${roster}")
    if(NOT EXISTS "${roster}" OR IS_DIRECTORY "${roster}")
        message(FATAL_ERROR "  找不到名单文件：${roster}\n  The roster file does not exist: ${roster}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${roster}")

    _vornask_roster_decode("${roster}" lines bad_line)
    if(bad_line)
        message(FATAL_ERROR "${zh_heading}\n${en_heading}\n"
            "  ${roster}:${bad_line}: 这一行不是 UTF-8 编码的文本；请在编辑器中把文件另存为 "
            "UTF-8 编码（记事本：“另存为”，编码选“UTF-8”）\n"
            "  ${roster}:${bad_line}: this line is not UTF-8 text; save the file as UTF-8 in "
            "your editor (Notepad: Save As, Encoding UTF-8)")
    endif()

    set(faults "")       # "  file:line: ..." lines, in Chinese and in English
    set(found 0)         # lines holding a name, good or bad
    set(entries "")      # the C++ initialiser
    set(stored "")       # the entries as stored, one a line
    set(seen "")         # "<entry>|<line>" of the entries so far, for namesakes
    set(repeats "")      # the warnings about namesakes
    set(listed 0)        # names with a fault listed in faults
    set(unlisted 0)      # and those left out, so that a wrong file cannot flood the screen
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REPLACE "," ";" characters "${line}")
        # A byte-order mark opening the file, a CR before the line end and blanks (space, tab,
        # the full-width space) do not count.
        if(number EQUAL 1)
            list(REMOVE_ITEM characters "65279:efbbbf")
        endif()
        list(REMOVE_ITEM characters "32:20" "9:09" "12288:e38080")
        if(characters MATCHES "(^|;)13:0d$")
            list(POP_BACK characters)
        endif()
        list(LENGTH characters count)
        if(count EQUAL 0)
            continue()
        endif()

        math(EXPR found "${found} + 1")
        if(found EQUAL beyond)
            string(APPEND faults
                "  ${roster}:${number}: 这是第 ${beyond} 个名字；名单应有 ${size} 个名字，文件中有 <found> 个\n"
                "  ${roster}:${number}: this is name ${beyond}; a roster has ${size} names, the file has <found>\n")
        endif()
        if(found GREATER size)
            continue() # only counted
        endif()
        set(zh "")
        set(shown "")
        set(literal "")
        set(entry "")
        set(index 0)
        foreach(character IN LISTS characters)
            string(REPLACE ":" ";" parts "${character}")
            list(GET parts 0 cp)
            list(GET parts 1 hex)
            _vornask_roster_shown(${cp} ${hex} text)
            string(APPEND shown "${text}")
            if(zh STREQUAL "")
                _vornask_roster_character_fault(${cp} zh en)
                set(faulty "${text}")
            endif()
            # Two characters are stored with two blanks between them, so that every name
            # covers the width of three.
            if(count EQUAL 2 AND index EQUAL 1)
                string(APPEND literal "  ")
                string(APPEND entry "  ")
            endif()
            math(EXPR code "${cp}" OUTPUT_FORMAT HEXADECIMAL)
            string(SUBSTRING "${code}" 2 -1 code)
            string(TOUPPER "${code}" code)
            string(APPEND literal "\\u${code}")
            string(APPEND entry "${text}")
            math(EXPR index "${index} + 1")
        endforeach()
        if(NOT zh STREQUAL "")
            set(zh "“${shown}”中的“${faulty}”${zh}")
            set(en "\"${faulty}\" in \"${shown}\" ${en}")
        elseif(count EQUAL 1)
            set(zh "“${shown}”只有 1 个字；名字应为两个或三个汉字")
            set(en "\"${shown}\" has only 1 character; a name is two or three Chinese characters")
        elseif(count GREATER 3)
            set(zh "“${shown}”有 ${count} 个字；名字应为两个或三个汉字")
            set(en "\"${shown}\" has ${count} characters; a name is two or three Chinese characters")
        endif()
        if(NOT zh STREQUAL "")
            if(listed LESS 20)
                string(APPEND faults "  ${roster}:${number}: ${zh}\n  ${roster}:${number}: ${en}\n")
                math(EXPR listed "${listed} + 1")
            else()
                math(EXPR unlisted "${unlisted} + 1")
            endif()
            continue()
        endif()

        foreach(earlier IN LISTS seen)
            string(REGEX MATCH "^(.*)\\|([0-9]+)$" _ "${earlier}")
            if(CMAKE_MATCH_1 STREQUAL entry)
                string(APPEND repeats
                    "  ${roster}:${number}: “${entry}”与第 ${CMAKE_MATCH_2} 行同名；"
                    "同名的同学可以这样写，否则请改正\n"
                    "  ${roster}:${number}: \"${entry}\" repeats line ${CMAKE_MATCH_2}; "
                    "right for namesakes, otherwise correct it\n")
                break()
            endif()
        endforeach()
        list(APPEND seen "${entry}|${number}")
        string(APPEND entries "    u\"${literal}\", // line ${number}\n")
        string(APPEND stored "${entry}\n")
    endforeach()

    if(found LESS size)
        set(last ${number})
        if(last LESS 1)
            set(last 1)
        endif()
        string(APPEND faults
            "  ${roster}:${last}: 文件到此结束，只有 ${found} 个名字；名单应有 ${size} 个名字\n"
            "  ${roster}:${last}: the file ends here with ${found} names; a roster has ${size} names\n")
    endif()
    if(unlisted GREATER 0)
        string(APPEND faults "  ……另有 ${unlisted} 个名字有误，改正以上各行后会列出\n"
            "  ... and ${unlisted} more names with faults, listed once those above are corrected\n")
    endif()
    if(NOT faults STREQUAL "")
        string(REPLACE "<found>" "${found}" faults "${faults}")
        message(FATAL_ERROR "${zh_heading}\n${en_heading}\n${faults}")
    endif()
    if(NOT repeats STREQUAL "")
        message(WARNING "${repeats}")
    endif()

    set(initialiser "// Generated by logic/roster.cmake from the roster file; edit that file instead.\n")
    string(APPEND initialiser "${entries}")
    foreach(pair IN ITEMS "table;initialiser" "names;stored")
        list(GET pair 0 output_var)
        list(GET pair 1 content_var)
        set(output "${${output_var}}")
        # Rewritten only when it changes, so that configuring again rebuilds nothing.
        file(WRITE "${output}.new" "${${content_var}}")
        file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
        file(REMOVE "${output}.new")
    endforeach()
endfunction()
