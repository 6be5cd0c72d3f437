#!/usr/bin/env python3
"""Checks that two builds of the game behave the same: the simulator's JSON
for several seeds, thread counts, bet steps and held-wilds settings (timing
fields left out), and screenshots of the scenes at chosen moments (the
game scene's panels and popups opened by presses among them), compared
pixel by pixel. For changes meant to change no behaviour.

    scripts/compare_builds.py BEFORE_BUILD_DIR AFTER_BUILD_DIR

Exits 1 at any difference and names it.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

# Fields that time the run rather than describe its results.
def is_timing(key):
    return "second" in key or key in {"threads_busy_share", "busy_share"}

SIM_RUNS = [
    ["--spins", "200000", "--seed", "1", "--threads", "1"],
    ["--spins", "200000", "--seed", "20261223", "--threads", "4", "--held-wilds", "both"],
    ["--spins", "100000", "--seed", "7", "--threads", "2", "--bet-step", "9"],
]

# (scene, options, seconds of game time at which the picture is taken):
# play, spins and wins, then the panels and popups a press opens, and the
# other scenes.
SHOTS = [
    ("game", ["--seed", "7"], 1.0),
    ("game", ["--seed", "7", "--autospin", "3"], 1.2),
    ("game", ["--seed", "7", "--force-stops", "54,51,5,4,50", "--autospin", "1"], 4.5),
    ("game", ["--seed", "1", "--force-stops", "7,0,7,0,7", "--autospin", "3"], 8.5),
    ("game", ["--seed", "3", "--autospin", "5"], 9.0),
    ("game", ["--seed", "7", "--press", "AutoSpinButton@1.0,StopWhen/BigWin/Plus@1.3"], 2.0),
    ("game", ["--seed", "7", "--press", "HomeButton@1.0"], 2.0),
    ("game", ["--seed", "7", "--press", "HelpShowButton@1.0"], 2.0),
    ("game", ["--seed", "7", "--press", "PayTableButton@1.0"], 2.0),
    ("game", ["--seed", "7", "--press", "HistoryButton@1.0"], 2.0),
    ("game", ["--seed", "7", "--press", "SessionButton@1.0"], 2.0),
    ("game", ["--seed", "7", "--press", "Kem_Credit_SwitchButton@1.0"], 2.0),
    ("title", ["--press", "NetworkButton@1.0"], 2.0),
    ("option", ["--press", "CreditButton@1.0"], 2.0),
    ("option", ["--press", "ProfileButton@1.0"], 2.0),
    ("Darts_mode_game", [], 1.0),
    ("bonus", [], 3.0),
]


def strip_timing(value):
    if isinstance(value, dict):
        return {k: strip_timing(v) for k, v in value.items() if not is_timing(k)}
    if isinstance(value, list):
        return [strip_timing(v) for v in value]
    return value


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8, "8-bit pictures only"
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, b"".join(rows)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    before, after = sys.argv[1:]
    failures = 0
    for args in SIM_RUNS:
        outs = []
        for build in (before, after):
            sim = os.path.join(build, "app", "sim", "dartsbar-sim")
            out = subprocess.run([sim, *args, "--json"], check=True, capture_output=True, text=True).stdout
            outs.append(strip_timing(json.loads(out)))
        same = outs[0] == outs[1]
        failures += not same
        print(("same     " if same else "DIFFERENT") + "  dartsbar-sim " + " ".join(args))
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        for i, (scene, args, at) in enumerate(SHOTS):
            pictures, unpressed = [], False
            for name, build in (("before", before), ("after", after)):
                data = os.path.join(tmp, f"{name}{i}")
                png = os.path.join(tmp, f"{name}{i}.png")
                game = os.path.join(build, "app", "dartsbar")
                run = subprocess.run([game, "--headless", "--scene", scene, "--data-dir", data, *args,
                                      "--screenshot", png, "--at", str(at)], check=True, env=env, capture_output=True,
                                     text=True)
                # A press that finds nothing to press would compare two unopened screens.
                unpressed |= "--press: no shown button" in run.stdout + run.stderr
                pictures.append(read_png(png))
            (w0, h0, p0), (w1, h1, p1) = pictures
            differing = sum(1 for k in range(0, min(len(p0), len(p1)), 4) if p0[k:k + 4] != p1[k:k + 4])
            same = (w0, h0) == (w1, h1) and differing == 0 and not unpressed
            failures += not same
            verdict = "NOT PRESSED" if unpressed else "same     " if same else f"DIFFERENT ({differing} pixels)"
            print(verdict + f"  dartsbar --scene {scene} {' '.join(args)} at {at} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
