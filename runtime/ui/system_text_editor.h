// SPDX-License-Identifier: MIT
#pragma once

#include "text_editor.h"

namespace vornask {

class SystemTextEditor final : public TextEditor {
public:
    bool edit(const QString& path) override;
};

} // namespace vornask
