// SPDX-License-Identifier: MIT
#include "xlsx_sheet.h"

namespace vornask {

QString oldSheetFault() {
    return QStringLiteral("这是旧版的 Excel 文件（.xls），程序读不了。"
                          "请在 Excel 中另存为 .xlsx 或 Unicode 文本（*.txt）");
}

SheetReading readSheet(const QByteArray& /*bytes*/) {
    return {{}, QStringLiteral("（尚未完成）")};
}

} // namespace vornask
