// SPDX-License-Identifier: MIT
#include "name_table.h"

#include "class_list_name.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace vornask {

namespace {

// The words that head the column of names, the one a row is taken by first when it has several.
constexpr std::array<QStringView, 4> HeaderWords = {u"姓名", u"学生姓名", u"名字", u"学生"};

// Rows above the header, or above the first row of columns when there is no header: a sheet's
// title, the class and the teacher, the date of the export. More are rows of names.
constexpr int MaxTitleRows = 5;

// What to do about a table whose column of names cannot be told.
QString whatToDo() {
    return QStringLiteral("请在姓名一列的第一行写上“姓名”作为表头，或只保留姓名一列，每行一个名字");
}

bool sameBesideBlanks(QStringView text, QStringView word) {
    qsizetype at = 0;
    for (const QChar c : text) {
        if (isNameBlank(c))
            continue;
        if (at == word.size() || c != word[at])
            return false;
        ++at;
    }
    return at == word.size();
}

// Where the text is in HeaderWords; -1 when it heads no column of names.
int headerRank(QStringView text) {
    for (std::size_t rank = 0; rank < HeaderWords.size(); ++rank) {
        if (sameBesideBlanks(text, HeaderWords[rank]))
            return static_cast<int>(rank);
    }
    return -1;
}

bool isFilled(const TableCell& cell) {
    return cell.kind != TableCell::Kind::Empty;
}

int filledCells(const TableRow& row) {
    return static_cast<int>(std::count_if(row.cells.cbegin(), row.cells.cend(), isFilled));
}

// The column a row's best header cell is in; -1 when the row has none.
int headerColumn(const TableRow& row) {
    int found = -1;
    int best = static_cast<int>(HeaderWords.size());
    for (qsizetype column = 0; column < row.cells.size(); ++column) {
        const int rank = headerRank(row.cells[column].text);
        if (rank >= 0 && rank < best) {
            best = rank;
            found = static_cast<int>(column);
        }
    }
    return found;
}

// The cells of a column in the rows from `first` on, empty ones and merged titles left out.
QList<ListedName> columnNames(const QList<TableRow>& rows, qsizetype first, qsizetype column) {
    QList<ListedName> names;
    names.reserve(rows.size() - first);
    for (qsizetype i = first; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (!row.title && column < row.cells.size() && isFilled(row.cells[column]))
            names.append({row.line, row.cells[column].text});
    }
    return names;
}

TableNames refused(int line, const QString& fault) {
    return {{}, line, fault};
}

// The leading rows that may be titles: a run of rows with one cell filled (or merged across),
// ended by a row of several. A longer run is names, one a row, before a row with more in it.
qsizetype titleRows(const QList<TableRow>& rows) {
    qsizetype titles = 0;
    while (titles < rows.size() && (rows[titles].title || filledCells(rows[titles]) == 1))
        ++titles;
    return titles <= MaxTitleRows && titles < rows.size() ? titles : 0;
}

// Without a header: the one column of text among columns of numbers (学号) or formulas. The
// rows that may be titles do not count in telling the columns apart (a title above a column
// of 学号 is text), but one in the column of names is a name unless a sheet merged it: a list
// of names, then names with their 学号, loses none.
TableNames textAmongNumbers(const QList<TableRow>& rows) {
    const qsizetype first = titleRows(rows);
    int textColumn = -1;
    for (qsizetype i = first; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        for (qsizetype column = 0; column < row.cells.size(); ++column) {
            if (row.cells[column].kind != TableCell::Kind::Text)
                continue;
            if (textColumn < 0)
                textColumn = static_cast<int>(column);
            else if (column != textColumn)
                return refused(row.line, QStringLiteral("名单中不止一列是文字，看不出哪一列是"
                                                        "姓名：") +
                                             whatToDo());
        }
    }
    // Numbers only: no names to read.
    if (textColumn < 0)
        return {};
    for (qsizetype i = first; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (textColumn < row.cells.size() && isFilled(row.cells[textColumn]) &&
            row.cells[textColumn].kind != TableCell::Kind::Text)
            return refused(row.line, QStringLiteral("这一行的数字与名字在同一列，看不出哪一列是"
                                                    "姓名：") +
                                         whatToDo());
    }
    return {columnNames(rows, 0, textColumn), 0, QString()};
}

} // namespace

bool isNameHeader(QStringView text) {
    return headerRank(text) >= 0;
}

