#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The class list Vornask名单.txt: the one beside the program is drawn from before the one in
# the documents folder, and either is read in the encodings editors save in; a faulty one
# stops the program before its window opens; 编辑名单 writes the class out, hands it to the
# desktop's editor and draws from what the editor saves, keeping the class when that is faulty,
# and tells the teacher when the desktop has no editor for it; saved again and again with
# nobody dismissing the box, it keeps one box, naming the last class.
#
#   e2e_class_list.sh PROGRAM ROSTER_NAMES (the entries compiled in, one a line)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program="$1"
builtin_names="$2"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
list_name="Vornask名单.txt"

# A folder of its own for the program and a home of its own for case $1, with no class list,
# and a display of its own, so that nothing a case leaves on the screen meets the next.
begin_case() {
    vornask_stop_xvfb
    vornask_start_xvfb || e2e_fail "no virtual display"
    E2E_DIR="$work/$1"
    CASE_HOME="$E2E_DIR/home"
    mkdir -p "$CASE_HOME/Documents"
    cp "$program" "$E2E_DIR/vornask-draw"
}

launch() {
    e2e_launch env -u XDG_CONFIG_HOME HOME="$CASE_HOME" "$@" "$E2E_DIR/vornask-draw"
}

end_case() {
    kill "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
}

# Beside the program, and drawn from even with another list in the documents folder.
e2e_class_names 50 甲 >"$work/fifty.txt"
begin_case beside
cp "$work/fifty.txt" "$E2E_DIR/$list_name"
e2e_class_names 50 乙 >"$CASE_HOME/Documents/$list_name"
launch
e2e_draw_add_export "$E2E_DIR" "$work/fifty.txt"
end_case
echo "beside the program: '$E2E_NAME' of its 50"

# Only in the documents folder, as Notepad saves: a byte-order mark and CR LF.
e2e_class_names 50 乙 >"$work/documents.txt"
begin_case documents
{ printf '\xef\xbb\xbf' && sed 's/$/\r/' "$work/documents.txt"; } >"$CASE_HOME/Documents/$list_name"
launch
e2e_draw_add_export "$E2E_DIR" "$work/documents.txt"
end_case
echo "in Documents: '$E2E_NAME'"

# GBK without a mark and two-character names, CR LF; UTF-16 LE with its mark and lone CRs.
# Each name exported as the list spells it, a two-character one without blanks.
e2e_class_names 50 "" >"$work/gbk.txt"
begin_case gbk
e2e_class_names 50 "" | sed 's/$/\r/' | iconv -f UTF-8 -t GBK >"$E2E_DIR/$list_name"
launch
e2e_draw_add_export "$E2E_DIR" "$work/gbk.txt"
end_case
echo "GBK: '$E2E_NAME'"

e2e_class_names 50 丙 >"$work/utf16.txt"
begin_case utf16
{ printf '\xff\xfe' && tr '\n' '\r' <"$work/utf16.txt" | iconv -f UTF-8 -t UTF-16LE; } \
    >"$E2E_DIR/$list_name"
launch
e2e_draw_add_export "$E2E_DIR" "$work/utf16.txt"
end_case
echo "UTF-16 LE: '$E2E_NAME'"

# A faulty list: its message box, never the main window, and status 1 once the box is closed.
begin_case faulty
printf '王小明\n李华\nTom,Li\n' >"$E2E_DIR/$list_name"
cp "$E2E_DIR/$list_name" "$work/faulty.txt"
env -u XDG_CONFIG_HOME HOME="$CASE_HOME" "$E2E_DIR/vornask-draw" >"$E2E_DIR/output.log" 2>&1 &
E2E_PID=$!
no_main_window() {
    [ -z "$(xdotool search --name 'Vornask抽签' 2>/dev/null)" ] ||
        e2e_fail "the main window opened with a faulty list"
}
e2e_wait_for_title 名单有误 >/dev/null || e2e_fail "no message box '名单有误'"
no_main_window
e2e_dismiss 名单有误
e2e_expect_exit 1 no_main_window
cmp -s "$E2E_DIR/$list_name" "$work/faulty.txt" || e2e_fail "the faulty list was changed"
echo "faulty list: refused, no window, status 1"

# A pipe of the list's name, which no one writes into: the program does not wait on it but
# refuses it as it refuses a faulty list (its reason: a special file, not a text file).
begin_case pipe
mkfifo "$E2E_DIR/$list_name"
env -u XDG_CONFIG_HOME HOME="$CASE_HOME" "$E2E_DIR/vornask-draw" >"$E2E_DIR/output.log" 2>&1 &
E2E_PID=$!
e2e_wait_for_title 名单有误 >/dev/null || e2e_fail "no message box '名单有误' for a pipe"
no_main_window
e2e_dismiss 名单有误
e2e_expect_exit 1 no_main_window
echo "a pipe named as the list: refused at once, no window, status 1"

