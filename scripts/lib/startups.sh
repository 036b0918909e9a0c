# SPDX-License-Identifier: MIT
# Start-up figures measured side by side: the program and its reference started in turn.

# The median of the numbers given, separated by blanks or lines.
vornask_median() {
    tr ' ' '\n' <<<"$*" | grep . | sort -n | awk '{ v[NR] = $1 }
        END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Calls `$1 app` and `$1 reference` $2 times each, which goes first alternating so that neither
# always follows the other, after one uncounted call of each with `warm` as second argument:
# it fills the caches of the disk and the fonts. The function $1 records what it measures.
vornask_interleaved_starts() {
    local start="$1" starts="$2" i
    "$start" app warm
    "$start" reference warm
    for ((i = 0; i < starts; i++)); do
        if ((i % 2 == 0)); then
            "$start" app
            "$start" reference
        else
            "$start" reference
            "$start" app
        fi
    done
}
