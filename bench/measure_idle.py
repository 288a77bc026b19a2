#!/usr/bin/env python3
"""Idle CPU and wakeups of the utilities in a pseudo-terminal of 80 x 25 at
their blocking key waits, their line input and their pauses, beside the
reference clock (bench/blocking_clock.c, a clock screen that blocks until a
key or the clock's next second) run in its own pseudo-terminal in the same
time windows.

CPU is % of one core (time on a processor, /proc/PID/task/*/schedstat);
wakeups are voluntary context switches per second (/proc/PID/task/*/status).
A key wait and a line input are measured in 3 windows of --seconds (default
10) and shown as the medians (CPU and wakeups each their own median).

- kvr3problem: the menu's key wait; the 5 s printing notice of sheet C
  (HOLDON), measured in a window of 4.5 s inside each of 3 notices.
- kvr3data: the menu's key wait; the file-name line input. It has no pause.
- kvr3tf: the file-name line input; the key wait after "not found"; the
  75 ms pause after each illegal character, measured in 3 windows of 3 s of a
  scan of a file of letters, also as wakeups per pause (one sleep is 1).

Usage: bench/measure_idle.py build/kvr3problem [build/kvr3data build/kvr3tf ...]
       (all three from build/ when none is named)
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache directory left in bench/
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure_kvr3 import (HERE, TABLE_HEAD, Session, build_reference, end_session, expect, pump_until,  # noqa: E402
                          settle, start_reference, table_row, terminal_env, windows)

PAUSE_MS = 75  # kvr3tf's pause after an illegal character
NOTICE_WINDOW = 4.5  # inside kvr3problem's 5 s notice


def start(binary, sessions, **env):
    s = Session([binary], terminal_env(KVR3_PRINTER=os.devnull, **env))
    sessions.append(s)
    return s


def key_wait(label, program, ref, sessions, seconds, results):
    settle(program, sessions)
    w = windows({"program": [program.pid], "reference": [ref.pid]}, sessions, seconds)
    table_row(label, w["program"], w["reference"])
    results.append((label, w["program"][1], True))


def kvr3problem(binary, ref, sessions, seconds, results):
    p = start(binary, sessions)
    expect(p, b"Press any key to continue", sessions)
    p.send(b" ")
    expect(p, b"Press any key to continue.", sessions)
    p.send(b" ")
    expect(p, b"Enter a letter :", sessions)
    key_wait("kvr3problem, menu key wait", p, ref, sessions, seconds, results)
    runs = []
    for _ in range(3):
        p.send(b"c")
        expect(p, b"Printing will start", sessions)
        settle(p, sessions, quiet=0.1)
        runs.append(windows({"program": [p.pid], "reference": [ref.pid]}, sessions, NOTICE_WINDOW, count=1))
        # The notice is taken away when the pause ends; only the changed
        # cells are written, so the menu's prompt does not come again.
        size = len(p.out)
        pump_until(sessions, lambda: len(p.out) != size, 5.0)
        settle(p, sessions)
    merged = {name: (statistics.median(r[name][0] for r in runs), statistics.median(r[name][1] for r in runs),
                     [r[name][2][0] for r in runs]) for name in ("program", "reference")}
    table_row("kvr3problem, 5 s notice (4.5 s)", merged["program"], merged["reference"])
    results.append(("kvr3problem, 5 s notice", merged["program"][1], False))
    print(f"  kvr3problem exit status after X: {end_session(p, sessions)}")


def kvr3data(binary, ref, sessions, seconds, results):
    p = start(binary, sessions)
    expect(p, b"Press any key to continue", sessions)
    p.send(b" ")
    expect(p, b"Press any key to continue.", sessions)
    p.send(b" ")
    expect(p, b"Enter a letter :", sessions)
    key_wait("kvr3data, menu key wait", p, ref, sessions, seconds, results)
    p.send(b"a")
    expect(p, b"(y/n) ?", sessions)
    p.send(b"n")
    expect(p, b"Enter the name of the data file: ", sessions)
    key_wait("kvr3data, file-name line input", p, ref, sessions, seconds, results)
    p.send(b"\r")
    settle(p, sessions)
    print(f"  kvr3data exit status after X: {end_session(p, sessions)}")


def kvr3tf(binary, ref, sessions, seconds, results, tmp):
    p = start(binary, sessions)
    expect(p, b"Enter the file to check:", sessions)
    key_wait("kvr3tf, file-name line input", p, ref, sessions, seconds, results)
    # Enough letters for 3 windows of 3 s of pauses and a margin at each end.
    window_s = 3.0
    letters = int((3 * window_s + 2.0) * 1000 / PAUSE_MS)
    path = os.path.join(tmp, "letters.dat")
    with open(path, "w") as f:
        f.write("A" * letters)
    p.send(path.encode() + b"\r")
    expect(p, b"Found illegal character", sessions)
    w = windows({"program": [p.pid], "reference": [ref.pid]}, sessions, window_s)
    table_row(f"kvr3tf, {PAUSE_MS} ms pauses ({window_s:g} s)", w["program"], w["reference"])
    per_pause = w["program"][1] * PAUSE_MS / 1000.0
    print(f"  wakeups per {PAUSE_MS} ms pause (one sleep each is 1; writes to the terminal do not block): "
          f"{per_pause:.2f}")
    results.append(("kvr3tf, pauses", per_pause, None))
    expect(p, b"illegal characters out of", sessions, timeout=60)
    print(f"  kvr3tf exit status after the report: {end_session(p, sessions)}")

    p = start(binary, sessions)
    expect(p, b"Enter the file to check:", sessions)
    p.send(os.path.join(tmp, "missing.dat").encode() + b"\r")
    expect(p, b"Press any key to exit.", sessions)
    key_wait("kvr3tf, key wait after not found", p, ref, sessions, seconds, results)
    print(f"  kvr3tf exit status after a key: {end_session(p, sessions, key=b' ')}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binaries", nargs="*")
    parser.add_argument("--seconds", type=float, default=10.0, help="length of one key-wait window (default 10)")
    args = parser.parse_args()
    binaries = args.binaries or [os.path.join(HERE, "..", "build", n) for n in ("kvr3problem", "kvr3data", "kvr3tf")]
    runners = {"kvr3problem": kvr3problem, "kvr3data": kvr3data, "kvr3tf": kvr3tf}
    for b in binaries:
        if os.path.basename(b) not in runners:
            raise SystemExit(f"{b}: not one of {', '.join(runners)}")

    print(f"windows of {args.seconds:g} s at key waits, medians of 3; load average {os.getloadavg()[0]:.2f}")
    print("CPU: % of one core (time on a processor); wakeups: voluntary context switches per second")
    results = []
    with tempfile.TemporaryDirectory() as tmp:
        sessions = []
        ref = start_reference(build_reference(tmp), sessions)
        print(TABLE_HEAD)
        for b in binaries:
            name = os.path.basename(b)
            binary = os.path.abspath(b)
            if name == "kvr3tf":
                kvr3tf(binary, ref, sessions, args.seconds, results, tmp)
            else:
                runners[name](binary, ref, sessions, args.seconds, results)
        end_session(ref, sessions)
    print()
    print(f"load average at the end: {os.getloadavg()[0]:.2f}")
    print("target: 0 wakeups/s at every key wait and line input")
    for label, value, is_wait in results:
        if is_wait:
            print(f"  {label}: {value:.2f} wakeups/s: {'met' if value == 0 else 'MISSED'}")
        elif is_wait is False:
            print(f"  {label}: {value:.2f} wakeups/s (one sleep: 0 inside the window)")
        else:
            print(f"  {label}: {value:.2f} wakeups per pause (one sleep: 1)")


if __name__ == "__main__":
    main()
