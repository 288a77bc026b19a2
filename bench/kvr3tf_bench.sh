#!/usr/bin/env bash
# Times kvr3tf on a clean data file of about 100 MB (digits, points, minus
# signs, blanks and CR LF line ends): once in a terminal (a tmux session of
# 80 x 25 on its own socket) and once without one (the name through a pipe),
# with `wc -l` on the same file for scale. The file is deleted afterwards.
#
# Usage: bench/kvr3tf_bench.sh [build-folder] [megabytes]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
megabytes=${2:-100}
bin=$build/kvr3tf
[ -x "$bin" ] || { echo "no kvr3tf in $build" >&2; exit 1; }

work=$(mktemp -d /tmp/kvr3tf_bench.XXXXXX)
socket=kvr3tf_bench_$$
cleanup() {
    tmux -L "$socket" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

file=$work/clean.dat
bytes=$((megabytes * 1000 * 1000))
# One line of numbers ended by CR LF, repeated and cut to size.
{ yes $'12.5 -3.25 7 0.001 42 1000 -17.75 3.14159 65535 -0.5 8 99.99\r' || true; } | head -c "$bytes" > "$file"
size=$(stat -c %s "$file")

now() { date +%s.%N; }
rate() { awk -v s="$1" -v b="$size" 'BEGIN { printf "%8.3f s  %8.1f MB/s", s, b / 1e6 / s }'; }

# wc -l, for scale.
t0=$(now); wc -l "$file" > /dev/null; t1=$(now)
wc_s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')

# Without a terminal: the name comes from a pipe, the final screen goes to stdout.
t0=$(now); printf '%s\n' "$file" | "$bin" > "$work/plain.out"; t1=$(now)
plain_s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
grep -q "checks out to have no non-numeric data" "$work/plain.out" || { echo "plain run: unexpected report" >&2; cat "$work/plain.out" >&2; exit 1; }

# In a terminal: the program's end time is written by the shell that runs it;
# the clock starts when Enter is sent after the typed name.
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
    "'$bin'; date +%s.%N > '$work/end'; sleep 30"
for _ in $(seq 100); do
    tmux -L "$socket" capture-pane -p | grep -q "Enter the file to check:" && break
    sleep 0.1
done
tmux -L "$socket" send-keys -l "$file"
sleep 0.3
t0=$(now)
tmux -L "$socket" send-keys Enter
while [ ! -s "$work/end" ]; do sleep 0.05; done
t1=$(cat "$work/end")
term_s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
tmux -L "$socket" capture-pane -p > "$work/term.out"
grep -q "checks out to have no non-numeric data" "$work/term.out" || { echo "terminal run: unexpected report" >&2; cat "$work/term.out" >&2; exit 1; }

printf 'file: %d bytes, %s lines\n' "$size" "$(wc -l < "$file")"
printf 'kvr3tf in a terminal (tmux): %s\n' "$(rate "$term_s")"
printf 'kvr3tf without a terminal:   %s\n' "$(rate "$plain_s")"
printf 'wc -l:                       %s\n' "$(rate "$wc_s")"
