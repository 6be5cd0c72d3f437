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


# ---- title screen ---------------------------------------------------------------------

def title():
    art = {}
    # The neon sign behind the game's name: a dark plate in a double pink
    # tube, a board at its left and darts flying in from the right.
    defs = (lin("plate", ((0, "#2a0c1e", 1), (100, "#0c0309", 1))) +
            rad("halo", ((0, "#ff4fa3", 0.55), (70, "#ff4fa3", 0.08), (100, "#ff4fa3", 0))))
    dart = ('<g transform="translate({x},{y}) rotate({a})">'
            '<polygon points="-46,0 -30,-3 -30,3" fill="#dfe3ea"/>'
            '<rect x="-30" y="-6" width="36" height="12" rx="5" fill="#c9ced8" stroke="#223" stroke-width="2"/>'
            '<rect x="6" y="-3" width="16" height="6" fill="#333"/>'
            '<polygon points="18,0 44,-18 40,0" fill="#4fd1ff" stroke="#022" stroke-width="2"/>'
            '<polygon points="18,0 44,18 40,0" fill="#2a8fd8" stroke="#022" stroke-width="2"/></g>')
    body = ('<ellipse cx="380" cy="130" rx="380" ry="130" fill="url(#halo)"/>'
            '<rect x="40" y="30" width="680" height="200" rx="40" fill="url(#plate)" stroke="#ff4fa3" stroke-width="10"/>'
            '<rect x="56" y="46" width="648" height="168" rx="30" fill="none" stroke="#ffd1ea" stroke-width="3" opacity="0.8"/>'
            '<rect x="40" y="30" width="680" height="200" rx="40" fill="none" stroke="#c9a24a" stroke-width="3" opacity="0.6"/>'
            + board(96, 188, 62) +
            dart.format(x=612, y=64, a=-12) + dart.format(x=680, y=104, a=16))
    art["logo_plate"] = svg(760, 260, body, defs)
    # START: a round-ended neon orange key, the colour of the game's SPIN.
    art["btn_start"] = svg(320, 110,
                           '<rect x="6" y="8" width="308" height="96" rx="48" fill="#3a1200"/>'
                           '<rect x="6" y="4" width="308" height="96" rx="48" fill="url(#f)" stroke="#2a0a00" stroke-width="5"/>'
                           '<rect x="34" y="12" width="252" height="30" rx="15" fill="#ffffff" opacity="0.35"/>'
                           '<rect x="14" y="10" width="292" height="84" rx="42" fill="none" stroke="#ffe3a0" stroke-width="3" opacity="0.7"/>',
                           lin("f", ((0, "#ffd27a", 1), (45, "#ff8a1c", 1), (100, "#b23a00", 1))))
    # A small globe for the language button.
    art["globe"] = svg(64, 64,
                       '<circle cx="32" cy="32" r="26" fill="#1b4a8a" stroke="#2a1206" stroke-width="4"/>'
                       '<ellipse cx="32" cy="32" rx="11" ry="26" fill="none" stroke="#cfe6ff" stroke-width="3"/>'
                       '<path d="M8,24 H56 M8,40 H56" stroke="#cfe6ff" stroke-width="3"/>'
                       '<circle cx="32" cy="32" r="26" fill="none" stroke="#cfe6ff" stroke-width="2"/>')
    # The windows of the title: a wood and brass frame with a header band.
    art["window"] = svg(800, 480,
                        '<rect x="6" y="6" width="788" height="468" rx="30" fill="url(#w)" stroke="#c9a24a" stroke-width="8"/>'
                        '<rect x="22" y="22" width="756" height="84" rx="20" fill="url(#h)"/>'
                        '<rect x="22" y="118" width="756" height="340" rx="18" fill="#140610" opacity="0.55"/>'
                        '<rect x="6" y="6" width="788" height="468" rx="30" fill="none" stroke="#ff4fa3" stroke-width="3" opacity="0.7"/>',
                        lin("w", ((0, "#4a2416", 1), (100, "#1c0c07", 1))) +
                        lin("h", ((0, "#ff6fb5", 0.95), (100, "#8a1a52", 0.95))))
    # A warm vignette over the bar, so the sign and the keys stand out.
    art["vignette"] = svg(1136, 640, '<rect width="1136" height="640" fill="url(#v)"/>',
                          rad("v", ((0, "#000000", 0), (60, "#000000", 0.25), (100, "#000000", 0.8)), cy="40%", r="75%"))
    return art


