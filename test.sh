#!/usr/bin/env bash
# Builds everything and runs every test: the unit and screen tests and the
# end-to-end tests that drive the built programs in tmux.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVR3_WERROR=ON
cmake --build "$here/build" -j"$jobs"
cd "$here/build"
ctest --output-on-failure -j"$jobs"
