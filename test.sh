#!/usr/bin/env bash
# Builds everything and runs every test: the unit and screen tests and the
# end-to-end tests that drive the built programs in tmux; then the same again
# in a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVR3_WERROR=ON
cmake --build "$here/build" -j"$jobs"
(cd "$here/build" && ctest --output-on-failure -j"$jobs")

if [ "${KVR3_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKVR3_WERROR=ON -DKVR3_SANITIZE=ON
  cmake --build "$here/build-sanitize" -j"$jobs"
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  (cd "$here/build-sanitize" && ctest --output-on-failure -j"$jobs")
fi
