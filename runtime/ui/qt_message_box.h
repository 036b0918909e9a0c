// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"

namespace vornask {

class QtMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString& title) override;
};

} // namespace vornask
