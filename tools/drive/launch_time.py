#!/usr/bin/env python3
"""Times launches of the real game to the loaded station, off screen, each with a fresh profile.

Prints, for each launch, the game's own `LoadEnd` (seconds from its first frame), the seconds by the
wall clock from starting the program, and the machine's load over the last minute, then closes it.
Given several programs, it launches them in turn, so that each meets the same load:

    tools/drive/launch_time.py build/undertube [LAUNCHES]
    LP_NUM_THREADS=2 tools/drive/launch_time.py before/undertube build/undertube 5
"""
import os
import subprocess
import sys
import tempfile
import time


def launch(game):
    data = tempfile.mkdtemp()
    start = time.monotonic()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    process = subprocess.Popen([game, "--data-dir", data], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, env=env)
    try:
        for line in process.stderr:
            if "LoadEnd" in line:
                wall = time.monotonic() - start
                return float(line.rsplit(":", 1)[1]), wall
        sys.exit("the game stopped before the station was loaded")
    finally:
        process.kill()
        process.wait()


def main():
    args = sys.argv[1:]
    launches = int(args.pop()) if len(args) > 1 and args[-1].isdigit() else 3
    if not args:
        sys.exit(__doc__)
    for _ in range(launches):
        for game in args:
            load = os.getloadavg()[0]
            load_end, wall = launch(game)
            name = f"{game}: " if len(args) > 1 else ""
            print(f"{name}LoadEnd {load_end:.3f} s, wall clock {wall:.3f} s, load {load:.1f}", flush=True)


if __name__ == "__main__":
    main()
