# Raster sizes of the application icon committed under icons/hicolor/NxN/apps/.
# Shared by the embedded Qt resource and the install rules.
set(VORNASK_ICON_SIZES 16 24 32 48 64 128 256)
