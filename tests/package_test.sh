#!/usr/bin/env bash
# The Debian package, built from a built tree into a temporary folder:
# its file list and control fields (dpkg-deb), lintian (any error fails, the
# warnings are shown), and the programs and manual pages run from the
# package unpacked into the temporary folder; nothing is installed.
# Usage: tests/package_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"

for tool in cpack dpkg-deb dpkg-shlibdeps lintian man; do
  if ! command -v "$tool" >/dev/null; then
    echo "package test: $tool is missing (.ci/run installs it)" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
deb="$work/out/kvr3_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  ls -l "$work/out" >&2
  echo "FAIL: no package named $(basename "$deb")" >&2
  exit 1
fi
echo "package: $(basename "$deb")"

# Contents: these entries, modes and owners, and nothing else.
expected="$work/expected"
cat >"$expected" <<'EOF'
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/kvr3
-rwxr-xr-x root/root ./usr/bin/kvr3data
-rwxr-xr-x root/root ./usr/bin/kvr3problem
-rwxr-xr-x root/root ./usr/bin/kvr3tf
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/kvr3/
-rw-r--r-- root/root ./usr/share/doc/kvr3/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/kvr3/copyright
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/kvr3.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/kvr3data.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/kvr3problem.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/kvr3tf.1.gz
EOF
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' | LC_ALL=C sort -k3,3 >"$work/listed"
if ! LC_ALL=C sort -k3,3 "$expected" | diff -u - "$work/listed"; then
  fail "package contents differ from the expected list (- expected, + in the package)"
fi

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kvr3 ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
depends="$(field Depends)"
echo "Depends: $depends"
for lib in libc6 libstdc++6 libncursesw6; do
  [[ ", $depends" == *", $lib "* ]] || fail "Depends lacks $lib"
done
field Description | grep -q 'school and college mathematics' || fail "Description does not say what the suite is for"

# lintian: errors fail the test; every tag it reports is shown.
if lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
  echo "lintian: no errors"
else
  fail "lintian reports errors"
fi
sed 's/^/  lintian: /' "$work/lintian.log"

# Unpacked into the temporary folder, the programs run from there.
root="$work/root"
dpkg-deb -x "$deb" "$root"

# The changelog's latest entry is this version.
top="$(gzip -dc "$root/usr/share/doc/kvr3/changelog.gz" | head -n 1)"
[[ "$top" == "kvr3 ($version) "* ]] || fail "changelog's latest entry is '$top', not version $version"

for program in kvr3 kvr3data kvr3problem kvr3tf; do
  out="$("$root/usr/bin/$program" --version 2>&1)" || fail "$program --version exit status $?"
  [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
done

# kvr3tf in plain mode (standard input not a terminal) on a file it accepts
# and on one it refuses.
printf '1 2 3\r\n-4.5 6\r\n' >"$work/good.dat"
printf '1 2 x\r\n' >"$work/bad.dat"
while IFS='|' read -r file verdict; do
  out="$(cd "$work" && printf '%s\n' "$file" | "$root/usr/bin/kvr3tf" 2>&1)" || fail "kvr3tf on $file: exit status $?"
  grep -qF "$verdict" <<<"$out" || {
    printf '%s\n' "$out" >&2
    fail "kvr3tf on $file did not say '$verdict'"
  }
done <<'EOF'
good.dat|good.dat checks out to have no non-numeric data
bad.dat|Total of 1 illegal characters
EOF

# Each manual page renders without a warning, with its name and version.
for program in kvr3 kvr3data kvr3problem kvr3tf; do
  page="$root/usr/share/man/man1/$program.1.gz"
  if ! out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -P cat -l "$page" 2>"$work/man.err")"; then
    fail "man -l $program.1.gz failed: $(cat "$work/man.err")"
    continue
  fi
  [ ! -s "$work/man.err" ] || fail "man -l $program.1.gz warns: $(cat "$work/man.err")"
  grep -q "^NAME" <<<"$out" || fail "$program.1.gz has no NAME section"
  grep -q "^ *$program - " <<<"$out" || fail "$program.1.gz does not name $program"
  grep -q "Kovrenta III $version" <<<"$out" || fail "$program.1.gz does not show version $version"
done

if [ "$failures" -gt 0 ]; then
  echo "package test: $failures failure(s)" >&2
  exit 1
fi
echo "package test: passed"
