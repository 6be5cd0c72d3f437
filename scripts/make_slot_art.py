#!/usr/bin/env python3
"""Writes the SVG art of the game scene into assets/slot/: the eleven reel
symbols (still and motion-blurred), the reel window, the cell win frame and
the buttons. Run it again after changing a drawing; the output is committed.
Gradients use percentages (the rasterizer needs them so)."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "slot")
W, H = 200, 176


def svg(body, w=W, h=H, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def lin(id_, c1, c2, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    return (f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{c1}"/><stop offset="100%" stop-color="{c2}"/></linearGradient>')


def rad(id_, c1, c2):
    return (f'<radialGradient id="{id_}" cx="50%" cy="40%" r="60%">'
            f'<stop offset="0%" stop-color="{c1}"/><stop offset="100%" stop-color="{c2}"/></radialGradient>')


def star(cx, cy, r1, r2, n=5):
    import math
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.pi / n * i - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# Thick stroked digits for the number symbols, in a 60 x 90 box.
DIGITS = {
    "0": '<ellipse cx="30" cy="45" rx="22" ry="36"/>',
    "1": '<path d="M18,22 L34,10 L34,82"/>',
    "2": '<path d="M10,28 C12,2 52,4 50,28 C48,46 20,60 10,82 L52,82"/>',
    "8": '<circle cx="30" cy="26" r="17"/><circle cx="30" cy="62" r="21"/>',
    "9": '<circle cx="30" cy="30" r="20"/><path d="M50,30 C50,60 40,78 16,84"/>',
}


def number(text, plate1, plate2, ink):
    defs = lin("plate", plate1, plate2) + lin("ink", "#ffffff", ink)
    body = ('<rect x="14" y="12" width="172" height="152" rx="26" fill="url(#plate)" stroke="#2a1206" stroke-width="6"/>'
            '<rect x="24" y="20" width="152" height="40" rx="18" fill="#ffffff" opacity="0.18"/>')
    x0 = 100 - 34 * len(text)
    for i, ch in enumerate(text):
        g = DIGITS[ch]
        tx = x0 + i * 68
        body += (f'<g transform="translate({tx + 4},{48}) scale(1,1)" fill="none" stroke="#2a1206" stroke-width="22" '
                 f'stroke-linecap="round" stroke-linejoin="round">{g}</g>')
        body += (f'<g transform="translate({tx},{44})" fill="none" stroke="url(#ink)" stroke-width="14" '
                 f'stroke-linecap="round" stroke-linejoin="round">{g}</g>')
    return defs, body


def symbols():
    s = {}
    # 0 BONUS: a gold medal with a star.
    s["bonus"] = (rad("gold", "#fff3a8", "#c98a10") + lin("rim", "#ffe27a", "#8a5200"),
                  '<circle cx="100" cy="88" r="78" fill="url(#rim)" stroke="#4a2a00" stroke-width="5"/>'
                  '<circle cx="100" cy="88" r="62" fill="url(#gold)"/>'
                  f'<polygon points="{star(100, 90, 48, 20)}" fill="#d4161e" stroke="#5a0000" stroke-width="4"/>'
                  '<ellipse cx="80" cy="50" rx="30" ry="12" fill="#ffffff" opacity="0.45"/>')
    # 1 FREE_SPIN: a neon heart on a dark disc (the scatter).
    s["freespin"] = (rad("disc", "#5b1a4a", "#1a0514") + lin("heart", "#ff8cc8", "#e0127a"),
                     '<circle cx="100" cy="88" r="80" fill="url(#disc)" stroke="#ff4fa3" stroke-width="6"/>'
                     '<circle cx="100" cy="88" r="70" fill="none" stroke="#ffd1ea" stroke-width="2" opacity="0.7"/>'
                     '<path d="M100,146 C40,104 30,70 52,50 C70,34 92,42 100,60 C108,42 130,34 148,50 C170,70 160,104 100,146 Z" '
                     'fill="url(#heart)" stroke="#ffffff" stroke-width="5"/>'
                     '<ellipse cx="72" cy="64" rx="12" ry="7" fill="#ffffff" opacity="0.7"/>')
    # 2 WILD: a violet gem under a golden crown.
    s["wild"] = (lin("gem", "#e7b8ff", "#5a10a0") + lin("crown", "#fff2a0", "#c88a00"),
                 '<polygon points="100,166 24,92 52,58 148,58 176,92" fill="url(#gem)" stroke="#2a0050" stroke-width="6"/>'
                 '<polygon points="52,58 100,166 80,58" fill="#ffffff" opacity="0.25"/>'
                 '<polygon points="24,92 176,92 148,58 52,58" fill="#ffffff" opacity="0.18"/>'
                 '<polygon points="40,54 52,14 78,40 100,6 122,40 148,14 160,54" fill="url(#crown)" stroke="#5a3000" stroke-width="5"/>'
                 '<circle cx="100" cy="20" r="7" fill="#ff3b5c"/>')
    # 3 BULL: the bull's eye.
    s["bull"] = (rad("red", "#ff6b6b", "#a00010"),
                 '<circle cx="100" cy="88" r="80" fill="#101010" stroke="#c9a24a" stroke-width="6"/>'
                 '<circle cx="100" cy="88" r="64" fill="#f3e6c4"/>'
                 '<circle cx="100" cy="88" r="48" fill="#1b8a3a"/>'
                 '<circle cx="100" cy="88" r="30" fill="#f3e6c4"/>'
                 '<circle cx="100" cy="88" r="18" fill="url(#red)" stroke="#400" stroke-width="3"/>'
                 '<ellipse cx="86" cy="52" rx="22" ry="8" fill="#ffffff" opacity="0.35"/>')
    # 4 DARTS: a dart flying in.
    s["darts"] = (lin("barrel", "#f0f4ff", "#6a7a90", False) + lin("flight", "#4fd1ff", "#0a5ab0"),
                  '<g transform="rotate(-35 100 88)">'
                  '<polygon points="22,88 58,84 58,92" fill="#d9dde6" stroke="#333" stroke-width="2"/>'
                  '<rect x="58" y="78" width="62" height="20" rx="8" fill="url(#barrel)" stroke="#223" stroke-width="3"/>'
                  '<rect x="120" y="83" width="28" height="10" fill="#333"/>'
                  '<polygon points="140,88 184,50 178,88" fill="url(#flight)" stroke="#022" stroke-width="3"/>'
                  '<polygon points="140,88 184,126 178,88" fill="url(#flight)" stroke="#022" stroke-width="3"/>'
                  '</g>')
    # 5 SHIRT: a darts jersey.
    s["shirt"] = (lin("cloth", "#ff9d3c", "#c2410c"),
                  '<path d="M62,20 L38,30 L8,62 L34,86 L50,72 L50,160 L150,160 L150,72 L166,86 L192,62 L162,30 L138,20 '
                  'C128,36 72,36 62,20 Z" fill="url(#cloth)" stroke="#3a1200" stroke-width="6" stroke-linejoin="round"/>'
                  '<path d="M50,108 L150,108" stroke="#1a1a40" stroke-width="14"/>'
                  '<path d="M50,126 L150,126" stroke="#fff7e0" stroke-width="6"/>'
                  '<path d="M80,28 L100,54 L120,28" fill="none" stroke="#fff7e0" stroke-width="6"/>')
    # 6 COCKTAIL: a martini with a cherry.
    s["cocktail"] = (lin("drink", "#ff4fa3", "#b0126a") + lin("glass", "#dff6ff", "#9bd0e8", False),
                     '<polygon points="22,24 178,24 100,104" fill="url(#glass)" opacity="0.55" stroke="#f0fbff" stroke-width="5"/>'
                     '<polygon points="38,36 162,36 100,96" fill="url(#drink)"/>'
                     '<rect x="95" y="102" width="10" height="48" fill="#e8f7ff"/>'
                     '<ellipse cx="100" cy="156" rx="44" ry="10" fill="#e8f7ff" stroke="#9bd0e8" stroke-width="3"/>'
                     '<path d="M136,10 L112,60" stroke="#3a2a10" stroke-width="4"/>'
                     '<circle cx="112" cy="60" r="12" fill="#d0001c" stroke="#500" stroke-width="3"/>')
    s["18"] = number("18", "#3c7bff", "#0b2a8a", "#bcd4ff")
    s["19"] = number("19", "#2fcf6a", "#0b6a2a", "#c8ffd8")
    s["20"] = number("20", "#ff5a5a", "#8a0b0b", "#ffd0d0")
    # 10 DARTS_BOARD: a small board.
    segs = ""
    import math
    for i in range(20):
        a0 = math.radians(i * 18 - 9 - 90)
        a1 = math.radians(i * 18 + 9 - 90)
        col = "#111" if i % 2 == 0 else "#f3e6c4"
        ring = "#c8102e" if i % 2 == 0 else "#1b8a3a"
        for r_out, r_in, c in ((70, 56, ring), (56, 38, col), (38, 30, ring), (30, 10, col)):
            p = (f"M{100 + r_in * math.cos(a0):.1f},{88 + r_in * math.sin(a0):.1f} "
                 f"L{100 + r_out * math.cos(a0):.1f},{88 + r_out * math.sin(a0):.1f} "
                 f"A{r_out},{r_out} 0 0 1 {100 + r_out * math.cos(a1):.1f},{88 + r_out * math.sin(a1):.1f} "
                 f"L{100 + r_in * math.cos(a1):.1f},{88 + r_in * math.sin(a1):.1f} "
                 f"A{r_in},{r_in} 0 0 0 {100 + r_in * math.cos(a0):.1f},{88 + r_in * math.sin(a0):.1f} Z")
            segs += f'<path d="{p}" fill="{c}"/>'
    s["dartsboard"] = ("", '<circle cx="100" cy="88" r="84" fill="#1a1a1a" stroke="#c9a24a" stroke-width="6"/>' + segs +
                       '<circle cx="100" cy="88" r="10" fill="#1b8a3a"/><circle cx="100" cy="88" r="5" fill="#c8102e"/>')
    return s


ORDER = ["bonus", "freespin", "wild", "bull", "darts", "shirt", "cocktail", "18", "19", "20", "dartsboard"]


def blurred(defs, body):
    # Motion streaks along the reel: ghost copies above and below, the whole
    # drawn a little smaller so the streaks stay inside the picture.
    ghosts = "".join(f'<g transform="translate(0,{dy})" opacity="{op}">{body}</g>'
                     for dy, op in ((-24, 0.18), (-12, 0.35), (12, 0.35), (24, 0.18)))
    return svg(f'<g transform="translate(20,26) scale(0.8,0.7)">{ghosts}<g opacity="0.75">{body}</g></g>', defs=defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    def write(name, text):
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    for name, (defs, body) in symbols().items():
        write("sym_" + name, svg(body, defs=defs))
        write("sym_" + name + "_blur", blurred(defs, body))
    # The reel window: ivory strips in a brass cabinet.
    strips = "".join(f'<rect x="{10 + i * 128}" y="8" width="124" height="336" rx="6" fill="url(#strip)"/>' for i in range(5))
    write("reel_window", svg(
        '<rect x="0" y="0" width="660" height="352" rx="18" fill="#1a0d08"/>' + strips +
        '<rect x="4" y="4" width="652" height="344" rx="16" fill="none" stroke="url(#brass)" stroke-width="8"/>',
        660, 352, lin("strip", "#d8cdb4", "#fffaf0") + lin("brass", "#ffe08a", "#8a5a14")))
    write("reel_shade", svg(
        '<rect x="0" y="0" width="660" height="70" fill="url(#top)"/><rect x="0" y="282" width="660" height="70" fill="url(#bot)"/>',
        660, 352, lin("top", "#000000", "#000000") .replace('stop-color="#000000"/><stop', 'stop-color="#000000" stop-opacity="0.55"/><stop', 1)
        .replace('offset="100%" stop-color="#000000"', 'offset="100%" stop-color="#000000" stop-opacity="0"')
        + lin("bot", "#000000", "#000000").replace('offset="0%" stop-color="#000000"', 'offset="0%" stop-color="#000000" stop-opacity="0"')
        .replace('offset="100%" stop-color="#000000"', 'offset="100%" stop-color="#000000" stop-opacity="0.55"')))
    write("cabinet", svg(
        '<rect x="0" y="0" width="760" height="470" rx="34" fill="url(#wood)" stroke="#2a1206" stroke-width="8"/>'
        '<rect x="18" y="18" width="724" height="434" rx="24" fill="none" stroke="#ff4fa3" stroke-width="5" opacity="0.9"/>'
        '<rect x="26" y="26" width="708" height="418" rx="20" fill="none" stroke="#4fd1ff" stroke-width="2" opacity="0.7"/>',
        760, 470, lin("wood", "#5a2a14", "#2a1208")))
    write("win_frame", svg(
        '<rect x="6" y="6" width="188" height="164" rx="18" fill="none" stroke="url(#neon)" stroke-width="10"/>'
        '<rect x="14" y="14" width="172" height="148" rx="14" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.8"/>',
        defs=lin("neon", "#fff27a", "#ff7a00")))
    write("win_glow", svg('<ellipse cx="100" cy="88" rx="96" ry="84" fill="url(#g)"/>',
                          defs='<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff6b0" '
                               'stop-opacity="0.9"/><stop offset="100%" stop-color="#ffb000" stop-opacity="0"/></radialGradient>'))
    # Buttons.
    def round_button(name, c1, c2, ring, w=180, h=180, extra=""):
        write(name, svg(f'<circle cx="{w/2}" cy="{h/2}" r="{w/2-6}" fill="url(#b)" stroke="{ring}" stroke-width="8"/>'
                        f'<ellipse cx="{w/2}" cy="{h*0.32}" rx="{w*0.3}" ry="{h*0.12}" fill="#ffffff" opacity="0.35"/>' + extra,
                        w, h, rad("b", c1, c2)))
    round_button("btn_spin", "#ffe27a", "#d44a00", "#5a2000")
    round_button("btn_spin_skip", "#ff9ad0", "#c0126a", "#50002a",
                 extra='<rect x="64" y="64" width="52" height="52" rx="8" fill="#ffffff" opacity="0.6"/>')
    round_button("btn_stop", "#ff8a8a", "#b0000c", "#400004",
                 extra='<rect x="62" y="62" width="56" height="56" rx="8" fill="#ffffff" stroke="#400004" stroke-width="4"/>')
    round_button("btn_spin_off", "#a0948a", "#4a4038", "#2a2420")
    round_button("btn_auto", "#9ae8ff", "#0a6ab0", "#022a50", 120, 120)
    round_button("btn_auto_on", "#b0ffb0", "#1a9a30", "#0a4010", 120, 120)
    def pill(name, c1, c2, w=140, h=60):
        write(name, svg(f'<rect x="3" y="3" width="{w-6}" height="{h-6}" rx="{h/2-3}" fill="url(#p)" stroke="#2a1206" stroke-width="4"/>'
                        f'<rect x="14" y="8" width="{w-28}" height="{h*0.3}" rx="{h*0.15}" fill="#ffffff" opacity="0.3"/>',
                        w, h, lin("p", c1, c2)))
    pill("btn_side", "#ffe08a", "#a06a14")
    pill("btn_side_off", "#9a9080", "#5a5040")
    pill("btn_count", "#9ae8ff", "#0a6ab0", 120, 52)
    write("btn_minus", svg('<circle cx="32" cy="32" r="28" fill="url(#p)" stroke="#2a1206" stroke-width="4"/>'
                           '<rect x="16" y="27" width="32" height="10" rx="4" fill="#2a1206"/>', 64, 64, lin("p", "#ffe08a", "#a06a14")))
    write("btn_plus", svg('<circle cx="32" cy="32" r="28" fill="url(#p)" stroke="#2a1206" stroke-width="4"/>'
                          '<rect x="16" y="27" width="32" height="10" rx="4" fill="#2a1206"/>'
                          '<rect x="27" y="16" width="10" height="32" rx="4" fill="#2a1206"/>', 64, 64, lin("p", "#ffe08a", "#a06a14")))
    # The bet step buttons as they show while a step is not available (the
    # lowest or highest bet, or betting closed while the machine is busy).
    write("btn_minus_off", svg('<circle cx="32" cy="32" r="28" fill="url(#p)" stroke="#2a2420" stroke-width="4"/>'
                               '<rect x="16" y="27" width="32" height="10" rx="4" fill="#3a342e"/>', 64, 64,
                               lin("p", "#8a8276", "#4a443c")))
    write("btn_plus_off", svg('<circle cx="32" cy="32" r="28" fill="url(#p)" stroke="#2a2420" stroke-width="4"/>'
                              '<rect x="16" y="27" width="32" height="10" rx="4" fill="#3a342e"/>'
                              '<rect x="27" y="16" width="10" height="32" rx="4" fill="#3a342e"/>', 64, 64,
                              lin("p", "#8a8276", "#4a443c")))
    # GET MEDALS: a ruby pill with a gold rim and a medal at its left, so its
    # white caption reads without a heavy outline.
    write("btn_getmedals", svg(
        '<rect x="3" y="3" width="154" height="58" rx="29" fill="url(#p)" stroke="url(#rim)" stroke-width="5"/>'
        '<rect x="16" y="9" width="128" height="16" rx="8" fill="#ffffff" opacity="0.22"/>'
        '<circle cx="26" cy="32" r="15" fill="url(#coin)" stroke="#7a4a08" stroke-width="3"/>'
        '<circle cx="26" cy="32" r="8" fill="none" stroke="#fff2b0" stroke-width="2"/>',
        160, 64, lin("p", "#e0306a", "#6a0424") + lin("rim", "#ffe08a", "#a06a14")
        + rad("coin", "#fff2a0", "#d49a1a")))
    # The title sign over the machine: a neon-tube plaque with a dartboard
    # emblem at each end and a star in the middle; its words are labels.
    board = lambda cx: (f'<circle cx="{cx}" cy="46" r="30" fill="#1a0a06" stroke="#ffd24a" stroke-width="4"/>'
                        f'<circle cx="{cx}" cy="46" r="22" fill="#e8dcc0"/><circle cx="{cx}" cy="46" r="15" fill="#c8102e"/>'
                        f'<circle cx="{cx}" cy="46" r="8" fill="#1a7a3a"/><circle cx="{cx}" cy="46" r="3" fill="#c8102e"/>')
    write("title_sign", svg(
        '<rect x="40" y="8" width="640" height="76" rx="38" fill="url(#plate)" stroke="#2a1206" stroke-width="5"/>'
        '<rect x="50" y="16" width="620" height="60" rx="30" fill="none" stroke="#ff4fa3" stroke-width="5"/>'
        '<rect x="50" y="16" width="620" height="60" rx="30" fill="none" stroke="#ffd0ea" stroke-width="1.5"/>'
        '<rect x="58" y="24" width="604" height="44" rx="22" fill="none" stroke="#4fd1ff" stroke-width="2" opacity="0.6"/>'
        + board(44) + board(676) +
        f'<polygon points="{star(360, 46, 16, 7)}" fill="#ffd24a" stroke="#7a3a00" stroke-width="2"/>',
        720, 92, lin("plate", "#3a0c26", "#12040c")))
    write("panel", svg('<rect x="4" y="4" width="512" height="272" rx="28" fill="url(#p)" stroke="#ff4fa3" stroke-width="6"/>'
                       '<rect x="16" y="16" width="488" height="248" rx="20" fill="none" stroke="#c9a24a" stroke-width="3"/>',
                       520, 280, lin("p", "#3a1426", "#140610")))
    write("meter", svg('<rect x="3" y="3" width="254" height="58" rx="12" fill="#0c0608" stroke="url(#m)" stroke-width="5"/>',
                       260, 64, lin("m", "#ffe08a", "#8a5a14")))
    write("toggle_mark", svg('<circle cx="20" cy="20" r="16" fill="#4fff8a" stroke="#0a4010" stroke-width="4"/>', 40, 40))
    write("toggle_box", svg('<circle cx="20" cy="20" r="17" fill="#1a0d08" stroke="#c9a24a" stroke-width="4"/>', 40, 40))
    # Autoplay limits: the STOP WHEN panel beside the auto spin counts (a
    # plum plate in a neon tube and a brass rim, a brass header bar, brass
    # rules between its three rows) and the stop banner over the reels (a
    # neon bar with a cyan inner tube).
    write("autostop_panel", svg(
        '<rect x="3" y="3" width="250" height="258" rx="22" fill="url(#p)" stroke="#ff4fa3" stroke-width="5"/>'
        '<rect x="11" y="11" width="234" height="242" rx="16" fill="none" stroke="#c9a24a" stroke-width="2.5"/>'
        '<rect x="22" y="16" width="212" height="34" rx="17" fill="url(#brass)" stroke="#2a1206" stroke-width="3"/>'
        '<rect x="34" y="20" width="188" height="9" rx="4.5" fill="#ffffff" opacity="0.35"/>'
        '<rect x="26" y="122" width="204" height="2" fill="#c9a24a" opacity="0.55"/>'
        '<rect x="26" y="188" width="204" height="2" fill="#c9a24a" opacity="0.55"/>',
        256, 264, lin("p", "#3a1426", "#12040c") + lin("brass", "#ffe08a", "#a06a14")))
    write("autostop_banner", svg(
        '<rect x="3" y="3" width="594" height="58" rx="29" fill="url(#p)" stroke="#ff4fa3" stroke-width="5"/>'
        '<rect x="11" y="10" width="578" height="44" rx="22" fill="none" stroke="#4fd1ff" stroke-width="2" opacity="0.8"/>'
        '<rect x="30" y="8" width="540" height="12" rx="6" fill="#ffffff" opacity="0.12"/>',
        600, 64, lin("p", "#4a0c2e", "#160410")))


if __name__ == "__main__":
    main()
