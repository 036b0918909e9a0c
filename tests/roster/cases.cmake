# SPDX-License-Identifier: MIT
# The class lists the configuration is tried with: what the build adds to the reading of class
# lists, which tst_roster_file tries case by case. Each is examples/roster.txt changed by the
# edits after EDIT, in order, and one of:
#   ACCEPT             configures and builds; each position draws the example's entry there,
#                      as the edits leave it
#   PROGRAM            as ACCEPT, for the whole program: its exported draw is from the file
#   REFUSE <line> <text>
#                      the configuration fails with the text on a line naming the file and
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
#   ADD <entry>         a further name          BYTES <n> <hex> line n as these bytes
#   EMPTY               no lines at all         TRUNCATE <hex>  the last line ends in these
#                                                               bytes instead of a line end
# An empty VORNASK_ROSTER_FILE is the built-in class.

vornask_roster_case(built_in ACCEPT)
vornask_roster_case(as_notepad_saves ACCEPT EDIT SPELL 10 "吴迪" BOM PAD CRLF)
vornask_roster_case(namesakes ACCEPT SAYS "“王晓晨”与第 1 行同名" EDIT NAME 2 "王晓晨")
# A class of another size, with the names a class list may hold.
vornask_roster_case(fifty_names ACCEPT
    EDIT ADD "欧阳娜娜" ADD "阿依古丽·买买提" ADD "张伟A" ADD "赵" ADD "Anna Li" ADD "一二三四五六七八九十"
         ADD "周  杰")
vornask_roster_case(one_name ACCEPT EDIT EMPTY ADD "王晓晨")

# Refused, with the line to correct.
vornask_roster_case(empty_file REFUSE 1 "文件中没有名字" EDIT EMPTY)
vornask_roster_case(not_in_gbk REFUSE 14 "“刘䶮”中的“䶮”不在 GBK 字符集中" EDIT SPELL 14 "刘䶮")
vornask_roster_case(one_line_in_another_encoding REFUSE 16 "文件中混有两种编码"
    EDIT BYTES 16 "c1d6d4f3d3ee")
vornask_roster_case(two_columns REFUSE 9 "只保留姓名一列" EDIT SPELL 9 "周浩然\t男")
vornask_roster_case(many_faults REFUSE 1 "太长" SAYS "第 1–43 行："
    EDIT EVERY "一二三四五六七八九十一")

vornask_roster_case(whole_program PROGRAM SAYS "同名" EDIT EVERY "测  试")
