// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vornask {

// Where the program may write its files.
class Folders {
public:
    virtual ~Folders() = default;
    // The folder of the running program.
    virtual QString programFolder() const = 0;
    // The user's documents folder, for when the program's own folder cannot be written; empty
    // when the user has no home folder. It may not exist yet.
    virtual QString documentsFolder() const = 0;
};

class SystemFolders final : public Folders {
public:
    QString programFolder() const override;
    QString documentsFolder() const override;
};

} // namespace vornask
