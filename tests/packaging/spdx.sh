#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file of the project carries the licence's SPDX line near its top.
#   spdx.sh ROOT           check, listing every file without it
set -euo pipefail
root="$1"
cd "$root"

# The files that are source: code, build files, scripts, and the texts the package is made of.
# Data the program or its tests read as it is (the fuzz corpus, the example roster, pictures,
# the Debian changelog and copyright, which have formats of their own) is not.
source_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -type f -not -path './.git/*' -not -path './build*' | sed 's|^\./||'
    fi | while IFS= read -r file; do
        [ -f "$file" ] || continue
        case "$file" in
        fuzz/corpus/* | examples/* | *.png | *.ico | LICENSE | packaging/changelog | \
            packaging/copyright.in | *.md | .gitignore) ;;
        *.cpp | *.h | *.in | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.sh | *.desktop | \
            *.svg | *.supp | *.nsi | *.nsh | .clang-format | scripts/* | .ci/*)
            printf '%s\n' "$file"
            ;;
        esac
    done
}

missing=0
while IFS= read -r file; do
    if ! head -n 3 "$file" | grep 'SPDX-License-Identifier: MIT' >/dev/null; then
        echo "no SPDX line: $file"
        missing=$((missing + 1))
    fi
done < <(source_files)
if [ "$missing" -gt 0 ]; then
    echo "FAIL: $missing source files lack 'SPDX-License-Identifier: MIT' in their first lines"
    exit 1
fi
echo "PASS: every source file has its SPDX line"
