// SPDX-License-Identifier: MIT
#pragma once

#include "text_editor.h"

namespace vornask {

// Holds no state of its own, so one instance serves any number of files.
class SystemTextEditor final : public TextEditor {
public:
    void edit(const QString& path, std::function<void()> failed) override;
};

} // namespace vornask
