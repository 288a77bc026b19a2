#!/usr/bin/env bash
# Builds the suite if needed and starts kvr3 (or another program of the suite:
# ./kvr3.sh kvr3data, ./kvr3.sh kvr3problem, ./kvr3.sh kvr3tf).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="${1:-kvr3}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target "$program" >/dev/null
exec "$here/build/$program"