TableNames namesOfTable(const QList<TableRow>& rows) {
    QSet<qsizetype> columns;
    for (const TableRow& row : rows) {
        for (qsizetype column = 0; column < row.cells.size(); ++column) {
            if (isFilled(row.cells[column]))
                columns.insert(column);
        }
    }
    if (columns.isEmpty())
        return {};
    // A list of names in one column: only its first row below a merged title may head it.
    if (columns.size() == 1) {
        const qsizetype column = *columns.cbegin();
        qsizetype first = 0;
        while (first < rows.size() && rows[first].title)
            ++first;
        if (first < rows.size() && column < rows[first].cells.size() &&
            isNameHeader(rows[first].cells[column].text))
            ++first;
        return {columnNames(rows, first, column), 0, QString()};
    }
    const qsizetype looked = std::min<qsizetype>(rows.size(), MaxTitleRows + 1);
    for (qsizetype i = 0; i < looked; ++i) {
        if (const int column = headerColumn(rows[i]); column >= 0)
            return {columnNames(rows, i + 1, column), 0, QString()};
    }
    return textAmongNumbers(rows);
}

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits from `at` on; how many.
qsizetype digitsAt(QStringView text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// 2023001, 01, -3, 3.5, 95%: a 学号, a score.
bool isNumber(QStringView text) {
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    if (text.endsWith(u'%'))
        text.chop(1);
    const qsizetype whole = digitsAt(text, 0);
    if (whole == text.size())
        return whole > 0;
    if (text[whole] != u'.')
        return false;
    const qsizetype part = digitsAt(text, whole + 1);
    return whole + 1 + part == text.size() && whole + part > 0;
}

// A date as Excel writes it out, by a Chinese Windows' settings or the cell's format:
// 2024/9/1, 2024-09-01, 2024.9.1, 2024年9月1日, 9月1日.
bool isDate(QStringView text) {
    QString marks;
    qsizetype at = 0;
    int groups = 0;
    while (at < text.size()) {
        const qsizetype digits = digitsAt(text, at);
        if (digits == 0 || digits > 4)
            return false;
        at += digits;
        ++groups;
        if (at < text.size())
            marks += text[at++];
    }
    if (groups < 2 || groups > 3)
        return false;
    // In Chinese each group has its mark; else one separator is between them.
    if (marks.size() == groups)
        return marks == QStringLiteral("年月日") || marks == QStringLiteral("年月") ||
               marks == QStringLiteral("月日");
    if (marks.size() != groups - 1)
        return false;
    const QChar separator = marks.front();
    return (separator == u'/' || separator == u'-' || separator == u'.') &&
           marks.count(separator) == marks.size();
}

TableCell cellOf(QString text) {
    const QStringView shown = trimmedName(text);
    TableCell::Kind kind = TableCell::Kind::Text;
    if (shown.isEmpty())
        kind = TableCell::Kind::Empty;
    else if (isNumber(shown) || isDate(shown))
        kind = TableCell::Kind::Number;
    return {std::move(text), kind};
}

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

} // namespace

std::optional<QList<TableRow>> textColumns(QStringView text) {
    const bool tabs = text.contains(u'\t');
    if (!tabs && !text.contains(u','))
        return std::nullopt;
    const QChar separator = tabs ? u'\t' : u',';
    QList<TableRow> rows;
    int line = 1;
    qsizetype i = 0;
    // The line end at i, as one line: LF, CR LF or CR.
    const auto pastLineEnd = [&] {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++i;
        ++line;
    };
    while (i <= text.size()) {
        TableRow row;
        row.line = line;
        for (;;) {
            QString cell;
            // In quotes: a separator, a line end or a doubled quote inside it.
            if (i < text.size() && text[i] == u'"') {
                ++i;
                while (i < text.size()) {
                    if (text[i] == u'"') {
                        if (i + 1 < text.size() && text[i + 1] == u'"') {
                            cell += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (isLineEnd(text[i])) {
                        const qsizetype from = i;
                        pastLineEnd();
                        cell.append(text.mid(from, i - from));
                        continue;
                    }
                    cell += text[i++];
                }
            }
            // What follows a closing quote is kept as written, as is a cell without quotes.
            const qsizetype from = i;
            while (i < text.size() && text[i] != separator && !isLineEnd(text[i]))
                ++i;
            cell.append(text.mid(from, i - from));
            if (row.cells.size() < MaxTableColumns)
                row.cells.append(cellOf(std::move(cell)));
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size())
            pastLineEnd();
        else
            ++i;
        if (filledCells(row) > 0)
            rows.append(std::move(row));
    }
    return rows;
}

} // namespace vornask
