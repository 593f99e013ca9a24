"""Measures the real game in real windows, on X servers of its own, against a bare OpenGL window.

usage: window.py BUILD_FOLDER [--peer COMMAND]

Each desktop is measured on its own: one small enough that the game draws its 1x sheets, one tall enough for
the 2x sheets. Then the doors into the first level are timed frame by frame, in the window that the smaller
desktop opens and in one enlarged to the height of a larger desktop. Last, under each painter, the hall's
window is resized across the size at which the 2x sheets take over, and the longest gap between its frames is
timed. With --peer, another program (a command line, run through the shell) is launched in turn with
the game and the bare window, and its start and memory are printed beside theirs: its start is taken as the
moment when its screen last changed before it stayed still, since a peer may show a new picture at each start.
The peer is given a session bus of its own where there is none.
"""

import argparse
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

SCREEN = (720, 1280)
# Of the desktop's height, as the game opens its window.
WINDOW_SHARE = 0.9
DESKTOPS = [(1920, 1080), (1280, 1400)]
LAUNCHES = 7
# How long a screen is left before it is measured, and for how long. A level untouched shows its idle hint,
# which loops, after at most 13.5 s.
HALL_SECONDS = 4
LEVEL_SECONDS = 16
MEASURED_SECONDS = 5
# A first screen that stays the same this long is taken as shown.
STILL_SECONDS = 1

# The targets. The peer's launch and memory, where no peer is given, are those of an earlier run.
LAUNCH_MS = {(1920, 1080): 336, (1280, 1400): 273}
PEER_MEMORY_MB = 117
MEMORY_SHARE = {(1920, 1080): 1.0, (1280, 1400): 1.2}
# Beside the bare window in the same run.
BARE_LAUNCH_SHARE = 1.5
BARE_MEMORY_ABOVE_MB = 60
MOVING_SHARE = 0.5
STILL_SHARE = 0.02
FRAME_RATE = 60
HALL_SHARE = {(1920, 1080): 0.10, (1280, 1400): 0.15}
# The doors: a desktop, and the window's size on it where the player has enlarged it.
DOORS = [((1920, 1080), None), ((3840, 2160), (1215, 2160))]
DOORS_RUNS = 3
# From the press of the start button: the logo leaves, the doors part and linger.
DOORS_SECONDS = 2.6
DOORS_MEDIAN_MS = 17
DOORS_LONGEST_MS = 34
# The hall's memory: within 5 MB of that of the build before the hall readied the play screen's pictures, which
# held 42.5 and 44.0 MB there.
HALL_MEMORY_MB = {(1920, 1080): 42.5 + 5, (1280, 1400): 44.0 + 5}
# A window resized across the size at which the game draws its 2x sheets: on a desktop where it opens at that
# size, shrunk a step and grown back, then dragged by its corner across and back, a step a frame.
CROSSING_DESKTOP = (2560, 1440)
CROSSING_STEP = 20
CROSSING_DRAG = list(range(1240, 1321, 8))
CROSSING_RUNS = 3
CROSSING_LONGEST_MS = 34
PAINTERS = {"the pixel painter": {}, "OpenGL": {"SDL_RENDER_DRIVER": "opengl"}}
# The doors again in the larger window, the game confined to one processor: the painter then keeps no threads
# of its own, which one processor could not run beside the frame anyway, and the frames stay within the same
# targets.
ONE_CORE = ("taskset", "-c", "0")
ONE_CORE_THREADS = 4


def window_size(desktop):
    height = int(WINDOW_SHARE * desktop[1])
    return round(height * SCREEN[0] / SCREEN[1]), height


class Desktop:
    """An X server whose pixels can be read straight from its file."""

    def __init__(self, folder, size, window=None):
        self.size, self.window = size, window or window_size(size)
        self.corner = [(whole - part) // 2 for whole, part in zip(size, self.window)]
        # Without -noreset the server starts over whenever its last client leaves.
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0", "%dx%dx24" % size]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        os.environ["DISPLAY"] = ":" + self.server.stdout.readline().strip()
        with open(Path(folder, "Xvfb_screen0"), "rb") as file:
            self.pixels = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack_from(">20I", self.pixels)
        start, stride = header[0] + 12 * header[19], header[12]
        # A grid over the window's middle, clear of its edges.
        xs = [self.corner[0] + self.window[0] * (i + 1) // 9 for i in range(8)]
        ys = [self.corner[1] + self.window[1] * (i + 1) // 10 for i in range(9)]
        self.samples = [start + y * stride + x * 4 for y in ys for x in xs]

    def close(self):
        self.server.terminate()
        self.server.wait()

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

    def shown(self):
        """Waits for the first picture that is not black."""
        for _ in range(300):
            if any(map(any, self.glance())):
                return
            time.sleep(0.1)
        sys.exit("the screen stayed black")

    def fit(self):
        """Gives the game's window the size asked for, as a player who drags its edges would."""
        if self.window == window_size(self.size):
            return
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Plinkora$", "windowsize", *map(str, self.window),
                        "windowmove", *map(str, self.corner)], check=True, stdout=subprocess.DEVNULL)
        time.sleep(1)

    def click(self, point):
        x, y = (round(corner + units * self.window[0] / SCREEN[0]) for corner, units in zip(self.corner, point))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "1"], check=True)


