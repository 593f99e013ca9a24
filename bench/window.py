"""Measures the real game in a real window, on an X server of its own, against a bare OpenGL window.

usage: window.py BUILD_FOLDER
"""

import json
import mmap
import os
import shutil
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(sys.argv[1])
# The game takes nine tenths of the desktop's height, which makes its window 540 x 960.
DESKTOP = (600, 1067)
WINDOW = (540, 960)
CORNER = [(desktop - window) // 2 for desktop, window in zip(DESKTOP, WINDOW)]
LAUNCHES = 9


class Desktop:
    """An X server whose pixels can be read straight from its file."""

    def __init__(self, folder):
        # Without -noreset the server starts over whenever its last client leaves.
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0", "%dx%dx24" % DESKTOP]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        os.environ["DISPLAY"] = ":" + self.server.stdout.readline().strip()
        with open(Path(folder, "Xvfb_screen0"), "rb") as file:
            self.pixels = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack_from(">20I", self.pixels)
        start, stride = header[0] + 12 * header[19], header[12]
        self.samples = [start + y * stride + x * 4 for y in range(100, 1000, 100) for x in range(60, 560, 70)]

    def glance(self):
        return [self.pixels[at : at + 3] for at in self.samples]

    def settled(self):
        """The first picture that is not black and stays for a second."""
        for _ in range(30):
            before = self.glance()
            time.sleep(1)
            if self.glance() == before and any(map(any, before)):
                return before
        sys.exit("the screen never settled")

    @staticmethod
    def click(point):
        x, y = (round(corner + units * WINDOW[0] / 720) for corner, units in zip(CORNER, point))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "1"], check=True)


@contextmanager
def running(*command):
    process = subprocess.Popen([str(word) for word in command], stderr=subprocess.DEVNULL)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()
        time.sleep(0.1)


def resident_megabytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 1e6


def processor_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def launch_milliseconds(desktop, command, settled):
    """From the start of the process until the screen shows what it settles on."""
    start = time.perf_counter()
    with running(*command):
        while desktop.glance() != settled:
            if time.perf_counter() - start > 10:
                sys.exit(f"{command[0]} never showed its first screen")
            time.sleep(0.001)
        return (time.perf_counter() - start) * 1000


def largest_level():
    rows = json.loads((BUILD / "share/plinkora/BinConfigData/chapter.json").read_text())
    return max(rows, key=lambda row: sum(key > 100 for key in row["matrixFixedCardLayout"]))["id"]


def store_progress(folder, reached):
    """A player who has done the guide and passed every level before `reached`."""
    chapters = {}
    for chapter, level in (divmod(number, 10) for number in range(reached - 1)):
        results = chapters.setdefault(chapter + 1, {"mCurChapter": chapter + 1, "mList": []})["mList"]
        results.append({"mChapter": chapter + 1, "mCustoms": level + 1, "mStar": 3, "mIsPass": True})
    guide = dict.fromkeys(["noviceGuideNumberTwo", "isPassGuideLevelID", "isOverNoviceGuideLevel"], True)
    values = {
        "PlinkORAChapterRecord": json.dumps({"recordDict": chapters}),
        "NoviceGuide": json.dumps(guide),
        "MaxLevelID": reached,
        "PrivacyAgreementDeclared": 1,
    }
    folder.mkdir()
    store = sqlite3.connect(folder / "preferences.db")
    with store:
        store.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)")
        store.executemany("INSERT INTO preferences VALUES (?, ?)", values.items())
    store.close()


def way_to_level(folder, level):
    """The points to click, from the hall on, as the driver finds them."""
    points = []
    for wanted in (lambda node: node.get("key") == "startGameBtn", lambda node: node.get("text") == str(level)):
        commands = "".join(f"wait 2\ndown {x} {y}\nup\n" for x, y in points) + "wait 2\ntree\n"
        command = [BUILD / "plinkora-drive", "--data-dir", folder]
        answers = subprocess.run(command, input=commands, capture_output=True, text=True, check=True).stdout
        x, y, width, height = list(filter(wanted, json.loads(answers.splitlines()[-1])["nodes"]))[-1]["rect"]
        points.append((x + width / 2, y + height / 2))
    return points


def measure(desktop, folder):
    bare = [BUILD / "bare-window", *WINDOW]
    game = [BUILD / "plinkora", "--data-dir", folder / "player"]

    with running(*bare) as process:
        bare_screen, bare_memory = desktop.settled(), resident_megabytes(process)
    with running(*game) as process:
        consent_screen, before = desktop.settled(), processor_seconds(process)
        time.sleep(5)
        still = (processor_seconds(process) - before) / 5

    bare_times, game_times = [], []
    for _ in range(LAUNCHES):
        shutil.rmtree(folder / "player")
        bare_times.append(launch_milliseconds(desktop, bare, bare_screen))
        game_times.append(launch_milliseconds(desktop, game, consent_screen))
    bare_time, game_time = statistics.median(bare_times), statistics.median(game_times)

    shutil.rmtree(folder / "player")
    level = largest_level()
    store_progress(folder / "player", level)
    points = way_to_level(folder / "player", level)
    with running(*game) as process:
        for point in points:
            time.sleep(2)
            desktop.click(point)
        time.sleep(4)
        memory = resident_megabytes(process)

    print(f"launch to the consent screen  {game_time:.0f} ms, {game_time / bare_time:.2f} x the bare window's "
          f"{bare_time:.0f} ms (to reach: 1.5 x)")
    print(f"memory on level {level}           {memory:.0f} MB, {memory - bare_memory:.0f} MB above the bare window "
          "(to reach: 60 MB)")
    print(f"the still consent screen      {still * 100:.2f} % of a core (to reach: 2 %)")


def main():
    # Sound is mixed as on a desktop, for nobody.
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    with tempfile.TemporaryDirectory() as folder:
        desktop = Desktop(folder)
        try:
            measure(desktop, Path(folder))
        finally:
            desktop.server.terminate()
            desktop.server.wait()


if __name__ == "__main__":
    main()
