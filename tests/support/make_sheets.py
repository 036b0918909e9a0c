#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the Excel workbooks the tests and benchmarks read into a folder: real ones by openpyxl,
# as Excel and WPS write them, and hand-made ones for what openpyxl does not write (inline and
# rich text, phonetic guides, Excel's _xHHHH_ escapes) and for hostile files.
#
#   make_sheets.py FOLDER
import datetime
import os
import re
import struct
import sys
import zipfile
import zlib

import openpyxl
from openpyxl.styles import Alignment

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PACKAGE_RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
XML_HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
SHEET_HEAD = (XML_HEAD + f'<worksheet xmlns="{MAIN}"><sheetData>').encode()


def real(path, fill):
    book = openpyxl.Workbook()
    fill(book)
    book.save(path)


def plain(book):
    sheet = book.active
    for name in ["姓名", "张三", "  李四  ", "欧阳娜娜"]:
        sheet.append([name])


def columns(book):
    sheet = book.active
    sheet.append(["学号", "姓名", "性别"])
    for number, name, sex in [(20230101, "张三", "男"), (20230102, "李四", "女"),
                              (20230103, "王五", "男")]:
        sheet.append([number, name, sex])


def titled(book):
    sheet = book.active
    sheet.append(["初二(3)班名单"])
    sheet.merge_cells("A1:C1")
    sheet["A1"].alignment = Alignment(horizontal="center")
    sheet.append(["学号", "姓名", "备注"])
    sheet.append([1, "张三", None])
    sheet.append([2, "李四", "班长"])


def mixed(book):
    sheet = book.active
    sheet.title = "名单"
    sheet.append(["姓名", "生日", "分数", "总分", "住校"])
    sheet.append(["张三", datetime.date(2011, 3, 4), 95.5, "=C2*2", True])
    sheet.append([])
    sheet.append(["李四", datetime.date(2011, 5, 6), 88, "=C4*2", False])
    sheet.append([None, None, None, None, None])
    sheet.append(["王五"])
    other = book.create_sheet("其他")
    other.append(["姓名"])
    other.append(["不该读到"])


def empty_first(book):
    book.active.title = "空的"
    names = book.create_sheet("名单")
    names.append(["张三"])


# A class of `rows` pupils in ten columns under a header, as a school's export has it.
def bench_class(rows):
    def fill(book):
        sheet = book.active
        sheet.append(["学号", "姓名", "性别", "生日", "班级", "语文", "数学", "英语", "住址",
                      "电话"])
        for i in range(rows):
            sheet.append([20230000 + i, f"学生{i}", "男" if i % 2 else "女",
                          datetime.date(2011, 1 + i % 12, 1 + i % 28), "初二(3)班", 60 + i % 40,
                          70 + i % 30, 80 + i % 20, f"人民路{i}号", 13800000000 + i])
    return fill


# A workbook written by hand: the rows of its first sheet's XML and what follows them, shared
# strings when given, and the parts that point to them. `sheet_target` is where the workbook's
# relationship puts the sheet; without rows, the sheet is left for the caller to add.
def hand_made(path, sheet, strings=None, sheet_target="worksheets/sheet1.xml",
              method=zipfile.ZIP_DEFLATED, after=""):
    sheet_part = sheet_target[1:] if sheet_target.startswith("/") else "xl/" + sheet_target
    parts = {
        "[Content_Types].xml": XML_HEAD +
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.'
        'relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>',
        "_rels/.rels": XML_HEAD + f'<Relationships xmlns="{PACKAGE_RELS}"><Relationship Id="rId1" '
        f'Type="{RELS}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": XML_HEAD + f'<workbook xmlns="{MAIN}" xmlns:rel="{RELS}"><sheets>'
        '<sheet name="名单" sheetId="1" rel:id="rId7"/><sheet name="二" sheetId="2" rel:id="rId1"/>'
        '</sheets></workbook>',
    }
    rels = (f'<Relationship Id="rId1" Type="{RELS}/worksheet" Target="worksheets/other.xml"/>'
            f'<Relationship Id="rId7" Type="{RELS}/worksheet" Target="{sheet_target}"/>')
    if strings is not None:
        rels += f'<Relationship Id="rId9" Type="{RELS}/sharedStrings" Target="strings.xml"/>'
        parts["xl/strings.xml"] = XML_HEAD + f'<sst xmlns="{MAIN}">{strings}</sst>'
    parts["xl/_rels/workbook.xml.rels"] = (XML_HEAD + f'<Relationships xmlns="{PACKAGE_RELS}">'
                                           + rels + '</Relationships>')
    if sheet is not None:
        parts[sheet_part] = (SHEET_HEAD.decode() + sheet + "</sheetData>" + after +
                             "</worksheet>")
    parts["xl/worksheets/other.xml"] = (XML_HEAD + f'<worksheet xmlns="{MAIN}"><sheetData><row r="1">'
                                        '<c r="A1" t="inlineStr"><is><t>不该读到</t></is></c></row>'
                                        '</sheetData></worksheet>')
    with zipfile.ZipFile(path, "w", method) as z:
        for name, text in parts.items():
            z.writestr(name, text.encode())


