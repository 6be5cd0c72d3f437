#!/usr/bin/env python3
"""Writes the SVG art of the front end: the loading panel (assets/loading/),
the title screen (assets/title/) and the option screens (assets/option/).
Run it again after changing a drawing; the output is committed. Gradients
use percentages (the rasterizer needs them so); SVG text is not drawn, so
every word on these screens is a label of the game, not part of the art."""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def lin(id_, stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(id_, stops, cx="50%", cy="50%", r="50%"):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def board(cx, cy, r):
    """A darts board of radius r: doubles, singles, trebles and the bull."""
    out = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#141010" stroke="#c9a24a" stroke-width="{r * 0.05:.1f}"/>'
    rings = ((0.80, 0.70, True), (0.70, 0.48, False), (0.48, 0.40, True), (0.40, 0.12, False))
    for i in range(20):
        a0 = math.radians(i * 18 - 9 - 90)
        a1 = math.radians(i * 18 + 9 - 90)
        dark = i % 2 == 0
        for ro, ri, coloured in rings:
            fill = ("#c8102e" if dark else "#1b8a3a") if coloured else ("#1a1a1a" if dark else "#f3e6c4")
            ro_, ri_ = ro * r, ri * r
            out += (f'<path d="M{cx + ri_ * math.cos(a0):.1f},{cy + ri_ * math.sin(a0):.1f} '
                    f'L{cx + ro_ * math.cos(a0):.1f},{cy + ro_ * math.sin(a0):.1f} '
                    f'A{ro_:.1f},{ro_:.1f} 0 0 1 {cx + ro_ * math.cos(a1):.1f},{cy + ro_ * math.sin(a1):.1f} '
                    f'L{cx + ri_ * math.cos(a1):.1f},{cy + ri_ * math.sin(a1):.1f} '
                    f'A{ri_:.1f},{ri_:.1f} 0 0 0 {cx + ri_ * math.cos(a0):.1f},{cy + ri_ * math.sin(a0):.1f} Z" '
                    f'fill="{fill}"/>')
    out += (f'<circle cx="{cx}" cy="{cy}" r="{r * 0.12:.1f}" fill="#1b8a3a"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.06:.1f}" fill="#c8102e"/>')
    return out


# ---- loading panel -------------------------------------------------------------------

def loading():
    art = {}
    # A spinning board ringed by a neon arc that fades along its length.
    arc = ""
    for i in range(24):
        a = math.radians(i * 15 - 90)
        alpha = 0.08 + 0.92 * (i / 23)
        x, y = 100 + 88 * math.cos(a), 100 + 88 * math.sin(a)
        arc += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{3 + 4 * i / 23:.1f}" fill="#ff4fa3" opacity="{alpha:.2f}"/>'
    art["spinner"] = svg(200, 200, board(100, 100, 66) + arc)
    art["glow"] = svg(1136, 640, '<rect width="1136" height="640" fill="url(#g)"/>',
                      rad("g", ((0, "#ff4fa3", 0.22), (45, "#5a1a3a", 0.10), (100, "#000000", 0)), cy="45%", r="55%"))
    return art


def write(folder, art):
    out = os.path.join(ROOT, folder)
    os.makedirs(out, exist_ok=True)
    for name, text in art.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    write("loading", loading())
