// SPDX-License-Identifier: MIT
#include "winners_list.h"

#include "texts.h"

namespace vornask {

void addCurrentResult(const TextControl& result, ListControl& list, MessageBox& messages) {
    if (result.text().isEmpty())
        return;
    if (list.count() >= MaxWinners) {
        messages.show(QStringLiteral("中奖名单已满（最多 %1 项），无法再添加。").arg(MaxWinners),
                      texts::notice());
        return;
    }
    list.append(result.text());
}

void deleteSelected(ListControl& list) {
    const int position = list.selected();
    if (position < 0 || position >= list.count())
        return;
    list.removeAt(position);
}

void clearList(ListControl& list) {
    list.clear();
}

} // namespace vornask