def inline_cell(text):
    return f'<c t="inlineStr"><is><t>{text}</t></is></c>'


# Rich text in runs, a phonetic guide, Excel's escapes, cells and rows without a reference, a
# merged title, the sheet at an absolute path and stored rather than deflated.
def texts(path):
    strings = ('<si><t>姓名</t></si>'
               '<si><r><rPr><b/></rPr><t>欧阳</t></r><r><t xml:space="preserve">娜娜</t></r></si>'
               '<si><t>张三</t><rPh sb="0" eb="2"><t>zhāng sān</t></rPh><phoneticPr fontId="1"/></si>'
               '<si><t>李_x005F_x000D_四_x000D_</t></si>')
    sheet = ('<row r="2"><c r="A2" t="inlineStr"><is><t>二班名单</t></is></c></row>'
             '<row r="3"><c r="A3" t="s"><v>0</v></c><c r="C3" t="inlineStr">'
             '<is><r><t>备</t></r><r><t>注</t></r></is></c></row>'
             '<row><c t="s"><v>1</v></c><c t="str"><f>B4</f><v>x</v></c><c><v>7</v></c></row>'
             '<row><c t="s"><v>2</v></c><c t="b"><v>1</v></c></row>'
             '<row r="9"><c r="B9"><f>1+1</f><v>2</v></c><c r="a9" t="s"><v>3</v></c></row>'
             '<row r="10"><c r="A10" t="inlineStr"><is><t>   </t></is></c><c r="B10"/></row>')
    merged = '<mergeCells count="2"><mergeCell ref="A2:C2"/><mergeCell ref="B9:B10"/></mergeCells>'
    hand_made(path, sheet, strings, sheet_target="/xl/worksheets/data.xml",
              method=zipfile.ZIP_STORED, after=merged)


# The sheet and its strings with their elements prefixed ("x:row"), as some programs write them.
def prefixed(path):
    hand_made(path, '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>李四'
              '</t></is></c></row>', '<si><r><t>张</t></r><r><t>三</t></r></si>')
    with zipfile.ZipFile(path) as z:
        parts = {name: z.read(name).decode() for name in z.namelist()}
    for name in ["xl/worksheets/sheet1.xml", "xl/strings.xml"]:
        text = re.sub(r"<(/?)(?=[a-zA-Z])", r"<\1x:", parts[name].replace(XML_HEAD, ""))
        parts[name] = XML_HEAD + text.replace(' xmlns="', ' xmlns:x="')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            z.writestr(name, text.encode())


# The entry's fields, in its local header and in the central directory, changed by patch(
# bytes, local offset, central offset).
def patch_entry(path, name, patch):
    data = bytearray(open(path, "rb").read())
    with zipfile.ZipFile(path) as z:
        local = z.getinfo(name).header_offset
    central = data.find(b"PK\x01\x02", 0)
    while central >= 0:
        length = struct.unpack_from("<H", data, central + 28)[0]
        if data[central + 46:central + 46 + length] == name.encode():
            break
        central = data.find(b"PK\x01\x02", central + 4)
    patch(data, local, central)
    open(path, "wb").write(bytes(data))


# A first sheet streamed into the workbook: its XML is the head, `body` `times` over and the
# end, so a part of any size takes little of the file.
def streamed(path, body, times, end=b""):
    hand_made(path, None)
    with zipfile.ZipFile(path, "a", zipfile.ZIP_DEFLATED) as z:
        with z.open("xl/worksheets/sheet1.xml", "w") as part:
            part.write(SHEET_HEAD)
            for _ in range(times):
                part.write(body)
            part.write(end)


