// SPDX-License-Identifier: MIT
#include "xlsx_sheet.h"

#include "class_list_name.h"
#include "markup_guard.h"
#include "roster.h"
#include "zip_archive.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace vornask {

namespace {

// Inflated, the largest part read: a sheet of 10,000 names in ten columns takes 3.7 MB as
// Excel writes it (its texts shared), 5.1 MB with its texts inline in character references
// (as openpyxl writes it); a workbook's other parts are smaller.
constexpr qsizetype MaxPartBytes = 16 * 1024 * 1024;
// Rows above the names a sheet may have: its title, the header, a note or two.
constexpr int TitleRows = 20;
constexpr int MaxSheetRows = MaxRosterSize + TitleRows;
// Cells kept of the rows read, and strings of the workbook: room for 64 columns of them.
constexpr qsizetype MaxCells = qsizetype(MaxSheetRows) * 64;
// Excel's own limits: rows to 1,048,576, 32,767 characters a cell (its columns: MaxTableColumns).
constexpr int MaxRows = 1048576;
constexpr qsizetype MaxCellCharacters = 32767;
// Elements inside each other: Excel's go a dozen deep; Qt's reader keeps a stack of them.
constexpr int MaxDepth = 32;

const QString SaveAgain = QStringLiteral("请用 Excel 打开它，再另存为“Excel 工作簿（*.xlsx）”");
const QString KeepNamesOnly = QStringLiteral("请只留下名单，删去其他工作表和内容后保存");

QString damagedFault() {
    return QStringLiteral("这个 Excel 文件已损坏或不完整，程序读不了。") + SaveAgain;
}

QString passwordFault() {
    return QStringLiteral("这个 Excel 文件设有密码，程序读不了。请在 Excel 中打开它，点"
                          "“文件→信息→保护工作簿→用密码进行加密”，删去密码后保存");
}

QString tooLargeFault() {
    return QStringLiteral("这个 Excel 文件的内容比一份名单多得多，程序不读。") + KeepNamesOnly;
}

QString tooManyRowsFault() {
    return QStringLiteral("第一张工作表超过 %1 行，而名单最多 %2 个名字。")
               .arg(MaxSheetRows)
               .arg(MaxRosterSize) +
           KeepNamesOnly;
}

QString emptySheetFault() {
    return QStringLiteral("Excel 文件的第一张工作表是空的：请把名单放在第一张工作表中");
}

QString faultOf(ZipProblem problem) {
    switch (problem) {
    case ZipProblem::Encrypted:
        return passwordFault();
    case ZipProblem::TooLarge:
        return tooLargeFault();
    case ZipProblem::None:
    case ZipProblem::Stopped:
        break;
    case ZipProblem::NotZip:
    case ZipProblem::Damaged:
        return damagedFault();
    }
    return QString();
}

// Excel's compound files (D0 CF 11 E0): its old format, and a workbook with a password, whose
// parts are encrypted inside one, its directory naming "EncryptionInfo".
bool isCompoundFile(const QByteArray& bytes) {
    return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

bool isEncryptedWorkbook(const QByteArray& bytes) {
    static const QByteArray name = [] {
        const QString text = QStringLiteral("EncryptionInfo");
        QByteArray utf16le;
        for (const QChar c : text) {
            utf16le.append(static_cast<char>(c.unicode() & 0xFF));
            utf16le.append(static_cast<char>(c.unicode() >> 8));
        }
        return utf16le;
    }();
    return bytes.contains(name);
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Excel writes characters XML cannot hold as _xHHHH_ (a line break in a cell as _x000D_), and
// an underscore that would look like one as _x005F_.
QString decodedExcelText(const QString& text) {
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            char16_t code = 0;
            int digits = 0;
            for (; digits < 4; ++digits) {
                const int digit = hexDigit(text[i + 2 + digits]);
                if (digit < 0)
                    break;
                code = static_cast<char16_t>(code * 16 + digit);
            }
            if (digits == 4) {
                decoded.append(QChar(code));
                i += 6;
                continue;
            }
        }
        decoded.append(text[i]);
    }
    return decoded;
}

// What reading a part token by token goes on with.
enum class Step { Go, Done, Fault };

// The text of elements read, as long as a cell may be.
void appendText(QString& text, QStringView more) {
    if (text.size() < MaxCellCharacters)
        text.append(more.left(MaxCellCharacters - text.size()));
}

// Whether an element or attribute has that local name. Read without namespaces, a name may
// have a prefix ("x:row"), as some programs write the sheets' elements.
template <typename Name> bool is(const Name& name, const char* local) {
    const QLatin1String wanted(local);
    const qsizetype prefix = name.size() - wanted.size();
    return name.endsWith(wanted) && (prefix == 0 || (prefix > 0 && name[prefix - 1] == u':'));
}

// Namespaces are looked at where the names need them (the workbook's r:id); the sheet and its
// strings, the bulk of a workbook, are read a third faster without.
enum class Namespaces { Read, Ignored };

// Reads a part of the workbook into handler, which has Step token(const QXmlStreamReader&) and
// QString fault. The XML is read as it is inflated, so no part is ever whole in memory; a
// document type is refused, and with it every entity it could declare.
template <typename Handler>
QString readPart(const ZipArchive& zip, const QByteArray& name, Handler& handler,
                 Namespaces namespaces = Namespaces::Ignored) {
    QXmlStreamReader xml;
    xml.setNamespaceProcessing(namespaces == Namespaces::Read);
    MarkupGuard guard;
    int depth = 0;
    QString fault;
    bool done = false;
    const ZipProblem problem = zip.read(name, MaxPartBytes, [&](const QByteArray& piece) {
        if (!guard.passes(piece)) {
            fault = damagedFault();
            return false;
        }
        xml.addData(piece);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Invalid)
                break;
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            if (token == QXmlStreamReader::DTD || depth > MaxDepth) {
                fault = damagedFault();
                return false;
            }
            const Step step = handler.token(xml);
            if (step == Step::Fault) {
                fault = handler.fault;
                return false;
            }
            if (step == Step::Done) {
                done = true;
                return false;
            }
        }
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            fault = damagedFault();
            return false;
        }
        return true;
    });
    if (problem == ZipProblem::Stopped)
        return done ? QString() : fault;
    if (problem != ZipProblem::None)
        return faultOf(problem);
    // All of it inflated: a document cut short is no workbook's.
    if (xml.hasError() || !xml.atEnd())
        return damagedFault();
    return QString();
}

