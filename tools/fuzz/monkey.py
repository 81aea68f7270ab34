#!/usr/bin/env python3
"""Random taps and swipes over many seeds, each on a new or a rich profile, with a server, offline or
without the platform SDK, in turn; with --veteran, on a seasoned player's profile, for whom every city is
open, and with --settings, under a settings file (one that names `onlyCity` lays that city alone). A seed fails on a sanitizer report or any abnormal end, on an
exception the frame loop caught, on a clock that stands while the frames go on, on a long spell
without a button to press, and when the main menu cannot be reached again afterwards by the buttons
a player would take back.

    tools/fuzz/monkey.py DRIVER SEEDS GAME_SECONDS [--first SEED] [--jobs 3] [--out FOLDER] [--veteran]
        [--settings FILE]
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
CHUNK = 30  # Game seconds of monkey between two looks at the state.
STUCK_LOOKS = 3  # Looks in a row without a button, or with the clock standing, make a stuck spell.
# The buttons that lead back towards the main menu, the likeliest first.
WAY_BACK = ["close", "closeForm", "back", "home", "menu", "claim", "get", "know", "ok", "continue", "collect",
            "skip", "no", "cancel", "guide_cancel", "settings_close", "pause"]
HOME_STEPS = 24


class Drive:
    def __init__(self, driver: str, seed: int, data: pathlib.Path, flags: list[str], log: pathlib.Path):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")
        self.process = subprocess.Popen(
            ["nice", driver, "--seed", str(seed), "--data-dir", str(data), "--now", "2026-03-02T10:00:00Z",
             *flags], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log.open("w"), text=True, env=env)
        self.said: list[str] = []

    def look(self, command: str) -> dict | None:
        """Runs a command, then answers the state; None once the driver has gone."""
        try:
            self.process.stdin.write(f"{command}\nstate\n")
            self.process.stdin.flush()
            while line := self.process.stdout.readline():
                if line.startswith("{"):
                    return json.loads(line)
                self.said.append(line.strip())
        except (BrokenPipeError, json.JSONDecodeError):
            pass
        return None

    def close(self) -> int:
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        return self.process.wait()


def play(driver: str, seed: int, seconds: float, out: pathlib.Path, veteran: bool, settings: str | None) -> str:
    folder = out / f"seed-{seed}"
    data = folder / "data"
    data.mkdir(parents=True, exist_ok=True)
    profile = "veteran" if veteran else "rich" if seed % 2 == 0 else "new"
    if profile == "rich":
        subprocess.run([sys.executable, HERE / "rich_profile.py", data], check=True)
    mode = ["online", "--offline", "--no-sdk"][seed % 3]
    flags = ([] if mode == "online" else [mode]) + (["--settings", settings] if settings else [])
    drive = Drive(driver, seed, data, flags, folder / "log")
    problems, states = [], []
    if veteran and drive.look("wait 3\nveteran\nwait 1") is None:
        problems.append("the driver ended before the profile was seasoned")
    standing = bare = 0
    left = seconds
    while left > 0:
        state = drive.look(f"monkey {min(left, CHUNK)}")
        left -= CHUNK
        if state is None:
            break
        if states:
            before = states[-1]
            standing = standing + 1 if state["time"] == before["time"] and state["frame"] > before["frame"] else 0
            if standing == STUCK_LOOKS:
                problems.append(f"the clock stood at {state['time']} on {state['screen']}/{state['popup']}")
        bare = bare + 1 if not state["buttons"] else 0
        if bare == STUCK_LOOKS:
            problems.append(f"no button for {STUCK_LOOKS * CHUNK} s on {state['screen']}/{state['popup']}")
        states.append(state)

    home = False
    for _ in range(HOME_STEPS if states and states[-1] else 0):
        state = states[-1]
        if state["screen"] == "FrontUI" and not state["popup"]:
            home = True
            break
        button = next((b for b in WAY_BACK if b in state["buttons"]), None)
        # A guide that leaves a single button to press is followed.
        if not button and len(state["buttons"]) == 1:
            button = state["buttons"][0]
        state = drive.look(f"tap {button}\nwait 2" if button else "key escape\nwait 2")
        if state is None:
            break
        states.append(state)
    if states and not home:
        last = states[-1]
        problems.append(f"the main menu was not reached again from {last['screen']}/{last['popup']}"
                        f" with {last['buttons']}")
    code = drive.close()
    if code != 0:
        problems.append(f"the driver ended with {code}")
    log = (folder / "log").read_text(errors="replace")
    for marker in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
        problems += [f"sanitizer: {line.strip()}" for line in log.splitlines() if marker in line][:3]
    if states and states[-1]["faults"]:
        problems.append(f"{states[-1]['faults']} caught exceptions")
        problems += sorted({line.strip() for line in log.splitlines() if line.startswith("fault")})[:5]
    (folder / "states").write_text("".join(json.dumps(s) + "\n" for s in states))
    frames = states[-1]["frame"] if states else 0
    # The cities whose pieces were laid under the taps, in the order first met.
    cities = ",".join(dict.fromkeys(s["city"] for s in states if s.get("city")))
    return (f"seed {seed} ({profile}, {mode.lstrip('-')}, {frames} frames, in {cities or 'no city'}): "
            + ("; ".join(problems) or "fine"))


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("seeds", type=int)
    parser.add_argument("seconds", type=float)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out", type=pathlib.Path)
    parser.add_argument("--veteran", action="store_true")
    parser.add_argument("--settings", type=pathlib.Path)
    arguments = parser.parse_args()
    out = arguments.out or pathlib.Path(tempfile.mkdtemp(prefix="monkey-"))
    driver = str(pathlib.Path(arguments.driver).resolve())
    settings = str(arguments.settings.resolve()) if arguments.settings else None
    seeds = range(arguments.first, arguments.first + arguments.seeds)
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        verdicts = list(pool.map(
            lambda seed: play(driver, seed, arguments.seconds, out, arguments.veteran, settings), seeds))
    print("\n".join(verdicts))
    print(f"Kept in {out}")
    sys.exit(0 if all(v.endswith("fine") for v in verdicts) else 1)


main()
