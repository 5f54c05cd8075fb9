#!/usr/bin/env python3
"""Start-up time of whole processes, as the median of several runs beside a
reference program started the same way in the same run (machines differ by
more than the figure's goal, so the ratio is what travels). The runs of the
commands alternate, so a change of the machine's load falls on all of them.
Used by scripts/bench-table; on its own:

    scripts/bench_startup.py [--cores 10] [--runs 11] REFERENCE -- CMD... [-- CMD...]

prints one line a command: the median wall time in ms and its ratio to the
reference's.
"""
import argparse
import os
import subprocess
import sys
import time


def wall(cmd, env=None):
    """Seconds from the start of `cmd` to its exit (its output discarded)."""
    start = time.perf_counter()
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def medians(commands, cores, runs=11, env=None):
    """The median wall seconds of each command of `commands` (lists), run
    `runs` times each, alternating, with this process and its children
    pinned to `cores` (a list of core numbers). One run of each is made
    first and not counted (the page cache)."""
    before = os.sched_getaffinity(0)
    os.sched_setaffinity(0, cores)
    try:
        full_env = dict(os.environ, **(env or {}))
        for cmd in commands:
            wall(cmd, full_env)
        times = [[] for _ in commands]
        for _ in range(runs):
            for i, cmd in enumerate(commands):
                times[i].append(wall(cmd, full_env))
    finally:
        os.sched_setaffinity(0, before)
    return [sorted(t)[len(t) // 2] for t in times]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cores", default="10", help="cores to pin to, e.g. 10 or 10,11")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("reference")
    parser.add_argument("commands", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    commands, current = [], []
    for word in args.commands:
        if word == "--":
            if current:
                commands.append(current)
            current = []
        else:
            current.append(word)
    if current:
        commands.append(current)
    cores = [int(c) for c in args.cores.split(",")]
    result = medians([[args.reference]] + commands, cores, args.runs)
    ref = result[0]
    print(f"{ref * 1e3:7.2f} ms  1.00 x  {args.reference}")
    for cmd, t in zip(commands, result[1:]):
        print(f"{t * 1e3:7.2f} ms {t / ref:5.2f} x  {' '.join(cmd)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
