#!/usr/bin/env python3
"""Prepares the graphics driver's cache of compiled shaders for this build on this machine.

The software rasteriser compiles a program for every state it first draws, which costs the first
launch on a machine about a third of a second and a screen's first showing up to a tenth of one, and
keeps what it compiled in its disk cache. The keys of that cache depend on the game, the graphics
driver and how many processors the process may use, so a game prepares them as it is installed:
this plays a tour of the game in the driver, off screen, as the player's game will run (the same
processors, the same settings), from scratch data directories that are removed afterwards. It draws
every frame of the launch and of each screen and popup as it first springs in, and a few frames of
every run each second or so. It covers what the game draws in its first minutes: the loading
frames, a new player's menu, tutorial run, save-me, the popups after it, game over, the level popup
and the guided character screen; a seasoned player's popups of the day, menu, character and
hoverboard screens, shop, upgrades, a chest opened, the wheel, and a run with a hoverboard, a
headstart, a pause and whatever power-ups the bot picks up, through New York, Paris and Bangkok, to
save-me and game over. It takes about 20 s on 8 cores or more, 30 on 4.

A stamp in the build directory holds what the cache was prepared for, so the tour is played again
only when the game, the graphics driver, the processors or the cache's place change:

    tools/drive/prepare_shaders.py BUILD_DIR [--force] [--strict] [--verbose]

Prints one line when it plays the tour. A tour that fails says so on one line and exits 0, since
the game starts as well without it, and is not played again until something above changes.
`--force` plays it whatever the stamp says; `--strict` too, and exits non-zero if it fails, for CI.
`--verbose` prints, after each stage, the seconds so far and the cache's entries: a stage that adds
none to an empty cache can go, and what a later session adds to the cache is what the tour misses.
"""
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from drive_pipe import DrivePipe

STAMP = "shaders-prepared"
# Seconds, enough for the tour on a loaded machine; one that takes longer is ended and has failed.
TIMEOUT_SECONDS = 120
# What the graphics driver's libraries are named for: a change to any of them, an upgrade among
# them, makes the cache's old keys useless.
DRIVER_LIBRARIES = ["libgl1-mesa-dri", "libegl-mesa0", "libglx-mesa0"]
ONWARDS = ["continue", "skip", "collect", "get", "know", "close", "ok"]


class TourFailed(Exception):
    pass


def digest(path):
    with open(path, "rb") as file:
        return hashlib.file_digest(file, "sha1").hexdigest()


def driver_identity():
    """The graphics driver's packages and their versions, or its library files where there is no
    package manager to ask."""
    try:
        listed = subprocess.run(["dpkg-query", "-W"] + DRIVER_LIBRARIES, capture_output=True, text=True)
        if listed.returncode == 0:
            return listed.stdout
    except FileNotFoundError:
        pass
    found = []
    for folder in ["/usr/lib/x86_64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"]:
        for entry in sorted(pathlib.Path(folder).glob("*.so")) if os.path.isdir(folder) else []:
            stat = entry.stat()
            found.append(f"{entry} {stat.st_size} {stat.st_mtime_ns}")
    return "\n".join(found)


def cache_folder():
    """Where the graphics driver keeps its compiled shaders for this process."""
    if os.environ.get("MESA_SHADER_CACHE_DIR"):
        return pathlib.Path(os.environ["MESA_SHADER_CACHE_DIR"])
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return pathlib.Path(cache) / "mesa_shader_cache"


def wanted_stamp(build):
    """Everything the cache's keys depend on that can change between two starts of `./play`."""
    return {
        "game": digest(build / "undertube"),
        "driver": digest(build / "undertube-drive"),
        "graphics": driver_identity(),
        "processors": sorted(os.sched_getaffinity(0)),
        "rasteriserThreads": os.environ.get("LP_NUM_THREADS", ""),
        "cache": str(cache_folder()),
    }


