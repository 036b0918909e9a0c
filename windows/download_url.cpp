/*
 * Parses the build-time address strictly, so a malformed one yields an invalid QUrl.
 */
#include "download_url.h"

namespace vornask {

QUrl downloadUrl() {
    return QUrl(QString::fromUtf8(VORNASK_DOWNLOAD_URL), QUrl::StrictMode);
}

} // namespace vornask
