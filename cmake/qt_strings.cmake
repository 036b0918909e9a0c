# SPDX-License-Identifier: MIT
# Every text goes between QString and bytes by a conversion named in the code (QStringLiteral,
# QLatin1String, toUtf8, the GBK encoder), never implicitly in the encoding Qt assumes for a
# char*: a Chinese name must not pass through one unseen. For all of the program's targets, with
# Qt 6 and Qt 5 alike.
add_compile_definitions(QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
