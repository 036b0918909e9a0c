#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes a class as an Excel sheet as a school's system exports one: a title merged across the
# columns, a header row, the 学号 as numbers and 性别 beside the names; made with openpyxl, which
# writes real .xlsx files.
#
#   school_sheet.py FILE NAME...
import sys

import openpyxl


def main():
    path, names = sys.argv[1], sys.argv[2:]
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "学生名单"
    sheet.append(["初二(3)班名单"])
    sheet.merge_cells("A1:C1")
    sheet.append(["学号", "姓名", "性别"])
    for number, name in enumerate(names, start=20240301):
        sheet.append([number, name, "女" if number % 2 else "男"])
    book.save(path)
    return 0


sys.exit(main())
