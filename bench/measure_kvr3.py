#!/usr/bin/env python3
"""Measures kvr3 in pseudo-terminals of 80 x 25, beside a reference that runs
in its own pseudo-terminal in the same time windows.

The reference (bench/blocking_clock.c, compiled into a temporary directory)
is a clock screen that blocks until a key or the clock's next second: the
least a program showing the time of day can wake.

Figures:
- time to the opening box, bytes for the full frame and for one Down arrow;
- CPU (% of one core, from the time on the processor in
  /proc/PID/task/*/schedstat) and wakeups per second (voluntary context
  switches from /proc/PID/task/*/status) in the main menu, the help window,
  the quadratic form and the two- and three-variable determinant pages, each
  the median of 3 windows (CPU and wakeups each taken as their own median),
  with the reference's figures from the same windows and the ratios;
- key latency and bytes for a digit in the quadratic form (a first digit in
  the empty A field, which changes the results, and a further digit, which
  changes only the field), from writing the key to the first byte of output
  and to the last byte before 50 ms of quiet (medians of the samples, each
  sent away from the clock's redraw), with the reference's latency for
  echoing a key; bytes for a digit in the trigonometric form;
- N idle kvr3 sessions at the main menu (100 unless --sessions says), each in
  its own pseudo-terminal, beside N reference clocks: total CPU as % of one
  core and total wakeups per second, median of 3 windows.

Usage: bench/measure_kvr3.py [path/to/kvr3] [--seconds S] [--sessions N]
The other bench scripts import the helpers below.
"""
import argparse
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROWS, COLUMNS = 25, 80


def terminal_env(**extra):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.update(extra)
    return env


class Session:
    """A program in its own pseudo-terminal of 80 x 25, and what it wrote."""

    def __init__(self, argv, env=None):
        env = env if env is not None else terminal_env()
        pid, fd = pty.fork()
        if pid == 0:
            try:
                # The size is set before the program starts, so it never sees another.
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        self.pid, self.fd = pid, fd
        self.out = bytearray()
        self.times = []  # (perf_counter after the read, total bytes so far)
        self.seen = 0  # where expect() looks from
        self.open = True
        self.status = None

    def send(self, data):
        os.write(self.fd, data)

    def take(self, when, data):
        self.out += data
        self.times.append((when, len(self.out)))

    def closed(self):
        self.open = False
        os.close(self.fd)

    def reap(self, timeout=10.0):
        """Waits for the program to end (SIGTERM to its PID after `timeout`)."""
        end = time.monotonic() + timeout
        while self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)
                break
            if time.monotonic() > end:
                os.kill(self.pid, signal.SIGTERM)
                end = time.monotonic() + timeout
            time.sleep(0.01)
        return self.status


def read_ready(sessions, timeout):
    """One wait for output of any open session (at most `timeout` seconds);
    reads what is there. Returns whether anything came."""
    live = {s.fd: s for s in sessions if s.open}
    if not live:
        time.sleep(max(0.0, timeout))
        return False
    poller = select.poll()
    for fd in live:
        poller.register(fd, select.POLLIN)
    got = False
    for fd, _ in poller.poll(max(0, int(timeout * 1000 + 0.999))):
        s = live[fd]
        try:
            data = os.read(fd, 65536)
        except OSError:
            data = b""
        when = time.perf_counter()
        if data:
            s.take(when, data)
            got = True
        else:
            s.closed()  # the program ended and its side of the terminal closed
    return got


def pump(sessions, seconds):
    """Reads everything the sessions write for `seconds`."""
    end = time.monotonic() + seconds
    while (left := end - time.monotonic()) > 0:
        read_ready(sessions, left)


def pump_until(sessions, done, timeout):
    end = time.monotonic() + timeout
    while not done():
        left = end - time.monotonic()
        if left <= 0:
            return False
        read_ready(sessions, min(left, 0.05))
    return True


def expect(session, needle, sessions, timeout=10.0):
    """Waits until `needle` appears after what was already expected."""
    def found():
        at = session.out.find(needle, session.seen)
        if at >= 0:
            session.seen = at + len(needle)
            return True
        return False
    if not pump_until(sessions, found, timeout):
        raise SystemExit(f"no {needle!r} from {session.pid} within {timeout} s; last output: {bytes(session.out[-300:])!r}")