// The relationship of the first sheet, from the workbook.
struct FirstSheet {
    QString id;
    QString fault;

    Step token(const QXmlStreamReader& xml) {
        if (xml.isStartElement() && is(xml.name(), "sheet")) {
            // r:id, whichever prefix the relationships' namespace has.
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (is(attribute.name(), "id") && !attribute.namespaceUri().isEmpty())
                    id = attribute.value().toString();
            }
            if (id.isEmpty()) {
                fault = damagedFault();
                return Step::Fault;
            }
            return Step::Done;
        }
        return Step::Go;
    }
};

// Where the workbook's relationships point: its first sheet and its strings.
struct WorkbookParts {
    QString sheetId;
    QString sheet;
    QString strings;
    QString fault;

    Step token(const QXmlStreamReader& xml) {
        if (!xml.isStartElement() || !is(xml.name(), "Relationship"))
            return Step::Go;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString target = attributes.value(QLatin1String("Target")).toString();
        if (attributes.value(QLatin1String("Id")) == sheetId)
            sheet = target;
        else if (attributes.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
            strings = target;
        return Step::Go;
    }
};

// The name in the zip of a part a relationship of the workbook (in xl/) points to.
QByteArray partName(const QString& target) {
    const QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    return QDir::cleanPath(path).toUtf8();
}

// The strings the cells of the workbook share: each the text of its <t>, or of the <t> of its
// runs of rich text put together; the phonetic guide above the characters (<rPh>) is no part
// of it.
struct SharedStrings {
    QStringList strings;
    QString fault;
    QString text;
    bool phonetic = false;
    bool inText = false;

    Step token(const QXmlStreamReader& xml) {
        if (xml.isCharacters()) {
            if (inText)
                appendText(text, xml.text());
        } else if (xml.isStartElement()) {
            if (is(xml.name(), "si"))
                text.clear();
            else if (is(xml.name(), "rPh"))
                phonetic = true;
            else if (is(xml.name(), "t"))
                inText = !phonetic;
        } else if (xml.isEndElement()) {
            if (is(xml.name(), "t")) {
                inText = false;
            } else if (is(xml.name(), "rPh")) {
                phonetic = false;
            } else if (is(xml.name(), "si")) {
                if (strings.size() == MaxCells) {
                    fault = tooLargeFault();
                    return Step::Fault;
                }
                // Kept without the blanks around it: a cell that names it is looked at for
                // them each time, and a hostile sheet may name a long one from every cell.
                const QString decoded = decodedExcelText(text);
                const QStringView kept = trimmedName(decoded);
                strings.append(kept.size() == decoded.size() ? decoded : kept.toString());
            }
        }
        return Step::Go;
    }
};

// The number of a shared string, blanks around it; -1 when it is none.
qsizetype indexIn(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 9)
        return -1;
    qsizetype index = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        index = index * 10 + (c.unicode() - u'0');
    }
    return index;
}

