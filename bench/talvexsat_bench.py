#!/usr/bin/env python3
"""talvex-sat on the largest meter data file: check against cat, the peak
memory of dump, and lint against diff of the file with itself (which decodes
it twice). Usage: talvexsat_bench.py BUILD_DIR"""

import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 9


def median_seconds(command, ok=(0,)):
    times = []
    for _ in range(RUNS + 1):
        start = time.perf_counter()
        run = subprocess.run(command, stdout=subprocess.DEVNULL)
        if run.returncode not in ok:
            raise SystemExit(f"{command} failed")
        times.append(time.perf_counter() - start)
    return statistics.median(times[1:])  # the first run only warms the cache


def peak_rss(command):
    """Peak resident memory of one child process, in bytes."""
    pid = os.fork()
    if pid == 0:
        with open(os.devnull, "wb") as null:
            os.dup2(null.fileno(), 1)
        os.execv(command[0], command)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{command} failed")
    return usage.ru_maxrss * 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    sat = os.path.join(build, "tools/talvex-sat/talvex-sat")
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "largest.SAT")
        subprocess.run([os.path.join(build, "bench/codec_bench"), "--write", path], check=True)
        size = os.path.getsize(path)
        cat = median_seconds(["sh", "-c", f"cat '{path}' > /dev/null"])
        check = median_seconds([sat, "check", path])
        print(f"file {size} bytes")
        print(f"check {check * 1000:.1f} ms, cat {cat * 1000:.1f} ms, ratio {check / cat:.2f}")
        dump = median_seconds([sat, "dump", path])
        peak = peak_rss([sat, "dump", path])
        print(f"dump --format json {dump * 1000:.0f} ms, peak memory {peak / 1e6:.1f} MB, "
              f"{peak / size:.2f} of the file's size")
        # lint exits 1 with findings, diff 0 for the same lists.
        lint = median_seconds([sat, "lint", path], ok=(0, 1))
        diff = median_seconds([sat, "diff", path, path])
        print(f"lint {lint * 1000:.0f} ms, diff of the file with itself {diff * 1000:.0f} ms, "
              f"ratio {lint / diff:.2f} (target <= 1.0)")


if __name__ == "__main__":
    main()
