#!/usr/bin/env python3
"""Writes assets/model/dartsbar_model_held_wilds.json: the machine with held
wilds, tuned to a return of 95.45 %, from the shipped model.

Held wilds keep every wild a free spin shows (grown over its whole reel, as
the free spins' expansion table has it) for the rest of the series. On the
shipped tables that returns 684.78 %: a series plays 9.55 spins on average
and each of reels 2 to 5 shows a wild in about one free spin in six, so most
series end with three or four wild reels paying every line. The base game
is left exactly as shipped (75.41 % of the return); the free spins are tuned
to give about 20 % instead of 24.6 %:

  - each free spin strip keeps one wild on reels 2, 3 and 4 (its first one;
    the others become a 19) and none on reel 5, so a series can hold at most
    three wild reels and a five-of-a-kind needs the last reel's own symbol;
  - a series starts with 5 free spins (65 %) or 7 (35 %), not 5, 7 or 10.

Run from the repository root; the result is checked and its figures printed
by `build/app/par/dartsbar-par --model assets/model/dartsbar_model_held_wilds.json`.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[1]
SHIPPED = ROOT / "assets/model/dartsbar_model.json"
OUT = ROOT / "assets/model/dartsbar_model_held_wilds.json"

WILD, NINETEEN = 2, 8
# Wilds kept on each free spin strip, by reel (0-based).
KEEP_WILDS = {0: 0, 1: 1, 2: 1, 3: 1, 4: 0}
# Row 0 of the award table: weights of 5, 7 and 10 free spins (of 10000).
AWARD_WEIGHTS = [6500, 3500, 0]


def main():
    model = json.loads(SHIPPED.read_text())
    model["about"] = (model["about"] + " This model plays with held wilds: every wild a free spin shows stays for "
                      "the rest of the series. Its free spin strips carry one wild on reels 2 to 4 and none on "
                      "reel 5, and a series starts with 5 or 7 free spins, so that it returns about 95.5 %.")
    model["held_wilds"] = True
    strip = model["reel_strips"]["free_spin"]
    for reel, keep in KEEP_WILDS.items():
        wilds = [p for p in range(len(strip)) if strip[p][reel] == WILD]
        for p in wilds[keep:]:
            strip[p][reel] = NINETEEN
    tables = {t["name"]: t for t in model["lottery_tables"]}
    award = tables["L_D_13_1"]
    award["rows"][0] = AWARD_WEIGHTS + [0] * (len(award["rows"][0]) - len(AWARD_WEIGHTS))
    assert sum(award["rows"][0]) == award["denominator"]
    text = json.dumps(model, indent=2, ensure_ascii=False)
    # One strip position or table row a line, as the shipped file is laid out.
    OUT.write_text(compact_rows(text) + "\n")


def compact_rows(text):
    """Puts each innermost list of numbers on one line."""
    out, depth_start = [], []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.rstrip().endswith("[") and i + 1 < len(lines):
            j, items = i + 1, []
            while j < len(lines) and lines[j].strip().rstrip(",").lstrip("-").replace(".", "").isdigit():
                items.append(lines[j].strip().rstrip(","))
                j += 1
            if items and j < len(lines) and lines[j].strip().startswith("]"):
                tail = lines[j].strip()[1:]
                out.append(line.rstrip() + ", ".join(items) + "]" + tail)
                i = j + 1
                continue
        out.append(line)
        i += 1
    return "\n".join(out)


if __name__ == "__main__":
    main()
