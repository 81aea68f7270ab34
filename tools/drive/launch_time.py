#!/usr/bin/env python3
"""Times launches of the real game to the loaded station, off screen, each with a fresh profile.

Prints, for each launch, the game's own `LoadEnd` (seconds from its first frame), the seconds by the
wall clock from starting the program, the processor seconds it had taken by then (the main
thread's, then the whole program's: every thread, the rasteriser's and those that had already
ended included), and the machine's load over the last minute, then closes it. The game is stopped
as soon as its `LoadEnd` line is read, so the processor times are those of the launch alone. Given several programs, it launches them in turn, so
that each meets the same load. With `--cold` each launch starts with an empty cache of the
graphics driver's compiled shaders, as the first launch on a machine does; without it the cache
is the user's own, warm after the first launch:

    tools/drive/launch_time.py build/undertube [LAUNCHES]
    tools/drive/launch_time.py --cold build/undertube [LAUNCHES]

With `--count=FILE` it instead launches each program once under callgrind, writes its count of
instructions to the loaded station to FILE (a suffix for each program given, then one for each
thread: FILE.1-01 is the main thread's), and prints the total, every thread's, and the main
thread's: the same at any load, where the seconds are not. With `--cold` too, the graphics
driver's shader cache is empty for it, as above.

    tools/drive/launch_time.py --count=launch.callgrind before/undertube build/undertube
    LP_NUM_THREADS=2 tools/drive/launch_time.py before/undertube build/undertube 5
    taskset -c 0-7 tools/drive/launch_time.py before/undertube build/undertube 5
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def main_thread_seconds(pid):
    """The main thread's time on a core, from the scheduler's own account."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as stat:
        return int(stat.read().split()[0]) / 1e9


def program_seconds(process):
    """Ends the stopped program and returns its time on a core, user and system, every thread's."""
    process.kill()
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = -signal.SIGKILL
    return usage.ru_utime + usage.ru_stime


def launch(game, cold):
    data = tempfile.mkdtemp()
    start = time.monotonic()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    if cold:
        env["MESA_SHADER_CACHE_DIR"] = os.path.join(data, "shader-cache")
    process = subprocess.Popen([game, "--data-dir", data], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, env=env)
    try:
        for line in process.stderr:
            if "LoadEnd" in line:
                wall = time.monotonic() - start
                process.send_signal(signal.SIGSTOP)
                main = main_thread_seconds(process.pid)
                return float(line.rsplit(":", 1)[1]), wall, main, program_seconds(process)
        sys.exit("the game stopped before the station was loaded")
    finally:
        if process.returncode is None:
            process.kill()
            process.wait()
        shutil.rmtree(data, ignore_errors=True)


def count(game, out, cold):
    """Instructions to the loaded station under callgrind, dumped at the `LoadEnd` line."""
    data = tempfile.mkdtemp()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    if cold:
        env["MESA_SHADER_CACHE_DIR"] = os.path.join(data, "shader-cache")
    process = subprocess.Popen(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                                f"--callgrind-out-file={out}", game,
                                "--data-dir", data], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, env=env)
    try:
        for line in process.stderr:
            if "LoadEnd" in line:
                subprocess.run(["callgrind_control", "--dump=LoadEnd", str(process.pid)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
                break
        else:
            sys.exit("the game stopped before the station was loaded")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(data, ignore_errors=True)
    for unwritten in glob.glob(f"{out}-*") + [out]:
        # Callgrind's own files at the end, which a killed program never writes.
        if os.path.exists(unwritten) and os.path.getsize(unwritten) == 0:
            os.remove(unwritten)
    threads = sorted(glob.glob(f"{out}.1-*"))
    counts = []
    for dumped in threads:
        with open(dumped) as profile:
            totals = [line for line in profile if line.startswith("totals:") or line.startswith("summary:")]
        counts.append(int(totals[-1].split()[1]))
    return threads[0], sum(counts), counts[0]


def main():
    args = sys.argv[1:]
    cold = "--cold" in args
    counts = [arg.split("=", 1)[1] for arg in args if arg.startswith("--count=")]
    args = [arg for arg in args if arg != "--cold" and not arg.startswith("--count=")]
    launches = int(args.pop()) if len(args) > 1 and args[-1].isdigit() else 3
    if not args:
        sys.exit(__doc__)
    if counts:
        for i, game in enumerate(args):
            dumped, instructions, main_thread = count(game, f"{counts[0]}.{i}" if len(args) > 1 else counts[0],
                                                      cold)
            print(f"{game}: {instructions / 1e6:,.0f} million instructions to LoadEnd, {main_thread / 1e6:,.0f} "
                  f"million of them the main thread's ({dumped})", flush=True)
        return
    for _ in range(launches):
        for game in args:
            load = os.getloadavg()[0]
            load_end, wall, main_cpu, total_cpu = launch(game, cold)
            name = f"{game}: " if len(args) > 1 else ""
            print(f"{name}LoadEnd {load_end:.3f} s, wall clock {wall:.3f} s, processor {main_cpu:.3f} s main thread, "
                  f"{total_cpu:.3f} s the whole program, load {load:.1f}", flush=True)


if __name__ == "__main__":
    main()
