// SPDX-License-Identifier: MIT
#include "name_table.h"

namespace vornask {

bool isNameHeader(QStringView /*text*/) {
    return false;
}

TableNames namesOfTable(const QList<TableRow>& /*rows*/) {
    return {{}, 0, QStringLiteral("（尚未完成）")};
}

std::optional<QList<TableRow>> textColumns(QStringView /*text*/) {
    return std::nullopt;
}

} // namespace vornask
