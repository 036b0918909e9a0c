// SPDX-License-Identifier: MIT
#include "rolling_draw.h"

#include "leading_number.h"
#include "rounding.h"
#include "texts.h"

namespace vornask {

void rollingDraw(TextControl& button, const TextControl& speed, Timer& timer,
                 MessageBox& messages) {
    const QString state = button.text();
    if (state == texts::start()) {
        const std::optional<qint32> interval = roundToInt32(readLeadingNumber(speed.text()));
        if (!interval || !timer.setInterval(*interval)) {
            messages.show(
                QStringLiteral("速度无效：请输入 0 到 %1 之间的毫秒数。").arg(Timer::MaxInterval),
                texts::notice());
            return;
        }
        timer.setEnabled(true);
        button.setText(texts::stop());
    } else {
        stopRolling(button, timer);
    }
}

void stopRolling(TextControl& button, Timer& timer) {
    if (button.text() != texts::stop())
        return;
    timer.setEnabled(false);
    button.setText(texts::start());
}

} // namespace vornask
