#!/usr/bin/env python3
"""Measures kvr3 in a pseudo-terminal of 80 x 25: time to the opening box,
bytes written to the terminal for single keys, and CPU used while idle.

Usage: bench/measure_kvr3.py [path/to/kvr3]
"""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time

binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build", "kvr3")
TICKS = os.sysconf("SC_CLK_TCK")


def spawn():
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.environ["LANG"] = "C.UTF-8"
        os.environ["LC_ALL"] = "C.UTF-8"
        os.execv(binary, [binary])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    return pid, fd


def read_for(fd, seconds):
    out = b""
    end = time.monotonic() + seconds
    while True:
        left = end - time.monotonic()
        if left <= 0:
            return out
        r, _, _ = select.select([fd], [], [], left)
        if r:
            try:
                out += os.read(fd, 65536)
            except OSError:
                return out


def read_until(fd, needle, timeout=5.0):
    out = b""
    end = time.monotonic() + timeout
    while needle not in out and time.monotonic() < end:
        r, _, _ = select.select([fd], [], [], 0.01)
        if r:
            out += os.read(fd, 65536)
    return out


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def idle_cpu(pid, fd, seconds=10.0):
    before = cpu_seconds(pid)
    read_for(fd, seconds)
    return (cpu_seconds(pid) - before) / seconds * 100.0


def key_bytes(fd, key, settle=0.3):
    read_for(fd, settle)  # drain (the clock may tick)
    os.write(fd, key)
    return len(read_for(fd, settle))


def main():
    start = time.monotonic()
    pid, fd = spawn()
    read_until(fd, "Press Any Key".encode())
    print(f"start to opening box: {(time.monotonic() - start) * 1000:.1f} ms")
    os.write(fd, b" ")
    read_until(fd, b"Press any key")
    os.write(fd, b" ")
    full = read_until(fd, b"M - Exit")
    full += read_for(fd, 0.3)
    print(f"full frame and menu drawn: {len(full)} bytes")
    samples = [key_bytes(fd, b"\x1b[B") for _ in range(5)]
    print(f"one Down arrow in the menu: {min(samples)} bytes (min of {samples})")
    print(f"idle CPU at the main menu (10 s): {idle_cpu(pid, fd):.2f}% of one core")
    os.write(fd, b"\x1bOP")
    read_until(fd, b"HELP WINDOW")
    print(f"idle CPU in the help window (10 s): {idle_cpu(pid, fd):.2f}% of one core")
    os.write(fd, b"\x1b")
    read_for(fd, 0.3)
    os.write(fd, b"b")
    read_until(fd, b"Enter The C Value")
    samples = [key_bytes(fd, d) for d in (b"1", b"2", b"3")]
    print(f"one digit typed in the quadratic form: {min(samples)} bytes (samples {samples})")
    print(f"idle CPU in the quadratic form (10 s): {idle_cpu(pid, fd):.2f}% of one core")
    os.write(fd, b"X")
    read_for(fd, 0.3)
    os.write(fd, b"g")
    read_until(fd, b"Matrix Form")
    os.write(fd, b"\x1b[6~")
    read_until(fd, b"First Page")
    print(f"idle CPU on the two-variable determinant page (10 s): {idle_cpu(pid, fd):.2f}% of one core")
    os.write(fd, b"\x1b[5~")
    read_for(fd, 0.3)
    os.write(fd, b"X")
    read_for(fd, 0.3)
    os.write(fd, b"h")
    read_until(fd, b"Matrix Form")
    os.write(fd, b"\x1b[6~")
    read_for(fd, 0.5)
    print(f"idle CPU on the three-variable determinant page (10 s): {idle_cpu(pid, fd):.2f}% of one core")
    os.write(fd, b"\x1b[5~")
    read_for(fd, 0.3)
    os.write(fd, b"X")
    read_for(fd, 0.3)
    os.write(fd, b"k")
    read_for(fd, 0.5)
    samples = [key_bytes(fd, d) for d in (b"2", b"3")]
    print(f"one digit typed in the trigonometric form: {min(samples)} bytes (samples {samples})")
    os.write(fd, b"X")
    read_for(fd, 0.3)
    os.write(fd, b"X")
    read_for(fd, 0.5)
    _, status = os.waitpid(pid, 0)
    print(f"exit status after X: {os.waitstatus_to_exitcode(status)}")


main()
