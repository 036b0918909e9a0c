// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "message_box.h"

namespace vornask {

// Positions and the count are 16-bit, so the list holds at most this many items.
inline constexpr int MaxWinners = 32767;

// Appends the current result unless it is empty; a full list is refused with a message.
void addCurrentResult(const TextControl& result, ListControl& list, MessageBox& messages);

// Removes the selected item; does nothing when none is selected.
void deleteSelected(ListControl& list);

void clearList(ListControl& list);

} // namespace vornask
