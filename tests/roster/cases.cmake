# SPDX-License-Identifier: MIT
# The roster files the configuration is tried with. Each is examples/roster.txt changed by the
# edits after EDIT, in order, and one of:
#   ACCEPT             configures and builds; each position draws the example's entry there,
#                      as the edits leave it
#   PROGRAM            as ACCEPT, for the whole program: its exported draw is from the file
#   REFUSE <line> <Chinese> <English>
#                      the configuration fails with both texts on lines naming the file and
#                      <line>
# SAYS <text> asks the configuration to say <text> as well; without it, an accepted file may
# warn of nothing.
#
# Edits, on the lines as the edits before have left them:
#   BOM                 a UTF-8 byte-order mark first       CRLF   every line ends in CR LF
#   PAD                 blanks around each name and an empty and a blank line after it
#   SPELL <n> <text>    line n written as <text>, the same entry
#   NAME <n> <entry>    line n is another name, stored as <entry>
#   EVERY <entry>       every line is this name
#   DROP <n>            line n removed          APPEND <text>   a further line
#   BYTES <n> <hex>     line n as these bytes   EMPTY           no lines at all
#   TRUNCATE <hex>      the last line ends in these bytes instead of a line end
# An empty VORNASK_ROSTER_FILE is the built-in class.

vornask_roster_case(built_in ACCEPT)
vornask_roster_case(byte_order_mark ACCEPT EDIT BOM)
vornask_roster_case(cr_lf ACCEPT EDIT CRLF)
vornask_roster_case(blanks_and_empty_lines ACCEPT EDIT BOM PAD CRLF)
vornask_roster_case(two_characters_unspaced ACCEPT
    EDIT SPELL 10 "吴迪" SPELL 20 "罗 鑫" SPELL 32 "曹\t阳")
vornask_roster_case(namesakes ACCEPT SAYS "repeats line 1" EDIT NAME 2 "王晓晨")
# The first and last unified ideographs code page 936 has, and rare ones between.
vornask_roster_case(rare_characters_in_code_page_936 ACCEPT EDIT NAME 1 "一  龥" NAME 2 "丂龘丅")

vornask_roster_case(42_names REFUSE 42 "只有 42 个名字" "with 42 names" EDIT DROP 43)
vornask_roster_case(44_names REFUSE 45 "第 44 个名字" "name 44; a roster has 43 names, the file has 44"
    EDIT APPEND "" APPEND "李  明")
vornask_roster_case(empty_file REFUSE 1 "只有 0 个名字" "with 0 names" EDIT EMPTY)
vornask_roster_case(one_character REFUSE 7 "“赵”只有 1 个字" "has only 1 character"
    EDIT SPELL 7 "赵")
vornask_roster_case(four_characters REFUSE 8 "“欧阳诗琪”有 4 个字" "\"欧阳诗琪\" has 4 characters"
    EDIT SPELL 8 "欧阳诗琪")
vornask_roster_case(two_names_on_a_line REFUSE 9 "有 6 个字" "has 6 characters"
    EDIT SPELL 9 "周浩然 徐若溪")
vornask_roster_case(letters REFUSE 11 "“Tom”中的“T”是字母" "\"T\" in \"Tom\" is a letter"
    EDIT SPELL 11 "Tom")
vornask_roster_case(full_width_digit REFUSE 12 "“孙明３”中的“３”是数字" "is a digit"
    EDIT SPELL 12 "孙明３")
vornask_roster_case(punctuation REFUSE 13 "“胡·欣妍”中的“·”是标点符号" "is punctuation"
    EDIT SPELL 13 "胡·欣妍")
vornask_roster_case(not_in_code_page_936 REFUSE 14 "“刘䶮”中的“䶮”不在代码页 936"
    "\"䶮\" in \"刘䶮\" is not in code page 936" EDIT SPELL 14 "刘䶮")
vornask_roster_case(after_the_last_in_code_page_936 REFUSE 15 "“龦”不在代码页 936"
    "\"龦\" in \"高龦\" is not in code page 936" EDIT SPELL 15 "高龦")
vornask_roster_case(beyond_the_basic_plane REFUSE 17 "“𠮷”不在代码页 936" "is not in code page 936"
    EDIT SPELL 17 "何𠮷琴")
vornask_roster_case(saved_as_gbk REFUSE 16 "不是 UTF-8 编码的文本；请在编辑器中把文件另存为 UTF-8"
    "is not UTF-8 text; save the file as UTF-8" EDIT BYTES 16 "c1d6d4f3d3ee")
vornask_roster_case(cut_off_in_a_character REFUSE 43 "不是 UTF-8" "is not UTF-8" EDIT TRUNCATE "e8")
# A file of faults lists the first twenty and counts the rest.
vornask_roster_case(many_faults REFUSE 20 "“Tom”中的“T”是字母" "\"T\" in \"Tom\" is a letter"
    SAYS "and 23 more names with faults" EDIT EVERY "Tom")
vornask_roster_case(several_faults REFUSE 30 "“Lily”中的“L”是字母" "\"L\" in \"Lily\" is a letter"
    EDIT SPELL 3 "张" SPELL 30 "Lily")

vornask_roster_case(whole_program PROGRAM SAYS "repeats line 1" EDIT EVERY "测  试")
