#!/usr/bin/env python3
"""Lets the bot play run after run for a span of game time and follows the driver's resident memory,
and the bytes its allocator holds for live blocks, to show whether long play grows: a resident size
that rises while the live bytes stay level is the allocator's free space, not a leak. Prints one line
a sample and the growth of each from the second sample on.

    tools/fuzz/memory.py DRIVER GAME_SECONDS [--sample 120] [--offline]
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
# The buttons that lead from a run's end to the next run.
ONWARD = ["close", "claim", "get", "know", "again", "start", "ok", "continue", "collect", "skip", "no", "cancel", "back"]


def resident_mb(pid: int) -> float:
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("seconds", type=float)
    parser.add_argument("--sample", type=float, default=120)
    parser.add_argument("--offline", action="store_true")
    arguments = parser.parse_args()
    data = pathlib.Path(tempfile.mkdtemp(prefix="memory-"))
    subprocess.run([sys.executable, HERE / "rich_profile.py", data], check=True)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    process = subprocess.Popen(
        [arguments.driver, "--data-dir", str(data), "--now", "2026-03-02T10:00:00Z"]
        + (["--offline"] if arguments.offline else []),
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def look(command: str) -> dict:
        process.stdin.write(f"{command}\nstate\n")
        process.stdin.flush()
        while line := process.stdout.readline():
            if line.startswith("{"):
                return json.loads(line)
        raise SystemExit("the driver ended")

    def live_mb() -> float:
        process.stdin.write("memory\n")
        process.stdin.flush()
        while line := process.stdout.readline():
            if line.startswith("{"):
                return json.loads(line)["heapMb"] or 0.0
        raise SystemExit("the driver ended")

    state = look("wait 3")
    played, next_sample, samples, runs = 0.0, 0.0, [], 0
    while played < arguments.seconds:
        if state["screen"] == "IngameUI" and not state["popup"] and not state["dead"]:
            before = state["time"]
            state = look(f"bot {arguments.sample / 4}")
            played += state["time"] - before
        else:
            button = next((b for b in ONWARD if b in state["buttons"]), None)
            if button == "start" or button == "again":
                runs += 1
            state = look(f"tap {button}\nwait 1" if button else "key escape\nwait 1")
        if played >= next_sample:
            samples.append((played, state["frame"], resident_mb(process.pid), live_mb()))
            print(f"{played:7.0f} s played, frame {state['frame']:7}, run {runs:3}, in {state['city'] or '-':13}: "
                  f"{samples[-1][2]:7.1f} MB resident, {samples[-1][3]:6.1f} MB live", flush=True)
            next_sample += arguments.sample
    process.stdin.close()
    process.wait()
    if len(samples) > 2:
        print(f"From {samples[1][2]:.1f} MB resident ({samples[1][3]:.1f} MB live) after {samples[1][0]:.0f} s to "
              f"{samples[-1][2]:.1f} MB ({samples[-1][3]:.1f} MB live) after {samples[-1][0]:.0f} s, {runs} runs; "
              f"peak {max(s[2] for s in samples):.1f} MB resident, {max(s[3] for s in samples):.1f} MB live")


main()