# ---- option screens ---------------------------------------------------------------------

# Each screen's picture comes in a Japanese and an English version: the same
# layout in the colours of its language (a red and gold fan for Japanese, a
# navy and silver star for English), so the page shows which language is set.
ACCENTS = {"ja": ("#d4161e", "#ffd27a", "#5a0008"), "en": ("#1b4a8a", "#dfe7f5", "#06183a")}


def emblem(lang, cx, cy, r):
    a, b, dark = ACCENTS[lang]
    if lang == "ja":
        rays = "".join(
            f'<path d="M{cx},{cy} L{cx + r * math.cos(math.radians(180 + i * 15)):.1f},{cy + r * math.sin(math.radians(180 + i * 15)):.1f} '
            f'A{r},{r} 0 0 1 {cx + r * math.cos(math.radians(180 + i * 15 + 7.5)):.1f},{cy + r * math.sin(math.radians(180 + i * 15 + 7.5)):.1f} Z" fill="{b}"/>'
            for i in range(12))
        return (f'<path d="M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy} Z" fill="{a}"/>' + rays +
                f'<circle cx="{cx}" cy="{cy}" r="{r * 0.28:.1f}" fill="{b}" stroke="{dark}" stroke-width="3"/>')
    pts = " ".join(f"{cx + (r if i % 2 == 0 else r * 0.42) * math.cos(math.radians(-90 + i * 36)):.1f},"
                   f"{cy + (r if i % 2 == 0 else r * 0.42) * math.sin(math.radians(-90 + i * 36)):.1f}" for i in range(10))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r * 1.05:.1f}" fill="{a}" stroke="{b}" stroke-width="4"/>'
            f'<polygon points="{pts}" fill="{b}" stroke="{dark}" stroke-width="2"/>')


def page(lang, w, h, bands):
    """A framed page in the language's colours with header bands at the given heights."""
    a, b, dark = ACCENTS[lang]
    defs = lin("w", ((0, "#3a1a10", 1), (100, "#160805", 1))) + lin("h", ((0, a, 1), (100, dark, 1)))
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="30" fill="url(#w)" stroke="#c9a24a" stroke-width="8"/>'
            f'<rect x="20" y="20" width="{w - 40}" height="{h - 40}" rx="22" fill="none" stroke="{b}" stroke-width="2" opacity="0.6"/>')
    for y, bh in bands:
        body += (f'<rect x="40" y="{y}" width="{w - 80}" height="{bh}" rx="14" fill="url(#h)" opacity="0.9"/>'
                 f'<rect x="52" y="{y + 6}" width="{w - 104}" height="{bh * 0.35:.0f}" rx="8" fill="#ffffff" opacity="0.12"/>')
    body += emblem(lang, w - 80, 78, 34) + emblem(lang, 80, 78, 34)
    return svg(w, h, body, defs)