def settle(session, sessions, quiet=0.3, timeout=5.0):
    """Waits until `session` has written nothing for `quiet` seconds; returns
    the bytes it wrote meanwhile."""
    start = len(session.out)
    end = time.monotonic() + timeout
    last = time.monotonic()
    while time.monotonic() < end:
        size = len(session.out)
        read_ready(sessions, min(quiet, max(0.0, end - time.monotonic())))
        if len(session.out) != size:
            last = time.monotonic()
        elif time.monotonic() - last >= quiet:
            break
    session.seen = len(session.out)
    return bytes(session.out[start:])


def usage(pid):
    """(nanoseconds on a processor, voluntary context switches) of all of a
    process's threads."""
    cpu = woke = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
            cpu += int(f.read().split()[0])
        with open(f"/proc/{pid}/task/{tid}/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches:"):
                    woke += int(line.split()[1])
    return cpu, woke


def window(groups, sessions, seconds):
    """One measuring window: for each named group of PIDs, its total CPU as %
    of one core and its total wakeups per second, while everything the
    sessions write is read."""
    before = {name: [usage(p) for p in pids] for name, pids in groups.items()}
    t0 = time.monotonic()
    pump(sessions, seconds)
    elapsed = time.monotonic() - t0
    result = {}
    for name, pids in groups.items():
        after = [usage(p) for p in pids]
        cpu = sum(a[0] - b[0] for a, b in zip(after, before[name]))
        woke = sum(a[1] - b[1] for a, b in zip(after, before[name]))
        result[name] = (cpu / (elapsed * 1e9) * 100.0, woke / elapsed)
    return result


def windows(groups, sessions, seconds, count=3):
    """`count` windows; for each group the median CPU, the median wakeups and
    the single windows."""
    runs = [window(groups, sessions, seconds) for _ in range(count)]
    return {name: (statistics.median(r[name][0] for r in runs),
                   statistics.median(r[name][1] for r in runs),
                   [r[name] for r in runs]) for name in groups}


def ratio(a, b):
    if b == 0:
        return "n/a (reference 0)" if a else "1 (both 0)"
    return f"{a / b:.2f}x"


TABLE_HEAD = (f"{'':34} {'CPU % core':>11} {'wakeups/s':>10} | {'ref CPU %':>10} {'ref wk/s':>9}"
              f" | {'CPU ratio':>10} {'wk ratio':>9}")


def table_row(label, program, reference, details=True):
    cpu, woke, runs = program
    rcpu, rwoke, rruns = reference
    print(f"{label:34} {cpu:11.4f} {woke:10.2f} | {rcpu:10.4f} {rwoke:9.2f} | {ratio(cpu, rcpu):>10} {ratio(woke, rwoke):>9}")
    if details:
        single = " ".join(f"{c:.4f}%/{w:.2f}" for c, w in runs)
        ref_single = " ".join(f"{c:.4f}%/{w:.2f}" for c, w in rruns)
        print(f"{'':4}windows: {single}; reference: {ref_single}")
    sys.stdout.flush()


def build_reference(directory):
    """Compiles the blocking clock into `directory`; returns its path."""
    compiler = os.environ.get("CC") or shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if not compiler:
        raise SystemExit("a C compiler (cc) is needed for the reference loop")
    path = os.path.join(directory, "blocking_clock")
    subprocess.run([compiler, "-O2", "-o", path, os.path.join(HERE, "blocking_clock.c")], check=True)
    return path


def start_reference(path, sessions):
    ref = Session([path])
    sessions.append(ref)
    expect(ref, b"blocking clock", sessions)
    settle(ref, sessions, quiet=0.1)
    return ref


def end_session(session, sessions, key=b"X"):
    if session.open:
        session.send(key)
    pump_until(sessions, lambda: not session.open, 5.0)
    status = session.reap()
    if session in sessions:
        sessions.remove(session)
    return status


def sync_to_tick(session, sessions):
    """Waits for the clock's redraw (output the session writes unasked) and
    for the quiet after it; returns the monotonic time of the redraw."""
    size = len(session.out)
    pump_until(sessions, lambda: len(session.out) != size, 1.5)
    tick = time.monotonic()
    settle(session, sessions, quiet=0.02)
    return tick


