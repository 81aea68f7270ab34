#!/usr/bin/env python3
"""Writes the save of a player far into the game, for the drives that need one:
plenty of coins, keys and power-ups, a high level and the tutorial done.

    tools/fuzz/rich_profile.py DATA_DIRECTORY [SETTINGS_FILE]

The save is sealed with the settings' digest text, as the game seals its own."""
import hashlib
import json
import pathlib
import struct
import sys


def text(value: str) -> bytes:
    data = value.encode()
    length, out = len(data), bytearray()
    while length >= 0x80:
        out.append((length & 0x7F) | 0x80)
        length >>= 7
    out.append(length)
    return bytes(out) + data


def main() -> None:
    directory = pathlib.Path(sys.argv[1])
    settings = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else pathlib.Path(__file__).parents[2] / "data/settings.json")
    secret = json.loads(settings.read_text())["saveDigestText"].encode()
    keys = {
        "AmountOfCoins": "900000", "AmountOfKeys": "900", "AmountOfLevel": "40", "AmountOfExp": "0",
        "HighestScore": "250000", "TutorialCompleted": "True", "TutorialStep": "13", "NumberOfRuns": "120", "IsNewPlayer": "False",
        "AutoShowChangePlayerName": "False",
    }
    powerUps = ["helmet", "headstart500", "headstart2000", "flypack", "supershoes", "coinmagnet",
                "doubleMultiplier"]
    payload = struct.pack("<ii", 1, len(keys))
    for key, value in keys.items():
        payload += text(key) + text(value)
    payload += struct.pack("<i", len(powerUps))
    for name in powerUps:
        payload += text(name) + struct.pack("<i", 50)
    payload += struct.pack("<i", 0)
    digest = hashlib.sha1(secret + payload).digest()
    sealed = struct.pack("<i", len(digest)) + digest + struct.pack("<i", len(payload)) + payload
    directory.mkdir(parents=True, exist_ok=True)
    (directory / "playerdata.0").write_bytes(sealed)


main()
