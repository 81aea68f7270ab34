#!/usr/bin/env python3
"""Times launches of the real game to the loaded station, off screen, each with a fresh profile.

Prints, for each launch, the game's own `LoadEnd` (seconds from its first frame) and the seconds by
the wall clock from starting the program, then closes it.

    tools/drive/launch_time.py build/undertube [LAUNCHES]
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
    game = sys.argv[1]
    launches = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    for _ in range(launches):
        load_end, wall = launch(game)
        print(f"LoadEnd {load_end:.3f} s, wall clock {wall:.3f} s")


if __name__ == "__main__":
    main()