# A sheet whose XML inflates to 100 MB of empty elements from some 100 KiB; its headers say
# so, or say 4 KiB.
def bomb(path, declared=None):
    block = b"<x/>" * (1 << 18)
    streamed(path, block, 100 * 1000 * 1000 // len(block) + 1)
    if declared is not None:
        def lie(data, local, central):
            struct.pack_into("<I", data, local + 22, declared)
            struct.pack_into("<I", data, central + 24, declared)
        patch_entry(path, "xl/worksheets/sheet1.xml", lie)


def rows(path, count):
    one = ("<row>" + inline_cell("张三") + "</row>").encode()
    streamed(path, one * 1000, count // 1000, one * (count % 1000) + b"</sheetData></worksheet>")


# The class of bench_class as Excel writes it: texts shared, in UTF-8, cells in styles.
def excel_class(path, count):
    strings, index = [], {}

    def shared(text):
        if text not in index:
            index[text] = len(strings)
            strings.append(text)
        return f'<c r="{{}}" s="1" t="s"><v>{index[text]}</v></c>'
    header = ["学号", "姓名", "性别", "生日", "班级", "语文", "数学", "英语", "住址", "电话"]
    out = []
    for line in range(1, count + 2):
        i = line - 2
        values = [shared(text) for text in header] if line == 1 else [
            '<c r="{}"><v>%d</v></c>' % (20230000 + i), shared(f"学生{i}"),
            shared("男" if i % 2 else "女"), '<c r="{}" s="2"><v>%d</v></c>' % (40544 + i % 300),
            shared("初二(3)班"), '<c r="{}"><v>%d</v></c>' % (60 + i % 40),
            '<c r="{}"><v>%d</v></c>' % (70 + i % 30), '<c r="{}"><v>%d</v></c>' % (80 + i % 20),
            shared(f"人民路{i}号"), '<c r="{}"><v>%d</v></c>' % (13800000000 + i)]
        cells = "".join(v.format(f"{column}{line}") for column, v in zip("ABCDEFGHIJ", values))
        out.append(f'<row r="{line}" spans="1:10">{cells}</row>')
    hand_made(path, "".join(out), "".join(f"<si><t>{text}</t></si>" for text in strings))


# Excel's compound file: its old format, or a workbook with a password, whose directory names
# the stream "EncryptionInfo".
def compound(path, streams):
    header = bytes.fromhex("D0CF11E0A1B11AE1") + bytes(16) + struct.pack("<HHH", 0x3E, 3, 0xFFFE)
    header += bytes(512 - len(header))
    directory = b""
    for name in ["Root Entry"] + streams:
        encoded = (name + "\0").encode("utf-16-le")
        directory += encoded + bytes(64 - len(encoded)) + struct.pack("<H", len(encoded))
        directory += bytes(128 - len(directory) % 128 if len(directory) % 128 else 0)
    open(path, "wb").write(header + directory + bytes(512 - len(directory) % 512))


# Sheets small on disk that cost Qt's XML reader, or a careless reader of cells, far more than
# their size: each ends in a row with a name, which is read when nothing else stops it.
def costly(folder):
    at = lambda name: os.path.join(folder, name)  # noqa: E731
    name_row = '<row r="1048576">' + inline_cell("张三") + "</row>"
    # Elements inside each other, deeper than any workbook's.
    hand_made(at("deep.xlsx"), "<row>" + "<x>" * 100 + "</x>" * 100 + "</row>" + name_row)
    streamed(at("deep-5000000.xlsx"), b"<x>" * 1000, 5000, b"</sheetData></worksheet>")
    # A tag of more attributes than any program writes; in values with ">" and after quotes in
    # a comment and in CDATA, so that no quote or ">" is taken for the end of a tag.
    attributes = "".join(f' a{i}=">"' for i in range(100))
    hand_made(at("attributes.xlsx"),
              '<!-- " --><row><c t="inlineStr"><is><t><![CDATA[\']]></t></is></c>'
              f'<c t="inlineStr"{attributes}><is><t>李四</t></is></c></row>' + name_row)
    many = "".join(f' a{i}=""' for i in range(80000)).encode()
    streamed(at("attributes-80000.xlsx"), b"<row><c" + many + b"/></row>", 1,
             b"</sheetData></worksheet>")
    # Every cell naming one shared string of blanks as long as a cell may be.
    blank_cells = '<c t="s"><v>0</v></c>' * 16000
    hand_made(at("shared-blanks.xlsx"), f"<row>{blank_cells}</row>" * 36 + name_row,
              "<si><t xml:space=\"preserve\">" + " " * 32767 + "</t></si>")
    # A name as long as a cell may be, in every row.
    long_cells = "".join(f'<row><c t="s"><v>0</v></c></row>' for _ in range(10000))
    hand_made(at("shared-long-names.xlsx"), long_cells, "<si><t>" + "张" * 32767 + "</t></si>")
    # One row as wide as a sheet, then a class of names.
    hand_made(at("wide-row.xlsx"), '<row><c r="A1" t="inlineStr"><is><t>姓名</t></is></c>'
              '<c r="XFD1" t="inlineStr"><is><t>备注</t></is></c></row>' +
              "".join("<row>" + inline_cell(f"学生{i}") + "</row>" for i in range(10000)))
    # The sheet in UTF-16, which no program that writes workbooks uses.
    hand_made(at("utf-16.xlsx"), None)
    with zipfile.ZipFile(at("utf-16.xlsx"), "a", zipfile.ZIP_DEFLATED) as z:
        z.writestr("xl/worksheets/sheet1.xml", (
            SHEET_HEAD.decode().replace("UTF-8", "UTF-16") + "<row>" + inline_cell("张三") +
            "</row></sheetData></worksheet>").encode("utf-16"))


def write_tests(folder):
    at = lambda name: os.path.join(folder, name)  # noqa: E731
    real(at("plain.xlsx"), plain)
    real(at("columns.xlsx"), columns)
    real(at("titled.xlsx"), titled)
    real(at("mixed.xlsx"), mixed)
    real(at("empty-first.xlsx"), empty_first)
    texts(at("texts.xlsx"))
    prefixed(at("prefixed.xlsx"))

    data = open(at("plain.xlsx"), "rb").read()
    open(at("cut.xlsx"), "wb").write(data[:len(data) // 2])
    open(at("text.xlsx"), "wb").write("姓名\n张三\n李四\n".encode())
    with zipfile.ZipFile(at("no-workbook.xlsx"), "w") as z:
        z.writestr("xl/worksheets/sheet1.xml", SHEET_HEAD + b"</sheetData></worksheet>")

    def encrypted(data, local, central):
        data[local + 6] |= 1
        data[central + 8] |= 1
    hand_made(at("encrypted-part.xlsx"), "<row>" + inline_cell("张三") + "</row>")
    patch_entry(at("encrypted-part.xlsx"), "xl/worksheets/sheet1.xml", encrypted)

    def wrong_sum(data, local, central):
        data[local + 14] ^= 1
        data[central + 16] ^= 1
    hand_made(at("wrong-sum.xlsx"), "<row>" + inline_cell("张三") + "</row>",
              method=zipfile.ZIP_STORED)
    patch_entry(at("wrong-sum.xlsx"), "xl/worksheets/sheet1.xml", wrong_sum)

    hand_made(at("missing-string.xlsx"), '<row><c t="s"><v>1</v></c></row>', "<si><t>张三</t></si>")

    laughs = ('<!DOCTYPE worksheet [<!ENTITY a "哈哈哈哈哈哈哈哈哈哈">'
              '<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">'
              '<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>')
    hand_made(at("entities.xlsx"), None)
    with zipfile.ZipFile(at("entities.xlsx"), "a", zipfile.ZIP_DEFLATED) as z:
        z.writestr("xl/worksheets/sheet1.xml", SHEET_HEAD.replace(XML_HEAD.encode(), (
            XML_HEAD + laughs).encode()) + ("<row>" + inline_cell("&c;") +
                                            "</row></sheetData></worksheet>").encode())

    bomb(at("bomb.xlsx"))
    bomb(at("bomb-lying.xlsx"), declared=4096)
    rows(at("rows-1000000.xlsx"), 1000 * 1000)
    rows(at("rows-20000.xlsx"), 20000)
    rows(at("rows-10020.xlsx"), 10020)
    rows(at("rows-10021.xlsx"), 10021)
    real(at("class-10000.xlsx"), bench_class(10000))
    excel_class(at("excel-10000.xlsx"), 10000)
    compound(at("password.xlsx"), ["EncryptionInfo", "EncryptedPackage"])
    compound(at("old.xlsx"), ["Workbook", "\x05SummaryInformation"])
    costly(folder)


def main():
    os.makedirs(sys.argv[1], exist_ok=True)
    write_tests(sys.argv[1])


if __name__ == "__main__":
    main()
