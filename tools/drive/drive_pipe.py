"""The driver run as a child process: one command a line in, and `state` answered by a line of JSON."""
import json
import pathlib
import subprocess
import sys
import tempfile


def rich_profile():
    """A data directory holding the save of a player far into the game (tools/fuzz/rich_profile.py)."""
    data = tempfile.mkdtemp()
    subprocess.run([sys.executable, pathlib.Path(__file__).parents[1] / "fuzz/rich_profile.py", data], check=True)
    return data


class DrivePipe:
    def __init__(self, command, stderr=subprocess.DEVNULL, on_failure="the driver stopped at a failing command",
                 env=None):
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                                     text=True, bufsize=1, env=env)
        self.on_failure = on_failure

    def do(self, line):
        self.game.stdin.write(line + "\n")
        self.game.stdin.flush()

    def read_line(self):
        return self.game.stdout.readline()

    def state(self):
        self.do("state")
        line = self.read_line()
        if not line:
            sys.exit(self.on_failure)
        return json.loads(line)
