#!/usr/bin/env bash
# Builds the four programs for a web page with Emscripten and gathers the
# static folder: the start page index.html, one page per program, the shared
# script and style, and each program's .js and .wasm.
#
#   ./web.sh [FOLDER]      (default: build-web/site)
#
# Serve the folder with any web server, for example
#   python3 -m http.server --bind 127.0.0.1 --directory build-web/site 8000
# and open http://127.0.0.1:8000/ in a browser.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-web"
site="${1:-$build/site}"

if ! command -v emcmake >/dev/null 2>&1; then
  echo "web.sh: Emscripten is not installed (Debian: apt-get install emscripten)" >&2
  exit 1
fi
# Debian's emcc runs its JavaScript tools with the node on the PATH; they
# find their modules in Debian's folder even when that node is not Debian's.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# Asyncify lets the programs' blocking waits yield to the browser; the
# factory function (MODULARIZE) lets the page start a program again on a
# fresh instance; FS is how the page puts the user's files where the
# programs open them.
link=(
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=16384
  -sMODULARIZE=1 -sEXPORT_NAME=createKvr3Program
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS
)
emcmake cmake -S "$here" -B "$build" -DKVR3_WEB=ON -DKVR3_TESTS=OFF -DKVR3_WERROR=ON \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS="-fexceptions" \
  -DCMAKE_EXE_LINKER_FLAGS="${link[*]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target kvr3 kvr3data kvr3problem kvr3tf

# The default folder is made anew, so that nothing stale is served.
[ "$site" = "$build/site" ] && rm -rf "$site"
mkdir -p "$site"
for program in kvr3 kvr3data kvr3problem kvr3tf; do
  cp "$build/$program.js" "$build/$program.wasm" "$site/"
done
cp "$here"/web/*.html "$here"/web/*.css "$here"/web/*.js "$site/"
echo "web.sh: the pages are in $site"