def key_samples(session, sessions, keys, count, quiet=0.05):
    """Sends the keys in turn, each after the previous one's output settled
    and away from the clock's redraw; for every key of `keys` whose flag is
    set, records (first byte after, last byte before `quiet` of quiet, bytes),
    the times in milliseconds from the write."""
    samples = []
    tick = sync_to_tick(session, sessions)
    i = 0
    while len(samples) < count:
        if time.monotonic() - tick > 0.75:
            tick = sync_to_tick(session, sessions)
        key, measured = keys[i % len(keys)]
        i += 1
        start = len(session.out)
        session.times.clear()
        sent = time.perf_counter()
        session.send(key)
        settle(session, sessions, quiet=quiet, timeout=2.0)
        if not measured:
            continue
        if not session.times:
            samples.append((float("nan"), float("nan"), 0))
            continue
        first = session.times[0][0]
        last = session.times[-1][0]
        samples.append(((first - sent) * 1000, (last - sent) * 1000, len(session.out) - start))
    return samples


def summary(samples):
    firsts = [s[0] for s in samples]
    lasts = [s[1] for s in samples]
    sizes = [s[2] for s in samples]
    return (f"first byte {statistics.median(firsts):.3f} ms, settled {statistics.median(lasts):.3f} ms, "
            f"{statistics.median(sizes):.0f} bytes (bytes min {min(sizes)} max {max(sizes)}; {len(samples)} keys)")


def to_main_menu(k, sessions):
    expect(k, b"Press Any Key", sessions)
    k.send(b" ")
    expect(k, b"Press any key", sessions)
    k.send(b" ")
    expect(k, b"M - Exit", sessions)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary", nargs="?", default=os.path.join(HERE, "..", "build", "kvr3"))
    parser.add_argument("--seconds", type=float, default=10.0, help="length of one measuring window (default 10)")
    parser.add_argument("--sessions", type=int, default=100, help="idle sessions measured together (0 leaves the case out)")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    seconds = args.seconds

    print(f"kvr3: {binary}; windows of {seconds:g} s, medians of 3; load average {os.getloadavg()[0]:.2f}")
    print("CPU: % of one core (time on a processor); wakeups: voluntary context switches per second")
    with tempfile.TemporaryDirectory() as tmp:
        ref_path = build_reference(tmp)
        sessions = []
        ref = start_reference(ref_path, sessions)

        start = time.monotonic()
        k = Session([binary])
        sessions.append(k)
        expect(k, b"Press Any Key", sessions)
        print(f"start to opening box: {(time.monotonic() - start) * 1000:.1f} ms")
        k.send(b" ")
        expect(k, b"Press any key", sessions)
        k.send(b" ")
        mark = len(k.out)
        expect(k, b"M - Exit", sessions)
        settle(k, sessions)
        print(f"full frame and menu drawn: {len(k.out) - mark} bytes")
        down = key_samples(k, sessions, [(b"\x1b[B", True)], 5)
        print(f"one Down arrow in the main menu: {summary(down)}")

        groups = {"kvr3": [k.pid], "reference": [ref.pid]}
        results = []

        def idle(label):
            settle(k, sessions)
            w = windows(groups, sessions, seconds)
            results.append((label, w))
            table_row(label, w["kvr3"], w["reference"])

        print()
        print(TABLE_HEAD)
        idle("main menu")
        k.send(b"\x1bOP")
        expect(k, b"HELP WINDOW", sessions)
        idle("help window")
        k.send(b"\x1b")
        settle(k, sessions)
        k.send(b"b")
        expect(k, b"Enter The C Value", sessions)
        idle("quadratic form")
        k.send(b"X")
        settle(k, sessions)
        k.send(b"g")
        expect(k, b"Matrix Form", sessions)
        k.send(b"\x1b[6~")
        expect(k, b"First Page", sessions)
        idle("two-variable determinant page")
        k.send(b"\x1b[5~")
        settle(k, sessions)
        k.send(b"X")
        settle(k, sessions)
        k.send(b"h")
        expect(k, b"Matrix Form", sessions)
        k.send(b"\x1b[6~")
        expect(k, b"First Page", sessions)
        idle("three-variable determinant page")
        k.send(b"\x1b[5~")
        settle(k, sessions)
        k.send(b"X")
        settle(k, sessions)

        print()
        k.send(b"b")
        expect(k, b"Enter The C Value", sessions)
        settle(k, sessions)
        # Each measured digit is taken away again by Backspace, so the field
        # never fills. A first digit in the empty A field changes the results
        # (A is no longer 0); a further digit (A from 1 to 12, B and C empty)
        # changes only the field.
        first = key_samples(k, sessions, [(b"1", True), (b"\x7f", False)], 10)
        print(f"first digit in the empty A field of the quadratic form (median of 10): {summary(first)}")
        k.send(b"1")
        settle(k, sessions)
        further = key_samples(k, sessions, [(b"2", True), (b"\x7f", False)], 20)
        print(f"further digit in the A field of the quadratic form (median of 20): {summary(further)}")
        echoes = key_samples(ref, sessions, [(b"1", True), (b"7", True)], 20)
        print(f"reference, one key echoed with one write (median of 20): {summary(echoes)}")
        k.send(b"X")
        settle(k, sessions)
        k.send(b"k")
        expect(k, b"Enter The C Value", sessions)
        settle(k, sessions)
        trig = key_samples(k, sessions, [(b"2", True), (b"\x7f", False)], 10)
        print(f"one digit in the trigonometric form (median of 10): {summary(trig)}")
        k.send(b"X")
        settle(k, sessions)
        print(f"exit status after X in the main menu: {end_session(k, sessions)}")
        print(f"reference exit status: {end_session(ref, sessions)}")

        if args.sessions > 0:
            print()
            idle_sessions(binary, ref_path, args.sessions, seconds)

    print()
    print(f"load average at the end: {os.getloadavg()[0]:.2f}")
    print("targets: kvr3 <= 1.1 wakeups/s and <= 3x the reference's CPU on every screen; "
          "100 sessions < 1% of one core in total")
    for label, w in results:
        cpu, woke, _ = w["kvr3"]
        rcpu = w["reference"][0]
        verdict = "met" if woke <= 1.1 and cpu <= 3 * rcpu else "MISSED"
        print(f"  {label}: {woke:.2f} wakeups/s, {ratio(cpu, rcpu)} the reference's CPU: {verdict}")


