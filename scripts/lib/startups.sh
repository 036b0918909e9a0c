# SPDX-License-Identifier: MIT
# Start-up figures measured side by side: the program and its reference started in turn.

# The median of the numbers given, separated by blanks or lines.
vornask_median() {
    tr ' ' '\n' <<<"$*" | grep . | sort -n | awk '{ v[NR] = $1 }
        END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of the ratios of two lists taken in turn, the first number of $1 over the first of
# $2 and so on: each start set against the one beside it in time, so that the slow and fast
# moments of a shared machine fall on both.
vornask_median_ratio() {
    vornask_median "$(paste -d ' ' <(tr ' ' '\n' <<<"$1" | grep .) <(tr ' ' '\n' <<<"$2" | grep .) |
        awk '{ printf "%.6f\n", $1 / $2 }')"
}

# Calls `$1 A` and `$1 B` $2 times each, which goes first alternating so that neither always
# follows the other, after one uncounted call of each with `warm` as second argument: it fills
# the caches of the disk and the fonts. A and B are $3 and $4, `app` and `reference` unless
# given. The function $1 records what it measures.
vornask_interleaved_starts() {
    local start="$1" starts="$2" first="${3:-app}" second="${4:-reference}" i
    "$start" "$first" warm
    "$start" "$second" warm
    for ((i = 0; i < starts; i++)); do
        if ((i % 2 == 0)); then
            "$start" "$first"
            "$start" "$second"
        else
            "$start" "$second"
            "$start" "$first"
        fi
    done
}
