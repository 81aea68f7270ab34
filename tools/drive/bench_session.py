#!/usr/bin/env python3
"""Times every frame of a session with the driver's `bench on` ... `bench off`.

A new player's first session: launch, the tutorial run to its crash, the popups after it, the
game-over screen, the menu, the level popup, the character screen with its guide, home, and a second
run played by the bot until it dies or BOT_SECONDS pass. A new player has no other city open yet, so
`--travelled` times instead a player far into the game (tools/fuzz/rich_profile.py): launch, the
popups of the day, and a run of BOT_SECONDS in which the bot passes portals into other cities.
Prints the bench's line of JSON and the cities the run went through.

    tools/drive/bench_session.py build/undertube-drive [BOT_SECONDS] [LOG_FILE] [--travelled] [--seed=N]
        [--shots=DIR]

The seed is 1 unless given. With `--shots`, pictures go into DIR: of the menu before a travelled
player's run, as the run starts, and after every 10 s of it; two builds that play and look the same
take the same pictures, byte for byte.
"""
import json
import sys

from drive_pipe import DrivePipe, rich_profile

ONWARDS = ["continue", "skip", "collect", "get", "know", "close"]


def main():
    travelled = "--travelled" in sys.argv
    seed = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--seed=")), "1")
    shots = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--shots=")), None)
    args = [a for a in sys.argv if a != "--travelled" and not a.startswith(("--seed=", "--shots="))]
    driver = args[1]
    bot_seconds = int(args[2]) if len(args) > 2 else 120
    log = open(args[3] if len(args) > 3 else "/dev/null", "w")
    options = ["--seed", seed]
    if travelled:
        options += ["--data-dir", rich_profile()]
    pipe = DrivePipe([driver] + options, stderr=log,
                     on_failure="the driver stopped at a failing command; its log says why")
    game, do, state = pipe.game, pipe.do, pipe.state

    def onwards(screen, turns=30):
        """Taps through popups as a player keen to go on would, until `screen` is on top alone."""
        for _ in range(turns):
            now = state()
            if now["popup"] == "" and now["screen"] == screen:
                return
            tap = next((b for b in ONWARDS if b in now["buttons"]), None)
            if now["popup"] != "" and tap:
                do("tap " + tap)
            do("wait 1")
        sys.exit(f"{screen} never came on top: {json.dumps(now)}")

    def shot(name):
        if shots:
            do(f"shot {shots}/{name}.png")

    def run(bot_seconds):
        cities = []
        shot("run-000")
        for ten in range(bot_seconds // 10):
            do("bot 10")
            shot(f"run-{(ten + 1) * 10:03}")
            now = state()
            if not cities or cities[-1] != now["city"]:
                cities.append(now["city"])
            if now["dead"]:
                break
        do("bench off")
        print(pipe.read_line().strip())
        print("cities:", " ".join(cities))
        game.stdin.close()
        game.wait()

    do("bench on")
    if travelled:
        do("wait 3")
        onwards("FrontUI")
        do("wait 1")
        shot("menu")
        for line in ["tap start", "wait 2"]:
            do(line)
        run(bot_seconds)
        return
    for line in ["wait 0.05", "until FrontUI", "wait 2", "tap start", "bot 40", "until SaveMePopup 30",
                 "wait 1", "tap close", "until CelebrationPopup 10"]:
        do(line)
    onwards("GameoverUI")
    for line in ["wait 5", "tap claim", "wait 2", "tap menu"]:
        do(line)
    onwards("FrontUI")
    for line in ["wait 1", "tap levelBadge", "wait 2"]:
        do(line)
    onwards("FrontUI")
    for line in ["wait 1", "tap character", "until CharacterScreen 5", "wait 2", "tap CharThemeBtn", "wait 1",
                 "tap select", "wait 1"]:
        do(line)
    onwards("CharacterScreen")
    do("tap home")
    onwards("FrontUI")
    for line in ["wait 1", "tap start", "wait 2"]:
        do(line)
    run(bot_seconds)


if __name__ == "__main__":
    main()
