// SPDX-License-Identifier: MIT
#include "status_text.h"

namespace vornask {

QString statusText(const QString& className, int size, int absent, std::optional<int> left) {
    const QString separator = QStringLiteral(" · ");
    QString text = className + separator + QStringLiteral("%1 人").arg(size);
    if (absent > 0)
        text += separator + QStringLiteral("缺席 %1").arg(absent);
    if (left)
        text += separator + QStringLiteral("还剩 %1 人").arg(*left);
    return text;
}

} // namespace vornask
