#!/usr/bin/env bash
# Times kvr3data solving files of quadratic problems with the printer on, and
# shows that its memory stays flat as the file grows.
#
# For each size it writes a data file of that many problems (real roots,
# imaginary roots and a = 0 mixed, one problem per line, CR LF line ends) in a
# temporary folder, pipes the keys in (no terminal: the plain back end, where
# the pauses take keys from standard input and nothing is drawn until the
# end): Enter for the title and opening screens, A, Y for the printer,
# the file name and Enter, one key per problem, X. KVR3_PRINTER points to a
# file in the same folder. It reports problems per second and the maximum
# resident set size (/usr/bin/time -v), and checks the printer's line count.
# The folder is deleted afterwards.
#
# Usage: bench/kvr3data_bench.sh [build-folder] [problems ...]
#        (default: build 100000 400000)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 400000)
bin=$build/kvr3data
[ -x "$bin" ] || { echo "no kvr3data in $build" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d /tmp/kvr3data_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

printf '%10s %12s %10s %12s %12s %12s\n' problems file_bytes seconds problems/s max_rss_kB printer_kB
for n in "${sizes[@]}"; do
    data=$work/quad_$n.dat
    keys=$work/keys_$n
    printer=$work/lpt_$n
    # Problems: a from -9 to 9 (0 included), b and c with decimals and signs.
    awk -v n="$n" 'BEGIN {
        for (i = 0; i < n; i++) {
            a = (i % 19) - 9; b = ((i * 7) % 41) - 20 + 0.25; c = ((i * 13) % 37) - 18 - 0.5
            printf "%d %.2f %.2f\r\n", a, b, c
        }
    }' > "$data"
    # The final line end gives one more problem (of zeros): n + 1 pauses.
    {
        printf '\r\rAY%s\n' "$data"
        head -c $((n + 1)) /dev/zero | tr '\0' ' '
        printf 'X'
    } > "$keys"
    rm -f "$printer"
    start=$(date +%s.%N)
    KVR3_PRINTER=$printer /usr/bin/time -v -o "$work/time_$n" "$bin" < "$keys" > "$work/screen_$n"
    end=$(date +%s.%N)
    rss=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time_$n")
    status=$(awk -F: '/Exit status/ { gsub(/ /, "", $2); print $2 }' "$work/time_$n")
    [ "$status" = 0 ] || { echo "kvr3data exited with $status" >&2; cat "$work/screen_$n" >&2; exit 1; }
    # Each problem prints its general form, counter and results; count the
    # counter lines to check that every problem was solved and printed.
    printed=$(grep -c '^For equation # ' "$printer" || true)
    [ "$printed" = $((n + 1)) ] || { echo "printer holds $printed problems, expected $((n + 1))" >&2; exit 1; }
    awk -v n="$n" -v s="$start" -v e="$end" -v bytes="$(stat -c %s "$data")" -v rss="$rss" \
        -v pk="$(( $(stat -c %s "$printer") / 1024 ))" \
        'BEGIN { t = e - s; printf "%10d %12d %10.3f %12.0f %12d %12d\n", n, bytes, t, n / t, rss, pk }'
done