def option():
    art = {}
    for lang in ("ja", "en"):
        a, b, dark = ACCENTS[lang]
        # The option page: a header, the sound section and the language section.
        art[f"page_{lang}"] = page(lang, 900, 520, ((40, 76), (150, 56), (330, 56)))
        # The profile card: a portrait frame on the left, lines on the right.
        body = page(lang, 900, 520, ((40, 76),))
        frame = (f'<rect x="70" y="150" width="300" height="320" rx="20" fill="#120608" stroke="{b}" stroke-width="5"/>'
                 f'<rect x="84" y="164" width="272" height="292" rx="14" fill="url(#p)"/>')
        lines = "".join(f'<rect x="410" y="{170 + i * 56}" width="420" height="40" rx="10" fill="{a}" opacity="0.25"/>'
                        for i in range(5))
        body = body.replace("</svg>", frame + lines + "</svg>").replace(
            "</defs>", rad("p", ((0, "#ff4fa3", 0.5), (100, "#2a0c1e", 1)), cy="35%") + "</defs>")
        art[f"profile_{lang}"] = body
        # The credits: the page with its header band, and one plate for each
        # credited name.
        art[f"credit01_{lang}"] = page(lang, 900, 520, ((40, 76),))
        for n, icon in (("02", "maker"), ("03", "school")):
            glyph = (board(70, 60, 40) if icon == "maker" else
                     f'<polygon points="70,22 118,46 70,70 22,46" fill="{b}" stroke="{dark}" stroke-width="3"/>'
                     f'<rect x="44" y="52" width="52" height="30" rx="6" fill="{b}" stroke="{dark}" stroke-width="3"/>'
                     f'<path d="M112,48 L112,84" stroke="{b}" stroke-width="5"/>')
            art[f"credit{n}_{lang}"] = svg(640, 120,
                                           f'<rect x="4" y="4" width="632" height="112" rx="22" fill="#1c0c07" stroke="{a}" stroke-width="5"/>'
                                           f'<rect x="14" y="14" width="612" height="92" rx="16" fill="none" stroke="#c9a24a" stroke-width="2"/>'
                                           + glyph +
                                           f'<path d="M590,44 L606,60 L590,76" fill="none" stroke="{b}" stroke-width="7" stroke-linecap="round"/>')
    # Slider parts: a sunken track, its lit fill and a brass knob.
    art["slider_track"] = svg(400, 28, '<rect x="2" y="4" width="396" height="20" rx="10" fill="#120608" stroke="#c9a24a" stroke-width="3"/>')
    art["slider_fill"] = svg(400, 28, '<rect x="2" y="4" width="396" height="20" rx="10" fill="url(#f)"/>',
                             lin("f", ((0, "#ff4fa3", 1), (100, "#ffd27a", 1)), vertical=False))
    art["slider_knob"] = svg(56, 56, '<circle cx="28" cy="28" r="24" fill="url(#k)" stroke="#2a1206" stroke-width="4"/>'
                             '<ellipse cx="22" cy="18" rx="10" ry="6" fill="#ffffff" opacity="0.5"/>',
                             rad("k", ((0, "#fff3b8", 1), (100, "#a06a14", 1)), cy="35%"))
    art["speaker"] = svg(64, 64, '<polygon points="8,24 22,24 38,10 38,54 22,40 8,40" fill="#ffd27a" stroke="#2a1206" stroke-width="3"/>'
                         '<path d="M46,20 C54,28 54,36 46,44 M50,12 C64,26 64,38 50,52" fill="none" stroke="#ffd27a" stroke-width="4" stroke-linecap="round"/>')
    return art


# ---- the program's icon (the desktop entry's) -------------------------------------------

def icon():
    # A board on a neon pink tile with a dart in the bull.
    return svg(256, 256,
               '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#t)" stroke="#ff4fa3" stroke-width="8"/>'
               + board(128, 132, 92) +
               '<g transform="translate(150,104) rotate(-40)">'
               '<polygon points="-40,0 -24,-4 -24,4" fill="#dfe3ea"/>'
               '<rect x="-24" y="-8" width="44" height="16" rx="6" fill="#c9ced8" stroke="#223" stroke-width="3"/>'
               '<rect x="20" y="-4" width="20" height="8" fill="#333"/>'
               '<polygon points="34,0 70,-24 64,0" fill="#4fd1ff" stroke="#022" stroke-width="3"/>'
               '<polygon points="34,0 70,24 64,0" fill="#2a8fd8" stroke="#022" stroke-width="3"/></g>',
               lin("t", ((0, "#3a1426", 1), (100, "#140610", 1))))


def write(folder, art):
    out = os.path.join(ROOT, folder)
    os.makedirs(out, exist_ok=True)
    for name, text in art.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    write("loading", loading())
    write("title", title())
    write("option", option())
    with open(os.path.join(os.path.dirname(__file__), "..", "packaging", "dartsbar.svg"), "w") as f:
        f.write(icon())
