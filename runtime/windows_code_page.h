// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace vornask {

// Windows only: the text in the system's ANSI code page through Windows' own conversion, empty
// when a character has no place there. Qt's converter for that code page puts "?" in its
// place without a word.
std::optional<QByteArray> toWindowsAnsiCodePage(QStringView text);

// The name the user knows the system's ANSI code page by: GBK for 936.
QString windowsAnsiCodePageName();

} // namespace vornask