class FrameCount:
    """The frames that a program has presented, counted by the library that window.py loads into it, which
    also notes when each of the latest was shown."""

    TIMES = 4096

    def __init__(self, folder):
        self.path = Path(folder, "frames")
        self.path.write_bytes(bytes(8))
        self.environment = {"LD_PRELOAD": str(BUILD / "libframe-counter.so"), "PLINKORA_FRAME_COUNT": str(self.path)}

    def read(self):
        return struct.unpack("<Q", self.path.read_bytes()[:8])[0]

    def times_since(self, first):
        """When frames from number `first` on were shown, in seconds of time.monotonic()."""
        data = self.path.read_bytes()
        count = struct.unpack_from("<Q", data)[0]
        first = max(first, count - self.TIMES + 1)
        return [struct.unpack_from("<Q", data, 8 + 8 * (n % self.TIMES))[0] / 1e9 for n in range(first, count)]


@contextmanager
def running(command, environment=None, shell=False):
    process = subprocess.Popen(command if shell else [str(word) for word in command], shell=shell,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
                               env={**os.environ, **(environment or {})})
    try:
        yield process
    finally:
        os.killpg(process.pid, 15)
        process.wait()
        time.sleep(0.1)


def process_tree(process):
    """The process and, for a peer started through the shell, its children."""
    found, queue = [], [process.pid]
    while queue:
        pid = queue.pop()
        found.append(pid)
        for task in Path(f"/proc/{pid}/task").glob("*/children"):
            queue += [int(child) for child in task.read_text().split()]
    return found


def resident_megabytes(process):
    return sum(int(Path(f"/proc/{pid}/statm").read_text().split()[1]) for pid in process_tree(process)) \
        * mmap.PAGESIZE / 1e6


def processor_seconds(process):
    threads = [thread for pid in process_tree(process) for thread in Path(f"/proc/{pid}/task").glob("*/schedstat")]
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def launch_milliseconds(desktop, command, settled, shell=False, environment=None):
    """From the start of the process until the screen shows what it settles on. With nothing to settle on,
    as for a peer that deals a new board at each start, until the picture that then stays still came."""
    start = time.perf_counter()
    with running(command, environment, shell=shell):
        if settled is None:
            return still_since(desktop, start, command)
        while desktop.glance() != settled:
            if time.perf_counter() - start > 10:
                sys.exit(f"{command} never showed its first screen")
            time.sleep(0.001)
        return (time.perf_counter() - start) * 1000


def still_since(desktop, start, command):
    """In milliseconds from `start`, when the screen last changed before it stayed still, not black, for
    STILL_SECONDS."""
    last, changed = desktop.glance(), time.perf_counter()
    while time.perf_counter() - changed < STILL_SECONDS or not any(map(any, last)):
        if time.perf_counter() - start > 10 + STILL_SECONDS:
            sys.exit(f"{command} never showed a still first screen")
        time.sleep(0.001)
        now = desktop.glance()
        if now != last:
            last, changed = now, time.perf_counter()
    return (changed - start) * 1000


@contextmanager
def session_bus():
    """The session bus that a desktop program expects, for the peer: the one there is, or one of its own."""
    if os.environ.get("DBUS_SESSION_BUS_ADDRESS") or not shutil.which("dbus-daemon"):
        yield {}
        return
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        yield {"DBUS_SESSION_BUS_ADDRESS": daemon.stdout.readline().strip()}
    finally:
        daemon.terminate()
        daemon.wait()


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
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    store = sqlite3.connect(folder / "preferences.db")
    with store:
        store.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)")
        store.executemany("INSERT INTO preferences VALUES (?, ?)", values.items())
    store.close()


def store_consent(folder):
    """A player who has agreed to the terms, and no more: the hall's button leads into the first level."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    store = sqlite3.connect(folder / "preferences.db")
    with store:
        store.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)")
        store.execute("INSERT INTO preferences VALUES ('PrivacyAgreementDeclared', 1)")
    store.close()


def start_button(folder):
    """Where the hall's start button is, as the driver finds it."""
    command = [BUILD / "plinkora-drive", "--data-dir", folder]
    answers = subprocess.run(command, input="wait 2\ntree\n", capture_output=True, text=True, check=True).stdout
    nodes = json.loads(answers.splitlines()[-1])["nodes"]
    x, y, width, height = [node for node in nodes if node.get("key") == "startGameBtn"][-1]["rect"]
    return x + width / 2, y + height / 2