class Tour:
    """One driver, stepped through a player's way by touches, drawing the launch and then each screen
    and popup as it first shows."""

    def __init__(self, build, data, log, verbose):
        self.verbose, self.start = verbose, time.monotonic()
        # The player's own environment, which the cache's keys read, but silent.
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.pipe = DrivePipe([str(build / "undertube-drive"), "--seed", "1", "--data-dir", str(data)],
                              stderr=log, env=env)
        self.seen = set()  # the screens and popups drawn so far
        self.cities = []  # those the runs passed through
        self.drawing = False
        self.draw(True)

    def draw(self, on):
        if on != self.drawing:
            self.do("bench on" if on else "bench off")
            self.drawing = on

    def look(self, seconds=0.3):
        """Draws the next frames, as what is on screen springs in and settles."""
        self.draw(True)
        self.do(f"wait {seconds}")
        self.draw(False)

    def do(self, *lines):
        for line in lines:
            self.pipe.do(line)

    def state(self):
        self.pipe.do("state")
        while True:  # past the lines of the benches ended since the last state
            line = self.pipe.read_line()
            if not line:
                raise TourFailed("the driver stopped at a failing command")
            answer = json.loads(line)
            if "screen" in answer:
                break
        view = (answer["screen"], answer["popup"])
        if view not in self.seen:
            self.seen.add(view)
            self.look()
        return answer

    def onwards(self, screen, turns=40):
        """Taps through popups as a player keen to go on would, until `screen` is on top alone."""
        for _ in range(turns):
            now = self.state()
            if now["popup"] == "" and now["screen"] == screen:
                return now
            tap = next((b for b in ONWARDS if b in now["buttons"]), None)
            if now["popup"] != "" and tap:
                self.do("tap " + tap)
            self.do("wait 0.5")
        raise TourFailed(f"{screen} never came on top")

    def mark(self, stage):
        """With `--verbose`, the seconds so far and the cache's entries, once the driver has caught up."""
        if self.verbose:
            self.state()
            entries = sum(1 for entry in cache_folder().rglob("*") if entry.is_file())
            cities = f" ({', '.join(self.cities)})" if self.cities else ""
            print(f"  {time.monotonic() - self.start:5.1f} s  {entries:4} entries  {stage}{cities}", flush=True)
            self.cities = []

    def tap_when(self, button, seconds=8.0):
        """Taps `button` as soon as it can be tapped."""
        for _ in range(int(seconds / 0.25)):
            if button in self.state()["buttons"]:
                self.do("tap " + button)
                return
            self.do("wait 0.25")
        raise TourFailed(f"{button} never came to be tapped")

    def run_until_dead(self, seconds, every=2.0):
        """The bot plays, a few frames of it drawn every `every` seconds, until it dies."""
        self.draw(False)
        for _ in range(int(seconds / every)):
            self.do(f"bot {every}", "bench on", "bot 0.05", "bench off")
            now = self.state()
            if now["city"] not in self.cities:
                self.cities.append(now["city"])
            if now["dead"]:
                break

    def end(self):
        self.draw(False)
        self.pipe.game.stdin.close()
        if self.pipe.game.wait() != 0:
            raise TourFailed("the driver stopped at a failing command")


def new_player(tour):
    """The loading frames, the guided menu, the tutorial run and what follows it, to the menu."""
    tour.do("wait 0.05", "until FrontUI", "wait 1")
    tour.draw(False)
    tour.mark("loading, the guided menu")
    tour.do("tap start")
    tour.look(1)
    tour.run_until_dead(60, every=2.0)
    tour.mark("the tutorial run")
    tour.do("until SaveMePopup 30", "wait 0.5", "tap close", "until CelebrationPopup 10")
    tour.onwards("GameoverUI")
    tour.do("wait 0.5")
    tour.tap_when("claim")
    tour.tap_when("menu")
    tour.onwards("FrontUI")
    tour.mark("save-me, the first run's popups, game over")
    tour.do("wait 0.5", "tap levelBadge", "wait 0.5")
    tour.onwards("FrontUI")
    tour.do("tap character", "until CharacterScreen 5", "wait 1", "tap CharThemeBtn", "wait 0.5", "tap select",
            "wait 0.5")
    tour.onwards("CharacterScreen")
    tour.do("tap home", "wait 0.5")
    tour.mark("the level popup, the guided character screen")


