#!/usr/bin/env bash
# Printing through a real print spooler, end to end. Starts a cupsd of its own
# (configuration, state, spool and logs in one temporary folder, reached only
# through a socket there), adds a text queue whose device is a file and a PDF
# queue, and prints with KVR3_PRINTER='|lp -d QUEUE':
#  - kvr3problem's addition sheet, then its test lines: two jobs, whose
#    spooled documents are exactly the two units; the device file holds the
#    second, as the queue printed it;
#  - a kvr3data quadratic run of two problems: one job, exactly its lines;
#  - the addition sheet on the PDF queue: one job, a PDF of one page whose
#    rendering shows as many lines of text as the sheet has, and a blank
#    lower quarter.
# The expected texts come from the same runs with the printer as a file.
# It stops its cupsd by process id and leaves no queue, folder or PDF behind.
#
#   tests/spooler_test.sh BUILD_DIR        (as root; exit 77 when it cannot run)
# With KVR3_SPOOLER_PAGE=FILE.png the rendered PDF page is also kept there.
set -euo pipefail

build="$(cd "${1:?usage: spooler_test.sh BUILD_DIR}" && pwd)"
skip() {
  echo "spooler test skipped: $*"
  exit 77
}
[ "$(id -u)" = 0 ] || skip "it runs cupsd, which needs root"
for tool in /usr/sbin/cupsd /usr/sbin/lpadmin; do
  [ -x "$tool" ] || skip "$tool is not installed (Debian package cups)"
done
for tool in lp lpstat pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$pdf_ppd" ] ||
  skip "the PDF printer is not installed (Debian package printer-driver-cups-pdf)"

export LC_ALL=C.UTF-8  # the spooler tools' output is read in English
work="$(mktemp -d /tmp/kvr3spool.XXXXXX)"
chmod 755 "$work"  # the queue's filters run as an unprivileged user
export CUPS_SERVER="$work/cups.sock"
cupsd_pid=""
# The PDF printer writes to PDF in the home folder of the job's user.
pdf_dir="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
made_pdf_dir=1
[ ! -d "$pdf_dir" ] || made_pdf_dir=0
pdfs=()

cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    for queue in kvr3text kvr3pdf; do /usr/sbin/lpadmin -x "$queue" 2>/dev/null || true; done
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  for f in "${pdfs[@]}"; do rm -f "$f"; done
  [ "$made_pdf_dir" = 0 ] || rmdir "$pdf_dir" 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

fail() {
  echo "spooler test FAILED: $*" >&2
  [ ! -f "$work/log/error_log" ] || tail -n 30 "$work/log/error_log" >&2
  exit 1
}

# ---- a private cupsd
mkdir -p "$work"/{etc/ppd,state,cache,spool,tmp,log,out}
chmod 1777 "$work/tmp"
cat >"$work/cups-files.conf" <<EOF
ServerRoot $work/etc
StateDir $work/state
CacheDir $work/cache
RequestRoot $work/spool
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
FileDevice Yes
EOF
cat >"$work/cupsd.conf" <<EOF
Listen $work/cups.sock
LogLevel info
Browsing No
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
# The text queue hands the job's bytes to its file unchanged. (A queue made
# with "-m raw" would not do: with no filter at all, the scheduler never
# opens a file device.)
cat >"$work/text.ppd" <<'EOF'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TEXTFILE.PPD"
*Manufacturer: "Generic"
*Product: "(Text file)"
*ModelName: "Text file"
*ShortNickName: "Text file"
*NickName: "Text file"
*cupsFilter: "text/plain 0 gziptoany"
*cupsFilter: "application/octet-stream 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
EOF

/usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 1 200); do
  [ -S "$work/cups.sock" ] && lpstat -r 2>/dev/null | grep -q 'is running' && break
  kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd ended: $(cat "$work/log/cupsd.out")"
  sleep 0.1
done
lpstat -r 2>/dev/null | grep -q 'is running' || fail "cupsd did not start"

/usr/sbin/lpadmin -p kvr3text -E -v "file://$work/out/text.txt" -P "$work/text.ppd" 2>"$work/log/lpadmin" ||
  fail "adding the text queue: $(cat "$work/log/lpadmin")"
/usr/sbin/lpadmin -p kvr3pdf -E -v cups-pdf:/ -P "$pdf_ppd" 2>"$work/log/lpadmin" ||
  fail "adding the PDF queue: $(cat "$work/log/lpadmin")"

# Waits until a queue holds no pending job and has completed count jobs.
wait_jobs() {
  local queue=$1 count=$2
  for _ in $(seq 1 600); do
    if [ -z "$(lpstat -o "$queue")" ] && [ "$(lpstat -W completed -o "$queue" | wc -l)" -ge "$count" ]; then
      return 0
    fi
    sleep 0.1
  done
  fail "the jobs on $queue did not complete: $(lpstat -W all -o "$queue")"
}
# The ids of a queue's completed jobs, oldest first.
job_ids() { lpstat -W completed -o "$1" | sed -n "s/^$1-\([0-9]*\) .*/\1/p" | sort -n; }
spooled() { printf '%s/spool/d%05d-001' "$work" "$1"; }
same() { cmp -s "$1" "$2" || fail "$3 differs from the expected text: $(diff "$2" "$1" | head -n 20)"; }