def door_gaps(desktop, folder, prefix=()):
    """The gaps between frames, in milliseconds, from the press of the start button through the doors, and the
    threads that the game then has. `prefix` comes before the game's command line."""
    store_consent(folder / "player")
    button = start_button(folder / "player")
    frames = FrameCount(folder)
    with running([*prefix, BUILD / "plinkora", "--data-dir", folder / "player"], frames.environment) as process:
        desktop.shown()
        desktop.fit()
        time.sleep(HALL_SECONDS)
        first, pressed = frames.read(), time.monotonic()
        desktop.click(button)
        time.sleep(DOORS_SECONDS + 0.5)
        times = [at for at in frames.times_since(first) if at <= pressed + DOORS_SECONDS]
        threads = len(list(Path(f"/proc/{process.pid}/task").iterdir()))
    return [(later - earlier) * 1000 for earlier, later in zip(times, times[1:])], threads


def measure_doors(desktop, folder, one_core=False):
    medians, longest, threads = [], [], 0
    for _ in range(DOORS_RUNS):
        gaps, threads = door_gaps(desktop, folder, ONE_CORE if one_core else ())
        medians.append(statistics.median(gaps))
        longest.append(max(gaps))
    where = ", on one core" if one_core else ""
    print(f"desktop {'%dx%d' % desktop.size}, window {'%dx%d' % desktop.window}, the doors into the first level{where}")
    print(f"  gap between frames            {statistics.median(medians):.1f} ms median, longest "
          f"{statistics.median(longest):.0f} ms (runs: {', '.join(f'{gap:.0f}' for gap in longest)}) "
          f"(to reach: {DOORS_MEDIAN_MS} ms median, {DOORS_LONGEST_MS} ms longest)")
    if one_core:
        print(f"  threads after the doors       {threads} (to reach: {ONE_CORE_THREADS} or fewer)")


def crossing_gaps(desktop, folder, environment):
    """The longest gap between frames, in milliseconds, as the hall's window is shrunk across the size of the
    screen, grown back, and dragged by its corner across and back."""
    store_consent(folder / "player")
    frames = FrameCount(folder)
    sized = lambda height: [str(round(height * SCREEN[0] / SCREEN[1])), str(height)]
    with running([BUILD / "plinkora", "--data-dir", folder / "player"], {**frames.environment, **environment}):
        desktop.shown()
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Plinkora$"], check=True,
                                capture_output=True, text=True).stdout.split()[0]
        time.sleep(HALL_SECONDS)
        longest = []
        drag = CROSSING_DRAG + CROSSING_DRAG[-2::-1]
        for heights in ([SCREEN[1] - CROSSING_STEP], [SCREEN[1]], drag):
            steps = [word for height in heights for word in ["windowsize", window, *sized(height), "sleep", "0.016"]]
            first, start = frames.read(), time.monotonic()
            subprocess.run(["xdotool", *steps], check=True)
            end = time.monotonic()
            time.sleep(1)
            times = [at for at in frames.times_since(first) if at <= end + 0.5]
            # Between the frames shown until half a second after the last change, and until the first of them.
            gaps = [(later - earlier) * 1000 for earlier, later in zip(times, times[1:])]
            longest.append(max(gaps + [(times[0] - start) * 1000 if times else 1000]))
    return longest


def measure_crossing(desktop, folder):
    for painter, environment in PAINTERS.items():
        runs = [crossing_gaps(desktop, folder, environment) for _ in range(CROSSING_RUNS)]
        shrunk, grown, dragged = (statistics.median(run[i] for run in runs) for i in range(3))
        print(f"desktop {'%dx%d' % desktop.size}, the hall's window resized across "
              f"{SCREEN[0]}x{SCREEN[1]}, {painter}")
        print(f"  longest gap between frames    {shrunk:.0f} ms shrunk, {grown:.0f} ms grown, {dragged:.0f} ms "
              f"dragged by its corner (runs: {'; '.join(', '.join(f'{gap:.0f}' for gap in run) for run in runs)})"
              f" (to reach: {CROSSING_LONGEST_MS} ms)")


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


def moving_cost(process, frames, settle):
    """The share of a core and the frames a second, over a few seconds of a screen that nobody touches."""
    time.sleep(settle)
    seconds, presented, start = processor_seconds(process), frames.read(), time.perf_counter()
    time.sleep(MEASURED_SECONDS)
    length = time.perf_counter() - start
    return (processor_seconds(process) - seconds) / length, (frames.read() - presented) / length