def seasoned_player(tour):
    """The popups of the day, the collection screens, the shop and a chest, then a long run."""
    tour.do("wait 0.05", "until FrontUI", "wait 1")
    tour.draw(False)
    tour.do("wait 2")
    tour.onwards("FrontUI")
    tour.mark("a seasoned player's loading, menu and popups of the day")
    for way in [["character", "home"], ["hoverboard", "home"], ["shop", "upgrades", "home"],
                ["shop", "chest_Normal", "buy", "skip"], ["home", "lottery", "close"]]:
        for button in way:
            tour.do("wait 0.3")
            tour.tap_when(button)
        tour.onwards("CoinsUI_shop" if way[-1] == "skip" else "FrontUI")
        tour.mark(" ".join(way))
    tour.tap_when("start")
    tour.look(1)
    tour.do("wait 1", "doubletap")
    tour.look(0.5)
    # A headstart's climb: the flight's clouds and speed lines, which only a flight draws.
    tour.tap_when("headstart")
    tour.look(1)
    tour.tap_when("pause")
    tour.do("wait 0.5")
    tour.tap_when("resume")
    tour.look(1)
    tour.mark("a run's start, a hoverboard, a headstart, pause")
    tour.run_until_dead(240, every=3.0)
    tour.mark("the run")
    tour.do("until SaveMePopup 30", "wait 0.5", "tap close")
    tour.onwards("GameoverUI")
    tour.do("wait 1")
    tour.mark("save-me, game over")


def play_tour(build, log, verbose):
    """Both players' tours, each from a scratch data directory that is removed afterwards."""
    here = pathlib.Path(__file__).resolve().parent
    start = time.monotonic()
    for player in [new_player, seasoned_player]:
        data = pathlib.Path(tempfile.mkdtemp(prefix="undertube-shaders-"))
        try:
            if player is seasoned_player:
                subprocess.run([sys.executable, here.parent / "fuzz/rich_profile.py", str(data)], check=True,
                               stdout=subprocess.DEVNULL)
            tour = Tour(build, data, log, verbose)
            left = TIMEOUT_SECONDS - (time.monotonic() - start)
            watchdog = threading.Timer(max(left, 0), tour.pipe.game.kill)
            watchdog.start()
            try:
                player(tour)
                tour.end()
            except TourFailed as failure:
                if not watchdog.is_alive():
                    raise TourFailed(f"the tour took over {TIMEOUT_SECONDS} s") from failure
                raise
            finally:
                watchdog.cancel()
                if tour.pipe.game.poll() is None:
                    tour.pipe.game.kill()
                    tour.pipe.game.wait()
        finally:
            shutil.rmtree(data, ignore_errors=True)


def main():
    flags = {a for a in sys.argv[1:] if a.startswith("--")}
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    build = pathlib.Path(args[0] if args else "build")
    strict = "--strict" in flags
    if os.environ.get("MESA_SHADER_CACHE_DISABLE", "").lower() in ("1", "true", "yes"):
        return 0  # nothing is kept to prepare
    stamp_file = build / STAMP
    try:
        wanted = wanted_stamp(build)
        if (not flags & {"--force", "--strict"} and stamp_file.exists() and cache_folder().exists()
                and json.loads(stamp_file.read_text()) == wanted):
            return 0
        print("Preparing the graphics driver's shaders for this build on this machine (about 20 s, once)",
              flush=True)
        try:
            with tempfile.TemporaryFile("w+") as log:
                try:
                    play_tour(build, log, "--verbose" in flags)
                except (TourFailed, subprocess.SubprocessError, OSError) as failure:
                    log.seek(0)
                    last = [line.strip() for line in log if line.startswith("undertube-drive:")][-1:]
                    raise TourFailed(f"{failure}{': ' + last[0] if last else ''}") from failure
        finally:
            # Stamped even when it failed, so that `./play` does not pay for a broken tour at every
            # start; what it compiled before it failed is kept all the same.
            stamp_file.write_text(json.dumps(wanted))
    except (TourFailed, OSError, ValueError) as failure:
        print(f"The shaders were not prepared, so the game's first launch and screens may be slower: {failure}",
              file=sys.stderr)
        return 1 if strict else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