// The column of a cell's reference ("B2" -> 2), 0 when it has no letters.
int columnOf(QStringView reference) {
    int column = 0;
    for (const QChar c : reference) {
        const char16_t u = c.unicode();
        const char16_t upper = (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
        if (upper < u'A' || upper > u'Z')
            break;
        column = column * 26 + (upper - u'A' + 1);
        if (column > MaxTableColumns)
            return MaxTableColumns + 1;
    }
    return column;
}

// The row of a reference ("B2" -> 2), 0 when it has none.
int rowOf(QStringView reference) {
    qsizetype digits = 0;
    while (digits < reference.size() && reference[digits].isLetter())
        ++digits;
    bool number = false;
    const int row = reference.mid(digits).toInt(&number);
    return number ? row : 0;
}

// The rows of a sheet that hold anything, each cell where its reference puts it, and the rows
// a range merged across columns starts (a title).
class SheetRows {
public:
    explicit SheetRows(const QStringList& strings) : strings_(strings) {}

    QList<TableRow> rows;
    QString fault;

    Step token(const QXmlStreamReader& xml) {
        if (xml.isCharacters()) {
            if (inValue_ || (inInline_ && inText_ && !phonetic_))
                appendText(text_, xml.text());
            return Step::Go;
        }
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (is(name, "row"))
                return startRow(xml);
            if (is(name, "c"))
                return startCell(xml);
            if (is(name, "v"))
                inValue_ = true;
            else if (is(name, "f"))
                formula_ = true;
            else if (is(name, "is"))
                inInline_ = true;
            else if (is(name, "t"))
                inText_ = true;
            else if (is(name, "rPh"))
                phonetic_ = true;
            else if (is(name, "mergeCell"))
                merged(xml.attributes().value(QLatin1String("ref")));
        } else if (xml.isEndElement()) {
            if (is(name, "v"))
                inValue_ = false;
            else if (is(name, "t"))
                inText_ = false;
            else if (is(name, "rPh"))
                phonetic_ = false;
            else if (is(name, "is"))
                inInline_ = false;
            else if (is(name, "c"))
                return endCell();
            else if (is(name, "row"))
                return endRow();
        }
        return Step::Go;
    }

    // The titles marked, once the whole sheet is read.
    void markTitles() {
        QHash<int, qsizetype> rowAt;
        for (qsizetype i = 0; i < rows.size(); ++i)
            rowAt.insert(rows[i].line, i);
        for (const int line : titleLines_) {
            if (const auto found = rowAt.constFind(line); found != rowAt.cend())
                rows[*found].title = true;
        }
    }

private:
    Step damaged() {
        fault = damagedFault();
        return Step::Fault;
    }

    Step startRow(const QXmlStreamReader& xml) {
        const auto number = xml.attributes().value(QLatin1String("r"));
        line_ = number.isEmpty() ? line_ + 1 : number.toInt();
        if (line_ < 1 || line_ > MaxRows)
            return damaged();
        row_ = TableRow{line_, {}, false};
        // Not the room of one far too wide row for every row after it.
        row_.cells.reserve(std::min<qsizetype>(widest_, 64));
        column_ = 0;
        return Step::Go;
    }

    Step startCell(const QXmlStreamReader& xml) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto reference = attributes.value(QLatin1String("r"));
        const int column = reference.isEmpty() ? column_ + 1 : columnOf(reference);
        if (column < 1 || column > MaxTableColumns)
            return damaged();
        column_ = column;
        const auto type = attributes.value(QLatin1String("t"));
        type_ = is(type, "s")           ? Type::Shared
                : is(type, "inlineStr") ? Type::Inline
                : is(type, "str")       ? Type::String
                                        : Type::Other;
        // Kept for the next cell, as long as it is: a cell's text is a copy of it, or the
        // string it names.
        text_.resize(0);
        formula_ = inValue_ = inInline_ = inText_ = phonetic_ = false;
        return Step::Go;
    }

    Step endCell() {
        TableCell cell;
        const QString text =
            type_ == Type::Shared ? QString() : QString(text_.constData(), text_.size());
        if (formula_ || type_ == Type::String) {
            cell = {decodedExcelText(text), TableCell::Kind::Formula};
        } else if (type_ == Type::Shared) {
            const qsizetype index = indexIn(text_);
            if (index < 0 || index >= strings_.size())
                return damaged();
            cell = {strings_[index], TableCell::Kind::Text};
        } else if (type_ == Type::Inline) {
            cell = {decodedExcelText(text), TableCell::Kind::Text};
        } else {
            // n (or none), d, b, e: a number, a date, a yes or no, an error.
            cell = {text, TableCell::Kind::Number};
        }
        // A formula holds something even before Excel has worked out its value.
        if (cell.kind != TableCell::Kind::Formula && trimmedName(cell.text).isEmpty())
            return Step::Go;
        const qsizetype added = column_ - row_.cells.size();
        if (added > 0) {
            cells_ += added;
            if (cells_ > MaxCells) {
                fault = tooLargeFault();
                return Step::Fault;
            }
            while (row_.cells.size() < column_)
                row_.cells.append(TableCell{});
        }
        row_.cells[column_ - 1] = std::move(cell);
        return Step::Go;
    }

    Step endRow() {
        if (row_.cells.isEmpty())
            return Step::Go;
        widest_ = std::max<qsizetype>(widest_, row_.cells.size());
        if (rows.size() == MaxSheetRows) {
            fault = tooManyRowsFault();
            return Step::Fault;
        }
        rows.append(std::move(row_));
        row_ = TableRow{};
        return Step::Go;
    }

    // "A1:C1": a range over more than one column is a title, in the row it starts.
    void merged(QStringView range) {
        const qsizetype colon = range.indexOf(u':');
        if (colon < 0)
            return;
        const QStringView first = range.left(colon);
        if (columnOf(first) != columnOf(range.mid(colon + 1)) && titleLines_.size() < MaxCells)
            titleLines_.append(rowOf(first));
    }

    // The types of cell told apart (t=): a number, a date, a yes or no, an error are Other.
    enum class Type { Other, Shared, Inline, String };

    const QStringList& strings_;
    QList<int> titleLines_;
    TableRow row_;
    Type type_ = Type::Other;
    QString text_;
    qsizetype cells_ = 0;
    qsizetype widest_ = 0; // the widest row so far, for the next to take room for

    int line_ = 0;
    int column_ = 0;
    bool formula_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    bool inText_ = false;
    bool phonetic_ = false;
};