def measure(desktop, folder, peer, bus):
    bare = [BUILD / "bare-window", *desktop.window]
    game = [BUILD / "plinkora", "--data-dir", folder / "player"]
    frames = FrameCount(folder)
    figures = {}

    with running(bare) as process:
        bare_screen, bare_memory = desktop.settled(), resident_megabytes(process)
    shutil.rmtree(folder / "player", ignore_errors=True)
    with running(game, frames.environment) as process:
        consent_screen, before = desktop.settled(), processor_seconds(process)
        figures["memory"] = resident_megabytes(process)
        time.sleep(MEASURED_SECONDS)
        figures["still"] = (processor_seconds(process) - before) / MEASURED_SECONDS
    if peer:
        with running(peer, bus, shell=True) as process:
            desktop.settled()
            figures["peer memory"] = resident_megabytes(process)

    times = {"bare": [], "game": [], "peer": []}
    for _ in range(LAUNCHES):
        shutil.rmtree(folder / "player")
        times["bare"].append(launch_milliseconds(desktop, bare, bare_screen))
        times["game"].append(launch_milliseconds(desktop, game, consent_screen))
        if peer:
            times["peer"].append(launch_milliseconds(desktop, peer, None, shell=True, environment=bus))
    launch = {name: statistics.median(values) for name, values in times.items() if values}

    level = largest_level()
    store_progress(folder / "player", level)
    points = way_to_level(folder / "player", level)
    with running(game, frames.environment) as process:
        figures["hall"] = moving_cost(process, frames, HALL_SECONDS)
        figures["hall memory"] = resident_megabytes(process)
        for point in points:
            desktop.click(point)
            time.sleep(2)
        figures["play"] = moving_cost(process, frames, LEVEL_SECONDS)
        figures["level memory"] = resident_megabytes(process)

    size, window = "%dx%d" % desktop.size, "%dx%d" % desktop.window
    # Without a peer in the run, the peer's figures from an earlier one stand in.
    source = "the peer's" if peer else "the peer's, measured elsewhere"
    target_ms = launch["peer"] if peer else LAUNCH_MS[desktop.size]
    target_mb = MEMORY_SHARE[desktop.size] * (figures["peer memory"] if peer else PEER_MEMORY_MB)
    print(f"desktop {size}, window {window}")
    print(f"  launch to the consent screen  {launch['game']:.0f} ms, {launch['game'] / launch['bare']:.2f} x the bare "
          f"window's {launch['bare']:.0f} ms (to reach: {source} {target_ms:.0f} ms, and {BARE_LAUNCH_SHARE} x)")
    print(f"  memory on the consent screen  {figures['memory']:.0f} MB, {figures['memory'] - bare_memory:.0f} MB "
          f"above the bare window (to reach: {target_mb:.0f} MB, {MEMORY_SHARE[desktop.size]:.1f} x {source})")
    print(f"  memory in the hall            {figures['hall memory']:.1f} MB (to reach: "
          f"{HALL_MEMORY_MB[desktop.size]:.1f} MB)")
    print(f"  memory on level {level}          {figures['level memory']:.0f} MB, "
          f"{figures['level memory'] - bare_memory:.0f} MB above the bare window (to reach: {BARE_MEMORY_ABOVE_MB} MB)")
    print(f"  the still consent screen      {figures['still'] * 100:.2f} % of a core (to reach: {STILL_SHARE:.0%})")
    for name, screen, target in (("the animated hall", "hall", HALL_SHARE[desktop.size]),
                                 ("the untouched level", "play", MOVING_SHARE)):
        share, rate = figures[screen]
        print(f"  {name:<29} {share * 100:.0f} % of a core at {rate:.0f} frames a second "
              f"(to reach: {target:.0%} at {FRAME_RATE})")


def main():
    global BUILD
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--peer", help="a command line to compare with, run through the shell")
    parser.add_argument("--doors", action="store_true", help="only time the doors")
    parser.add_argument("--crossing", action="store_true", help="only time the resizes across the screen's size")
    options = parser.parse_args()
    BUILD = options.build
    # Sound is mixed as on a desktop, for nobody.
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    for size in [] if options.doors or options.crossing else DESKTOPS:
        with tempfile.TemporaryDirectory() as folder:
            desktop = Desktop(folder, size)
            try:
                with session_bus() as bus:
                    measure(desktop, Path(folder), options.peer, bus)
            finally:
                desktop.close()
    doors = [] if options.crossing else [*((door, False) for door in DOORS), (DOORS[-1], True)]
    for (size, window), one_core in doors:
        with tempfile.TemporaryDirectory() as folder:
            desktop = Desktop(folder, size, window)
            try:
                measure_doors(desktop, Path(folder), one_core)
            finally:
                desktop.close()
    if not options.doors:
        with tempfile.TemporaryDirectory() as folder:
            desktop = Desktop(folder, CROSSING_DESKTOP)
            try:
                measure_crossing(desktop, Path(folder))
            finally:
                desktop.close()


if __name__ == "__main__":
    main()
