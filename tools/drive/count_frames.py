#!/usr/bin/env python3
"""Counts the instructions a few drawn frames take at one view of a returning player's launch, with
valgrind's callgrind: a count that stays the same however loaded the machine is, where a time does not.

    tools/drive/count_frames.py DRIVER VIEW [FRAMES] [OUT_FILE]

VIEW is `daily` (the daily rewards popup over the menu), `free` (the free reward over it), `menu`
(the menu alone, once the popups of the day are closed), `run` (four seconds into a run) or
`character` (the character screen's first showing, opened over the menu). The player is the save
of tools/fuzz/rich_profile.py; where its launch brings no popup of the day, `daily` and `free` open
them by their templates. Six frames are drawn first, so that the rasteriser has made its
programs, then FRAMES (6 unless given) are drawn and counted, the game step and every thread of the
rasteriser together; for `character` the screen opens in the first frame counted. Prints the
instructions a frame and the driver's bench line for those frames (its times are valgrind's, not
the game's). The counts stay in OUT_FILE for `callgrind_annotate`: the rasteriser's compiled
programs show there as addresses, one for each.
"""
import json
import subprocess
import sys
import tempfile

from drive_pipe import DrivePipe, rich_profile

ONWARDS = ["get", "collect", "know", "continue", "close", "skip"]
WANTED = {
    "daily": lambda s: s["popup"] == "DailyRewardsPopup",
    "free": lambda s: s["popup"] == "GetFreeRewardPopup",
    "menu": lambda s: s["popup"] == "" and s["screen"] == "FrontUI",
    "run": lambda s: s["popup"] == "" and s["screen"] == "FrontUI",
    "character": lambda s: s["popup"] == "" and s["screen"] == "FrontUI",
}

# The popups a view opens itself when the launch brings none.
OPENED = {"daily": ["DailyRewardsPopup"], "free": ["DailyRewardsPopup", "GetFreeRewardPopup"]}


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in WANTED:
        sys.exit(__doc__)
    driver, view = sys.argv[1], sys.argv[2]
    frames = int(sys.argv[3]) if len(sys.argv) > 3 else 6
    out = sys.argv[4] if len(sys.argv) > 4 else tempfile.mktemp(suffix=".callgrind")
    pipe = DrivePipe(["valgrind", "--tool=callgrind", "--instr-atstart=no", f"--callgrind-out-file={out}",
                      driver, "--seed", "1", "--data-dir", rich_profile()])
    game, do, state = pipe.game, pipe.do, pipe.state

    def bench(seconds):
        do("bench on")
        do(f"wait {seconds}")
        do("bench off")
        return pipe.read_line().strip()

    do("wait 3")
    for _ in range(20):
        now = state()
        if WANTED[view](now):
            break
        if view in OPENED and now["popup"] == "":
            # No popup of the day came, as on a day's later launches: open them as they come.
            for template in OPENED[view]:
                do("open " + template)
                do("wait 1")
            continue
        tap = next((b for b in ONWARDS if b in now["buttons"]), None)
        if now["popup"] != "" and tap:
            do("tap " + tap)
        do("wait 1")
    else:
        sys.exit(f"{view} never came: {json.dumps(now)}")
    if view == "run":
        do("tap start")
    do("wait 4" if view == "run" else "wait 1")
    bench(0.1)
    instrument = ["callgrind_control", "--instr", "on", str(game.pid)]
    subprocess.run(instrument, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if view == "character":
        do("bench on")
        do("open CharacterScreen")
        do(f"wait {frames / 60}")
        do("bench off")
        line = pipe.read_line().strip()
    else:
        line = bench(frames / 60)
    subprocess.run(instrument[:2] + ["off", str(game.pid)], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game.stdin.close()
    game.wait()
    totals = next(int(l.split()[1]) for l in open(out) if l.startswith("totals:"))
    print(f"{view}: {totals / frames / 1e6:.0f} million instructions a frame over {frames} frames ({out})")
    print(line)


if __name__ == "__main__":
    main()