SheetReading refused(const QString& fault) {
    return {{}, fault};
}

} // namespace

QString oldSheetFault() {
    return QStringLiteral("这是旧版的 Excel 文件（.xls），程序读不了。"
                          "请在 Excel 中另存为 .xlsx 或 Unicode 文本（*.txt）");
}

SheetReading readSheet(const QByteArray& bytes) {
    if (isCompoundFile(bytes))
        return refused(isEncryptedWorkbook(bytes) ? passwordFault() : oldSheetFault());
    const ZipArchive zip(bytes);
    if (zip.problem() != ZipProblem::None)
        return refused(faultOf(zip.problem()));

    FirstSheet first;
    if (QString fault =
            readPart(zip, QByteArrayLiteral("xl/workbook.xml"), first, Namespaces::Read);
        !fault.isEmpty())
        return refused(fault);
    if (first.id.isEmpty())
        return refused(emptySheetFault()); // a workbook without a sheet
    WorkbookParts parts;
    parts.sheetId = first.id;
    if (QString fault = readPart(zip, QByteArrayLiteral("xl/_rels/workbook.xml.rels"), parts);
        !fault.isEmpty())
        return refused(fault);
    if (parts.sheet.isEmpty())
        return refused(damagedFault());

    SharedStrings strings;
    const QByteArray stringsPart = parts.strings.isEmpty()
                                       ? QByteArrayLiteral("xl/sharedStrings.xml")
                                       : partName(parts.strings);
    if (!parts.strings.isEmpty() || zip.has(stringsPart)) {
        if (QString fault = readPart(zip, stringsPart, strings); !fault.isEmpty())
            return refused(fault);
    }

    SheetRows sheet(strings.strings);
    if (QString fault = readPart(zip, partName(parts.sheet), sheet); !fault.isEmpty())
        return refused(fault);
    if (sheet.rows.isEmpty())
        return refused(emptySheetFault());
    sheet.markTitles();
    return {std::move(sheet.rows), QString()};
}

} // namespace vornask