# 编辑名单 on a desktop with no program for text files: xdg-open ends with status 3. The stand-in
# waits for the test before it ends, as xdg-open may wait for the editor: the window goes on
# meanwhile, and once it has ended the teacher is told.
begin_case no_editor
mkdir "$E2E_DIR/bin" "$E2E_DIR/opened"
mkfifo "$E2E_DIR/opened/end"
cat >"$E2E_DIR/bin/xdg-open" <<'EOF'
#!/usr/bin/env bash
echo "$1" >>"$EDITOR_LOG/paths"
read -r _ <"$EDITOR_LOG/end"
exit 3
EOF
chmod +x "$E2E_DIR/bin/xdg-open"
e2e_class_names 50 丁 >"$E2E_DIR/$list_name"
launch PATH="$E2E_DIR/bin:$PATH" EDITOR_LOG="$E2E_DIR/opened"
e2e_context_menu_entry Label2 "$E2E_MENU_EDIT" # 编辑名单
wait_until 10 test -s "$E2E_DIR/opened/paths" || e2e_fail "xdg-open was not started"
e2e_draw_add_export "$E2E_DIR" "$E2E_DIR/$list_name"
echo >"$E2E_DIR/opened/end"
e2e_dismiss 提示 # 无法打开文本编辑器, with the file's path
end_case
echo "no editor: told once xdg-open ended with status 3, drew '$E2E_NAME' meanwhile"

# 编辑名单 with a stand-in for the desktop's editor (xdg-open, first in PATH): it keeps a copy
# of the file it is given, then saves the class in next.txt over it as editors do, through a
# new file renamed over the old one.
begin_case edit
mkdir "$E2E_DIR/bin" "$E2E_DIR/opened"
cat >"$E2E_DIR/bin/xdg-open" <<'EOF'
#!/usr/bin/env bash
set -eu
path="${1#file://}"
printf -v path '%b' "${path//%/\\x}"
echo "$path" >>"$EDITOR_LOG/paths"
cp "$path" "$EDITOR_LOG/$(wc -l <"$EDITOR_LOG/paths").txt"
cp "$EDITOR_LOG/next.txt" "$path.saving"
mv "$path.saving" "$path"
EOF
chmod +x "$E2E_DIR/bin/xdg-open"
echo 新同学 >"$E2E_DIR/new.txt"
cp "$E2E_DIR/new.txt" "$E2E_DIR/opened/next.txt"
launch PATH="$E2E_DIR/bin:$PATH" EDITOR_LOG="$E2E_DIR/opened"
e2e_context_menu_entry Label2 "$E2E_MENU_EDIT" # 编辑名单
e2e_wait_for_title 提示 >/dev/null || e2e_fail "no message box after the save"

paths="$(cat "$E2E_DIR/opened/paths")"
[ "$paths" = "$E2E_DIR/$list_name" ] || e2e_fail "the editor was given '$paths'"
e2e_expect_class_list "$E2E_DIR/opened/1.txt" "$builtin_names"
e2e_dismiss 提示
e2e_draw_add_export "$E2E_DIR" "$E2E_DIR/new.txt"
echo "编辑名单: wrote the built-in class, then drew '$E2E_NAME' from the saved one"

# Saved with a fault: the message, and the class drawn from stays the saved one.
printf '新同学\nTom,Li\n' >"$E2E_DIR/opened/next.txt"
e2e_context_menu_entry Label2 "$E2E_MENU_EDIT"
e2e_dismiss 名单有误
cmp -s "$E2E_DIR/opened/2.txt" "$E2E_DIR/new.txt" ||
    e2e_fail "the list was written again although there was one: $(xxd "$E2E_DIR/opened/2.txt")"
e2e_click Command2 # 清除列表
e2e_click Command6 # 清除标签
e2e_draw_add_export "$E2E_DIR" "$E2E_DIR/new.txt"
end_case
echo "PASS: a faulty save kept the class; drew '$E2E_NAME'"

# Saved 25 times in a row while the box about the last save is still open.
begin_case storm
e2e_class_names 2 旧 >"$E2E_DIR/$list_name"
launch
e2e_save_storm "$E2E_DIR/$list_name" 25 "$work/storm.txt"
e2e_draw_add_export "$E2E_DIR" "$work/storm.txt"
end_case
echo "PASS: 25 saves in a row left one box, naming the 27 of the last; drew '$E2E_NAME'"
