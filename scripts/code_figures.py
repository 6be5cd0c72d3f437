#!/usr/bin/env python3
"""Figures of the code's shape: the largest files and functions, and the
headers most included (directly, and by how many translation units reach them
through other headers). Reads the sources only.

    scripts/code_figures.py [--top N] [ROOT]
"""
import argparse
import os
import re
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# A function body opens where a line ends in ") {" or ") const {" (or a
# trailing return / override / noexcept form) at namespace or class depth.
SIGNATURE = re.compile(r'^[^\s#/][^;{}]*\)\s*(const\s*)?(noexcept\s*)?(override\s*)?(->\s*[\w:<>]+\s*)?\{\s*$')


def sources(root):
    for top in ("src", "app"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, f), root)


def functions(path, text):
    lines = text.split("\n")
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if SIGNATURE.match(line) and not line.lstrip().startswith(("if", "for", "while", "switch", "else", "catch")):
            depth = 0
            j = i
            while j < len(lines):
                depth += lines[j].count("{") - lines[j].count("}")
                if depth <= 0 and j > i:
                    break
                j += 1
            name = re.sub(r"\s+", " ", line.strip())[:90]
            out.append((j - i + 1, path, i + 1, name))
            i = j
        i += 1
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root", nargs="?", default=".")
    ap.add_argument("--top", type=int, default=10)
    a = ap.parse_args()
    texts = {p: open(os.path.join(a.root, p), encoding="utf-8", errors="replace").read() for p in sources(a.root)}

    print("Largest files (lines):")
    for n, p in sorted(((t.count("\n"), p) for p, t in texts.items()), reverse=True)[: a.top]:
        print(f"  {n:6d}  {p}")

    print("Largest functions (lines):")
    funcs = [f for p, t in texts.items() if p.endswith(".cpp") for f in functions(p, t)]
    for n, p, line, name in sorted(funcs, reverse=True)[: a.top]:
        print(f"  {n:6d}  {p}:{line}  {name}")

    # Includes resolved against src/ and app/ (the project's include roots).
    def resolve(inc, frm):
        for base in ("src", os.path.dirname(frm), "app", "app/lib"):
            cand = os.path.normpath(os.path.join(base, inc))
            if cand in texts:
                return cand
        return None

    direct = {p: {r for r in (resolve(i, p) for i in INCLUDE.findall(t)) if r} for p, t in texts.items()}
    fan_in = defaultdict(int)
    for p, incs in direct.items():
        for h in incs:
            fan_in[h] += 1
    reach = defaultdict(int)
    memo = {}

    def closure(p, stack=()):
        if p in memo:
            return memo[p]
        seen = set()
        for h in direct.get(p, ()):
            if h in stack:
                continue
            seen.add(h)
            seen |= closure(h, stack + (p,))
        memo[p] = seen
        return seen

    units = [p for p in texts if p.endswith(".cpp")]
    for u in units:
        for h in closure(u):
            reach[h] += 1
    print(f"Most included headers (direct includes; translation units reaching it, of {len(units)}):")
    for h in sorted(reach, key=lambda h: (reach[h], fan_in[h]), reverse=True)[: a.top]:
        print(f"  {fan_in[h]:5d} {reach[h]:5d}  {h}")


if __name__ == "__main__":
    main()
