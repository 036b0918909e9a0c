// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "message_box.h"
#include "timer.h"

namespace vornask {

// The start/stop button: its caption is the rolling state. Starting reads the speed, in
// milliseconds, from the speed box; a speed the timer cannot take is refused with a message
// and the roll stays idle.
void rollingDraw(TextControl& button, const TextControl& speed, Timer& timer, MessageBox& messages);

// Stops a roll as the button's 停止 does; does nothing while idle.
void stopRolling(TextControl& button, Timer& timer);

} // namespace vornask
