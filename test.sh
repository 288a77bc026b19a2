#!/usr/bin/env bash
# Builds everything and runs every test: the unit and screen tests (each
# program's tests in a random order) and the end-to-end tests that drive the
# built programs in tmux; the programs built for a web page and tested in
# headless Chromium; the token reader and the key decoder under libFuzzer for
# a bounded time (where clang is installed); then all the tests again in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, where any report
# fails the run. KVR3_SKIP_WEB=1, KVR3_SKIP_FUZZ=1 and KVR3_SKIP_SANITIZERS=1
# leave out the web pages, the fuzzing and the sanitizer build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVR3_WERROR=ON
cmake --build "$here/build" -j"$jobs"
# Twice as many tests as cores at a time: the end-to-end tests mostly wait
# for the programs in their terminals.
(cd "$here/build" && ctest --output-on-failure -j"$((2 * jobs))")

# The web build (./web.sh) and its tests in headless Chromium, once, outside
# the sanitizer pass; KVR3_SKIP_WEB=1 leaves them out.
if [ "${KVR3_SKIP_WEB:-0}" != 1 ]; then
  "$here/web.sh"
  [ -d "$here/node_modules/playwright-core" ] || (cd "$here" && npm ci --no-audit --no-fund)
  (cd "$here" && node --test tests/web/)
fi

if [ "${KVR3_SKIP_FUZZ:-0}" != 1 ] && command -v clang++ >/dev/null 2>&1; then
  cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DKVR3_FUZZ=ON -DKVR3_TESTS=OFF -DKVR3_SANITIZE=ON >/dev/null
  cmake --build "$here/build-fuzz" -j"$jobs" --target token_reader_fuzz key_decoder_fuzz
  # The fuzzers run side by side, one core each; each one's closing figures
  # (all of its output when it has found a fault) follow when both have ended.
  work="$(mktemp -d)"
  pids=()
  targets=(token_reader_fuzz:20 key_decoder_fuzz:15)
  for target in "${targets[@]}"; do
    mkdir "$work/${target%%:*}"
    "$here/build-fuzz/${target%%:*}" -max_total_time="${target##*:}" -print_final_stats=1 "$work/${target%%:*}" \
      >"$work/${target%%:*}.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    echo "fuzzing ${target%%:*} for ${target##*:} s"
    if wait "${pids[$i]}"; then
      tail -n 6 "$work/${target%%:*}.log"
    else
      cat "$work/${target%%:*}.log"
      failed=1
    fi
  done
  rm -rf "$work"
  [ "$failed" = 0 ] || { echo "test.sh: a fuzzer found a fault (above)" >&2; exit 1; }
fi

if [ "${KVR3_SKIP_SANITIZERS:-0}" != 1 ]; then
  # The benchmarks are built once, above; never run here, they are left out.
  cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKVR3_WERROR=ON -DKVR3_SANITIZE=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  cmake --build "$here/build-sanitize" -j"$jobs"
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  (cd "$here/build-sanitize" && ctest --output-on-failure -j"$((2 * jobs))")
fi
