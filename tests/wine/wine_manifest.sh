#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program's application manifest, as Windows reads it before the program starts
# (manifest_of.exe asks Windows for it): well-formed; the user's own rights, so that Windows
# does not redirect a refused write into Program Files to the user's VirtualStore; Windows 7,
# 8, 8.1 and 10/11 named as supported; scaled by the program itself, system-wide on Windows 7
# and per monitor from 8.1 on, as Qt asks for; and the common controls of version 6.
#
#   wine_manifest.sh TEMPLATE_FOLDER ZIP MANIFEST_OF_EXE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
template="$1" zip="$2" manifest_of="$3"
trap vornask_wine_end EXIT
vornask_wine_begin "$template"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

program="$(vornask_wine_unzip "$zip")/vornask-draw.exe"
manifest="$VORNASK_WINE_DIR/manifest.xml"
status=0
timeout --kill-after=10 60 wine "$manifest_of" "$program" >"$manifest" || status=$?
[ "$status" -eq 0 ] || fail "no manifest in the program (manifest_of.exe ended with $status)"
xmllint --noout "$manifest" || fail "the manifest is not well-formed: $(cat "$manifest")"

# Prints the XPath expression $1 over the manifest, its elements named without namespaces.
read_manifest() {
    xmllint --xpath "$1" "$manifest" 2>/dev/null || true
}
# Fails unless the value $2 of the manifest reads $3; $1 says what it is.
expect() {
    local found
    found="$(read_manifest "$2")"
    [ "$found" = "$3" ] || fail "$1: '$found', not '$3'"
}
element() {
    echo "//*[local-name()='$1']"
}

expect "the rights asked for" "string($(element requestedExecutionLevel)/@level)" asInvoker
expect "the rights asked for" "string($(element requestedExecutionLevel)/@uiAccess)" false
expect "the scaling" "normalize-space($(element dpiAware))" true/pm
# Per monitor v2 would be Qt 6's; nothing beside dpiAware overrides it from Windows 10 1607 on.
expect "the scaling on Windows 10" "count($(element dpiAwareness))" 0
controls="$(element dependentAssembly)/*[local-name()='assemblyIdentity']"
expect "the common controls" "string($controls/@name)" Microsoft.Windows.Common-Controls
expect "the common controls" "string($controls/@version)" 6.0.0.0
expect "the common controls" "string($controls/@publicKeyToken)" 6595b64144ccf1df

# Windows 7, 8, 8.1, and 10 and 11 (one identifier).
supported="$(read_manifest "$(element supportedOS)/@Id" | sed 's/^ *Id="\(.*\)"$/\1/' | sort)"
expected="$(printf '%s\n' '{1f676c76-80e1-4239-95bb-83d0f6d0da78}' \
    '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}' \
    '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}')"
[ "$supported" = "$expected" ] || fail "the Windows versions supported: $supported"
echo "PASS: the program's manifest: asInvoker, Windows 7 to 11, DPI aware true/pm, common controls 6"
