#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader hears of the program: each object of its accessible tree that has a
# name, as its role, a tab and its name, one a line, in the order of the tree. Read over
# AT-SPI from the program whose process id is the argument, which must have accessibility on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as a running screen reader turns it on).
#
#   accessible_texts.py PID
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(node, depth=0):
    # A menu's entries and a long list are deep but few; the window is small.
    if depth > 12:
        return
    try:
        name = node.get_name() or ""
        role = node.get_role_name()
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return  # gone meanwhile: a box closed, a menu shut
    if name:
        print(f"{role}\t{name}")
    if node.get_state_set().contains(Atspi.StateType.EDITABLE):
        print(f"{role} text\t{Atspi.Text.get_text(node, 0, -1)}")
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            walk(app)
            return 0
    print(f"no accessible program with process id {pid}", file=sys.stderr)
    return 1


sys.exit(main())