# Runs a program in the work folder with its keys on standard input and the
# given printer; a printer that failed shows on its standard error.
run() {
  local printer=$1 keys=$2 program=$3
  (cd "$work" && printf '%s' "$keys" | KVR3_PRINTER="$printer" "$build/$program" >/dev/null 2>"$work/log/$program.err") ||
    fail "$program ended with status $?"
  [ ! -s "$work/log/$program.err" ] || fail "$program reported: $(cat "$work/log/$program.err")"
}

# ---- kvr3problem: the addition sheet and the test lines, two jobs
problem_keys='  ctx'
run "$work/problem.expected" "$problem_keys" kvr3problem
head -n -6 "$work/problem.expected" >"$work/sheet.expected"
tail -n 6 "$work/problem.expected" >"$work/testlines.expected"
grep -q '^Addition problems$' "$work/sheet.expected" || fail "the sheet printed to a file is not the addition sheet"
run '|lp -d kvr3text' "$problem_keys" kvr3problem
wait_jobs kvr3text 2
mapfile -t ids < <(job_ids kvr3text)
[ "${#ids[@]}" = 2 ] || fail "kvr3problem's two units made ${#ids[@]} jobs"
same "$(spooled "${ids[0]}")" "$work/sheet.expected" "the sheet's job"
same "$(spooled "${ids[1]}")" "$work/testlines.expected" "the test lines' job"
same "$work/out/text.txt" "$work/testlines.expected" "the text queue's device file"

# ---- kvr3data: a quadratic run of two problems, one job
printf '1 0 -4\r\n1 2 5' >"$work/quad.dat"
data_keys='  ayquad.dat
  x'
run "$work/data.expected" "$data_keys" kvr3data
grep -q '^The roots are    2.000$' "$work/data.expected" || fail "the run printed to a file has no roots"
run '|lp -d kvr3text' "$data_keys" kvr3data
wait_jobs kvr3text 3
mapfile -t ids < <(job_ids kvr3text)
[ "${#ids[@]}" = 3 ] || fail "kvr3data's run made $((${#ids[@]} - 2)) jobs"
same "$(spooled "${ids[2]}")" "$work/data.expected" "the solver run's job"
same "$work/out/text.txt" "$work/data.expected" "the text queue's device file"

# ---- the PDF queue: the addition sheet, one page
touch "$work/pdf.marker"
run '|lp -d kvr3pdf' '  cx' kvr3problem
wait_jobs kvr3pdf 1
mapfile -t ids < <(job_ids kvr3pdf)
[ "${#ids[@]}" = 1 ] || fail "the sheet made ${#ids[@]} jobs on the PDF queue"
pdf=""
for _ in $(seq 1 100); do
  pdf="$(find "$pdf_dir" -maxdepth 1 -name "*job_${ids[0]}.pdf" -newer "$work/pdf.marker" 2>/dev/null | head -n 1)"
  [ -z "$pdf" ] || break
  sleep 0.1
done
[ -n "$pdf" ] || fail "no PDF of job ${ids[0]} in $pdf_dir"
pdfs+=("$pdf")
pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
[ "$pages" = 1 ] || fail "the sheet's PDF has ${pages:-no} pages, not 1"
pdftoppm -q -r 50 -gray -f 1 -l 1 "$pdf" "$work/page"
page="$(ls "$work"/page*.pgm)"
# The rendered page: its bands of rows with dark pixels are the printed
# lines that are not empty, one band each, and its lower quarter is blank.
read -r width height < <(sed -n 2p "$page")
header=$(head -n 3 "$page" | wc -c)
read -r bands bottom < <(tail -c +$((header + 1)) "$page" | od -An -v -tu1 |
  awk -v w="$width" -v h="$height" '{
    for (i = 1; i <= NF; i++) { if ($i < 128) dark[int(p / w)] = 1; p++ }
  } END {
    for (r = 0; r < h; r++) { if (dark[r] && !dark[r - 1]) n++; if (dark[r] && r >= h * 3 / 4) b++ }
    print n + 0, b + 0
  }')
lines="$(grep -c . "$work/sheet.expected")"
[ "$bands" = "$lines" ] || fail "the rendered page shows $bands lines of text, the sheet has $lines"
[ "$bottom" = 0 ] || fail "the rendered page has dark rows in its lower quarter"
if [ -n "${KVR3_SPOOLER_PAGE:-}" ]; then
  pdftoppm -q -r 100 -png -singlefile -f 1 -l 1 "$pdf" "${KVR3_SPOOLER_PAGE%.png}"
fi

echo "spooler test passed: kvr3problem 2 jobs and kvr3data 1 job with the exact text; the sheet as a PDF of 1 page showing its $lines lines"
