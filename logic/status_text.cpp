// SPDX-License-Identifier: MIT
#include "status_text.h"

namespace vornask {

// Joins the parts with one separator, leaving out the absentees when there are none and the
// remainder when `left` holds no value; a `left` of 0 is still shown.
QString statusText(const QString& className, int size, int absent, std::optional<int> left,
                   const QString& listFile) {
    const QString separator = QStringLiteral(" · ");
    QString text =
        listFile.isEmpty() ? className : QStringLiteral("%1（%2）").arg(className, listFile);
    text += separator + QStringLiteral("%1 人").arg(size);
    if (absent > 0)
        text += separator + QStringLiteral("缺席 %1").arg(absent);
    if (left)
        text += separator + QStringLiteral("还剩 %1 人").arg(*left);
    return text;
}

} // namespace vornask
