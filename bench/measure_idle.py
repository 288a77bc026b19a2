#!/usr/bin/env python3
"""Idle CPU of a utility in a pseudo-terminal of 80 x 25 while it waits at a
key prompt, and while it runs a pause, measured from /proc over 10 seconds.

Usage: bench/measure_idle.py build/kvr3problem   (menu, then the 5 s notice of sheet C)
"""
import os
import pty
import select
import struct
import sys
import termios
import fcntl
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def pump(fd, seconds):
    end = time.monotonic() + seconds
    out = b""
    while time.monotonic() < end:
        r, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
        if r:
            try:
                out += os.read(fd, 65536)
            except OSError:
                break
    return out


binary = sys.argv[1]
env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", KVR3_PRINTER="/dev/null")
pid, fd = pty.fork()
if pid == 0:
    os.execve(binary, [binary], env)
fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
pump(fd, 0.5)
os.write(fd, b" ")
pump(fd, 0.3)
os.write(fd, b" ")
pump(fd, 0.5)
before = cpu(pid)
pump(fd, 10)
print(f"idle CPU at the menu (10 s): {(cpu(pid) - before) * 10:.2f}% of one core")
os.write(fd, b"c")
pump(fd, 0.2)
before = cpu(pid)
pump(fd, 4.5)
print(f"idle CPU during the 5-second printing notice (4.5 s): {(cpu(pid) - before) / 4.5 * 100:.2f}% of one core")
pump(fd, 1)
os.write(fd, b"x")
pump(fd, 0.5)
os.kill(pid, 15)
