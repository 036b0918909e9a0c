# SPDX-License-Identifier: MIT
# Raster sizes of the application icon committed under icons/hicolor/NxN/apps/.
# The one list of them: the embedded Qt resource and the install rules use it, and
# make-icons.sh and packaging/validate.sh read this line, so keep it on one line.
set(VORNASK_ICON_SIZES 16 24 32 48 64 128 256)
