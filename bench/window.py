#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The window's figures under a virtual X display, as ratios to an empty SDL loop built here.

    python3 bench/window.py [--seconds S] [--rounds R] [--launches N] [--long MINUTES]
                            [--only launch,cpu,long] [--epochs build/release/epochs]

Measures, for the game and for bench/window/EmptyLoop.c (a window that clears and presents 60 times a
second with the renderer and pacing the game picks without a graphics device):
  - CPU on a still board for S seconds, both windows open side by side, then while a card is held and
    circled for S seconds, in R rounds that take the two in turns (the ratio is the median round's);
  - the time from starting the process to its "First frame shown" line, the two launched in turns N times
    (the ratio is the median launch pair's);
  - the game's peak memory (VmHWM) after all of that;
  - with --long, the game's memory over a long session: MINUTES of cards dropped for 15 s, one held
    and circled for 10 s and the board left still for 10 s, over and over, its resident memory read
    every 5 s; flat means the growth an hour (a least-squares line through the readings after the first
    minute) is nothing beside the memory itself.
Needs Xvfb and xdotool (apt-get install xvfb xdotool) and a C compiler with SDL2's headers.
"""
import argparse
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")
WINDOW_W, WINDOW_H = 450, 800
# Cell (2, 4) of the board, in window pixels: world (-0.375, -0.375) in a 5.4 x 9.6 frame.
CARD_X, CARD_Y = 194, 431
CELL = 62  # a cell's side in window pixels: 0.75 of the frame's 5.4 across 450 pixels
SAVE = {
    "tutorialComplete": True,
    "sourceFood": 500,
    "activeGridObjects": [
        {"gridX": x, "gridY": y, "cardType": (x + y) % 3, "cardLevel": 1 + (x * y) % 2}
        for x, y in [(2, 4), (0, 0), (5, 7), (0, 7), (5, 0), (3, 2)]
    ],
}


def thread_cpu(pid):
    """CPU seconds of each of the process's threads, to the nanosecond from schedstat; None where the kernel
    does not keep it."""
    try:
        times = {}
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                times[task] = int(stat.read().split()[0]) / 1e9
        return times
    except (OSError, ValueError, IndexError):
        return None


def ticks_cpu(pid):
    """CPU seconds of the whole process in clock ticks: a hundredth of a second, coarse beside a window that
    uses 2 % of a core, but counting threads that have ended."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


class CpuMeter:
    """The CPU a process uses from now on. Threads come and go (the game closes its audio device after a
    silence and opens it for the next sound), and a thread's count goes with it: so each is read often
    and its last reading kept."""

    def __init__(self, pid):
        self.pid = pid
        self.start = thread_cpu(pid)
        self.last = dict(self.start) if self.start is not None else None
        self.start_ticks = ticks_cpu(pid)

    def poll(self):
        if self.last is not None:
            self.last.update(thread_cpu(self.pid) or {})

    def seconds(self):
        if self.last is None:
            return ticks_cpu(self.pid) - self.start_ticks
        self.poll()
        return sum(value - self.start.get(task, 0.0) for task, value in self.last.items())


def wait_measuring(meters, seconds=None, helper=None):
    """Sleeps for `seconds`, or until `helper` ends, reading the meters every 20 ms."""
    end = time.monotonic() + seconds if seconds is not None else None
    while (helper.poll() is None) if helper else time.monotonic() < end:
        for meter in meters:
            meter.poll()
        time.sleep(0.02)


def peak_memory_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    return server, ":" + number


def find_window(env, name):
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise RuntimeError(f"no window named {name}")


def park(env, window):
    """Moves a window off to the side, out from under the pointer, where it goes on running."""
    subprocess.run(["xdotool", "windowmove", window, str(WINDOW_W + 100), "0"], env=env, check=True)


def drag_in_circles(env, window, seconds):
    """Holds the left button on the card and circles it around its cell, 60 moves a second."""
    subprocess.run(["xdotool", "windowmove", window, "0", "0"], env=env, check=True)
    time.sleep(0.3)
    steps = int(seconds * 60)
    chain = ["xdotool", "mousemove", str(CARD_X), str(CARD_Y), "mousedown", "1", "sleep", "0.2"]
    for i in range(steps):
        angle = i * 0.1
        chain += ["mousemove", str(round(CARD_X + 25 * math.cos(angle))),
                  str(round(CARD_Y + 25 * math.sin(angle))), "sleep", "0.0166"]
    chain += ["mouseup", "1"]
    return subprocess.Popen(chain, env=env)


def play_moves(env, window, seconds):
    """A drop about every 0.8 s for `seconds`: the card in cell (2, 4) is dragged onto cell (2, 5),
    moving or swapping it, and back again; each is a round while the board is in play."""
    subprocess.run(["xdotool", "windowmove", window, "0", "0"], env=env, check=True)
    time.sleep(0.3)
    chain = ["xdotool"]
    for i in range(int(seconds / 0.8)):
        start, end = (CARD_Y, CARD_Y + CELL) if i % 2 == 0 else (CARD_Y + CELL, CARD_Y)
        chain += ["mousemove", str(CARD_X), str(start), "mousedown", "1", "sleep", "0.05"]
        for step in range(1, 11):
            chain += ["mousemove", str(CARD_X), str(round(start + (end - start) * step / 10)), "sleep", "0.016"]
        chain += ["mouseup", "1", "sleep", "0.59"]
    return subprocess.Popen(chain, env=env)


def measure(pid, seconds, during=None):
    meter = CpuMeter(pid)
    start = time.monotonic()
    helper = during() if during else None
    wait_measuring([meter], None if helper else seconds, helper)
    elapsed = time.monotonic() - start
    return meter.seconds() / elapsed


def prepared_folder():
    folder = tempfile.mkdtemp(prefix="epochs-window-bench-")
    with open(os.path.join(folder, "saveData.json"), "w") as file:
        json.dump(SAVE, file)
    return folder


def game_rounds(folder):
    """The rounds the game in `folder` has saved, None when its save says none."""
    try:
        with open(os.path.join(folder, "saveData.json")) as file:
            return json.load(file).get("roundsPlayed")
    except (OSError, ValueError):
        return None


def launch(command, env, folder):
    """Starts the program and times it to its "First frame shown" line on standard error."""
    log = open(os.path.join(folder, "stderr.txt"), "w+")
    start = time.monotonic()
    game = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=log)
    shown = None
    deadline = start + 20
    while time.monotonic() < deadline:
        log.seek(0)
        if "First frame shown" in log.read():
            shown = time.monotonic() - start
            break
        time.sleep(0.002)
    return game, shown


def launch_game(epochs, env):
    folder = prepared_folder()
    # The window's remembered size would move the card the bench holds: each launch has its own.
    env = dict(env, XDG_CONFIG_HOME=folder)
    game, shown = launch([epochs, "--data-dir", folder, "--verbose"], env, folder)
    return game, folder, shown


def launch_time(command_and_folder):
    process, folder, shown = command_and_folder()
    stop(process, folder)
    return None if shown is None else shown * 1000


def launch_pairs(empty, game, launches):
    """Launch times in ms of the empty loop and the game, started in turns so that both meet the same
    load; a pair in which either never showed a frame is left out. Which of the two goes first changes
    from pair to pair: a launch right after the game's was found to start up to twice as fast as one
    after the empty loop's (the virtual display and the machine still busy with the one that went), so
    a fixed order had measured the loop fast and the game slow."""
    pairs = []
    for turn in range(launches):
        if turn % 2 == 0:
            first = launch_time(empty)
            second = launch_time(game)
        else:
            second = launch_time(game)
            first = launch_time(empty)
        if first is not None and second is not None:
            pairs.append((first, second))
    return pairs


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def growth_per_hour(readings):
    """The slope of a least-squares line through (seconds, MiB) readings, in MiB an hour."""
    n = len(readings)
    if n < 2:
        return float("nan")
    mean_t = sum(t for t, _ in readings) / n
    mean_m = sum(m for _, m in readings) / n
    spread = sum((t - mean_t) ** 2 for t, _ in readings)
    if spread == 0:
        return float("nan")
    return sum((t - mean_t) * (m - mean_m) for t, m in readings) / spread * 3600


def long_session(epochs, env, minutes):
    """Readings (seconds since the start, resident MiB) of the game over a long session, its peak and
    the rounds it saved: drops for 15 s, a card held and circled for 10 s, the board left still for
    10 s, over and over. The drops play rounds until the first technology panel asks for a choice;
    from then on they press and release on the panel."""
    game, folder, _ = launch_game(epochs, env)
    window = find_window(env, "Epochs")
    time.sleep(4)
    readings = []
    began = time.monotonic()
    end = began + minutes * 60

    def read_while(helper, seconds):
        until = time.monotonic() + seconds
        while time.monotonic() < until or (helper is not None and helper.poll() is None):
            readings.append((time.monotonic() - began, resident_mib(game.pid)))
            time.sleep(5)

    try:
        while time.monotonic() < end:
            read_while(play_moves(env, window, 15), 15)
            read_while(drag_in_circles(env, window, 10), 10)
            read_while(None, 10)
        peak = peak_memory_mib(game.pid)
        rounds = game_rounds(folder)
    finally:
        stop(game, folder)
    return readings, peak, rounds


def stop(process, folder=None):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
    if folder:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--launches", type=int, default=11, help="launches of each, in turns")
    parser.add_argument("--rounds", type=int, default=5, help="drags of each, in turns")
    parser.add_argument("--long", type=float, default=0.0, help="minutes of the long session")
    parser.add_argument("--only", default=None,
                        help="the figures to measure, of launch, cpu and long (all those asked for)")
    parser.add_argument("--epochs", default=os.path.join(ROOT, "build", "release", "epochs"))
    args = parser.parse_args()
    only = set(args.only.split(",")) if args.only else {"launch", "cpu"} | ({"long"} if args.long else set())
    if "long" in only and not args.long:
        args.long = 20.0
    for tool in ("Xvfb", "xdotool", "cc", "pkg-config"):
        if shutil.which(tool) is None:
            sys.exit(f"window bench: {tool} is missing (apt-get install xvfb xdotool gcc pkg-config)")
    if not os.access(args.epochs, os.X_OK):
        sys.exit(f"window bench: no game at {args.epochs}; build it first (scripts/build.sh release)")

    scratch = tempfile.mkdtemp(prefix="epochs-empty-loop-")
    empty = os.path.join(scratch, "empty_loop")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                           check=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", empty, os.path.join(ROOT, "bench", "window", "EmptyLoop.c")] + flags,
                   check=True)

    server, display = start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_RENDER_DRIVER", None)
    env.pop("SDL_FRAMEBUFFER_ACCELERATION", None)
    try:
        def launch_empty():
            folder = tempfile.mkdtemp(prefix="epochs-empty-launch-")
            process, shown = launch([empty], env, folder)
            return process, folder, shown

        load_before = os.getloadavg()
        launches = []
        if "launch" in only:
            launches = launch_pairs(launch_empty, lambda: launch_game(args.epochs, env), args.launches)

        drags = []
        peak = None
        if "cpu" in only:
            # Both run side by side, so that both meet the same load on a shared machine: still together,
            # then dragged in turns, the other parked beside it.
            loop = subprocess.Popen([empty], env=env, stderr=subprocess.DEVNULL)
            loop_window = find_window(env, "Empty loop")
            park(env, loop_window)
            game, folder, _ = launch_game(args.epochs, env)
            game_window = find_window(env, "Epochs")
            time.sleep(4)  # the start-up scene and the opening cards
            meters = [CpuMeter(loop.pid), CpuMeter(game.pid)]
            began = time.monotonic()
            wait_measuring(meters, args.seconds)
            elapsed = time.monotonic() - began
            empty_still, game_still = (meter.seconds() / elapsed for meter in meters)
            for _ in range(args.rounds):
                park(env, game_window)
                empty_drag = measure(loop.pid, args.seconds,
                                     lambda: drag_in_circles(env, loop_window, args.seconds))
                park(env, loop_window)
                game_drag = measure(game.pid, args.seconds,
                                    lambda: drag_in_circles(env, game_window, args.seconds))
                drags.append((empty_drag, game_drag))
            peak = peak_memory_mib(game.pid)
            stop(game, folder)
            stop(loop)

        session = None
        if "long" in only:
            session = long_session(args.epochs, env, args.long)
    finally:
        stop(server)
        shutil.rmtree(scratch, ignore_errors=True)

    if drags:
        ratios = sorted(game / empty for empty, game in drags)
        empty_drag = statistics.median(empty for empty, _ in drags)
        game_drag = statistics.median(game for _, game in drags)
        print(f"empty loop CPU: still {empty_still:.1%}, with the drag's input {empty_drag:.1%}")
        print(f"game CPU: still {game_still:.1%}, dragging {game_drag:.1%}")
        print(f"window CPU while a card is dragged / empty loop: {statistics.median(ratios):.2f}x "
              f"(median of {len(ratios)} rounds, {ratios[0]:.2f}-{ratios[-1]:.2f})")
        print(f"window CPU on a still board / empty loop: {game_still / empty_still:.2f}x")
    if launches:
        for name, times in (("game", [g for _, g in launches]), ("empty loop", [e for e, _ in launches])):
            print(f"launch to first frame, {name}: median {statistics.median(times):.0f} ms "
                  f"(min {min(times):.0f}, max {max(times):.0f}, {len(times)} launches)")
        launch_ratios = sorted(g / e for e, g in launches)
        print(f"launch to first frame / empty loop's: {statistics.median(launch_ratios):.2f}x "
              f"(median of {len(launch_ratios)} launches in turns, {launch_ratios[0]:.2f}-{launch_ratios[-1]:.2f})")
    if peak is not None:
        print(f"window peak memory: {peak:.1f} MiB")
    if session:
        readings, long_peak, rounds = session
        settled = [(t, m) for t, m in readings if t >= 60] or readings
        print(f"long session ({args.long:g} min of drops, holds and still spells, {len(readings)} readings): "
              f"resident {settled[0][1]:.1f} MiB after the first minute, {readings[-1][1]:.1f} MiB at the end, "
              f"highest {max(m for _, m in readings):.1f} MiB, peak {long_peak:.1f} MiB; "
              f"growth {growth_per_hour(settled):+.2f} MiB an hour"
              + (f"; {rounds} rounds played" if rounds is not None else ""))
    load_after = os.getloadavg()
    print(f"load average (1, 5, 15 min): before {load_before[0]:.1f} {load_before[1]:.1f} {load_before[2]:.1f}, "
          f"after {load_after[0]:.1f} {load_after[1]:.1f} {load_after[2]:.1f}")

if __name__ == "__main__":
    main()
