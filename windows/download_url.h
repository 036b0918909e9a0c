#pragma once

#include <QUrl>

namespace vornask {

// The page offering newer versions, fixed when the program is built.
QUrl downloadUrl();

} // namespace vornask