def idle_sessions(binary, ref_path, count, seconds):
    """`count` kvr3 sessions at the main menu and as many reference clocks,
    each in its own pseudo-terminal, measured together."""
    sessions = []
    programs = []
    refs = []
    started = time.monotonic()
    for _ in range(count):
        programs.append(Session([binary]))
        refs.append(Session([ref_path]))
    sessions = programs + refs
    for k in programs:
        expect(k, b"Press Any Key", sessions, timeout=30)
        k.send(b" ")
    for k in programs:
        expect(k, b"Press any key", sessions, timeout=30)
        k.send(b" ")
    for k in programs:
        expect(k, b"M - Exit", sessions, timeout=30)
    for r in refs:
        expect(r, b"blocking clock", sessions, timeout=30)
    print(f"{count} kvr3 sessions at the main menu and {count} reference clocks started "
          f"in {time.monotonic() - started:.1f} s")
    pump(sessions, 1.0)
    w = windows({"kvr3": [k.pid for k in programs], "reference": [r.pid for r in refs]}, sessions, seconds)
    print(TABLE_HEAD)
    table_row(f"{count} sessions, total", w["kvr3"], w["reference"])
    cpu = w["kvr3"][0]
    print(f"  target < 1% of one core in total: {'met' if cpu < 1.0 else 'MISSED'} ({cpu:.4f}%)")
    for s in sessions:
        s.send(b"X")
    pump_until(sessions, lambda: not any(s.open for s in sessions), 20.0)
    statuses = [k.reap() for k in programs]
    ref_statuses = [r.reap() for r in refs]
    for s in sessions:
        if s.open:
            s.closed()
    print(f"  ended by X: {statuses.count(0)} of {count} kvr3 sessions with status 0; "
          f"{ref_statuses.count(0)} of {count} reference clocks")


if __name__ == "__main__":
    main()
