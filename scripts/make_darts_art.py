#!/usr/bin/env python3
"""Writes the SVG art of the darts mode scene into assets/darts/ and of the
bonus game scene into assets/bonus/: the darts board (drawn to the measures
of a standard board, 1 unit = 1 mm, so a dart placed by the game's board
layout lands in the field it names), the darts bar walls, the score board,
the glass game's glasses and cards, the bonus panels and jackpot lamps, and
their buttons. Labels are text objects of the scenes (SVG text is not drawn).
Run it again after changing a drawing; the output is committed. Gradients
use percentages (the rasterizer needs them so)."""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def lin(id_, *stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    n = len(stops) - 1
    s = "".join(stop(f"{100 * i // n}%", c) for i, c in enumerate(stops))
    return f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def stop(offset, colour):
    # "#rrggbb00" is the colour fully transparent (written as stop-opacity,
    # which the rasterizer reads).
    if len(colour) == 9:
        return f'<stop offset="{offset}" stop-color="{colour[:7]}" stop-opacity="{int(colour[7:], 16) / 255:.2f}"/>'
    return f'<stop offset="{offset}" stop-color="{colour}"/>'


def rad(id_, c1, c2, cx="50%", cy="45%", r="60%"):
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{stop("0%", c1)}{stop("100%", c2)}</radialGradient>'



def write(folder, name, text):
    path = os.path.join(ROOT, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# ---- the board ---------------------------------------------------------------

BULL_IN, BULL_OUT = 6.35, 15.9
TREBLE_IN, TREBLE_OUT = 99.0, 107.0
DOUBLE_IN, DOUBLE_OUT = 162.0, 170.0
EDGE = 225.0
C = 230.0  # centre in the picture (460 x 460)


def sector(r1, r2, k, fill):
    # Sector k is centred 18 k degrees clockwise from the top; y grows down.
    a1 = math.radians(-90 + 18 * k - 9)
    a2 = math.radians(-90 + 18 * k + 9)
    p = lambda r, a: f"{C + r * math.cos(a):.2f},{C + r * math.sin(a):.2f}"
    return (f'<path d="M{p(r1, a1)} A{r1},{r1} 0 0,1 {p(r1, a2)} L{p(r2, a2)} '
            f'A{r2},{r2} 0 0,0 {p(r2, a1)} Z" fill="{fill}"/>')


def board():
    defs = (rad("rim", "#3a2616", "#120a05", r="50%") +
            rad("ring", "#222222", "#0a0a0a", r="50%") +
            rad("shine", "#ffffff", "#ffffff00", cx="35%", cy="25%", r="60%"))
    body = f'<circle cx="{C}" cy="{C}" r="229" fill="#c8962e"/>'
    body += f'<circle cx="{C}" cy="{C}" r="{EDGE}" fill="url(#ring)"/>'
    for k in range(20):
        dark = k % 2 == 0
        single = "#1b1b1b" if dark else "#f1e4c3"
        ring = "#c4252c" if dark else "#1f8a4c"
        body += sector(DOUBLE_IN, DOUBLE_OUT, k, ring)
        body += sector(TREBLE_OUT, DOUBLE_IN, k, single)
        body += sector(TREBLE_IN, TREBLE_OUT, k, ring)
        body += sector(BULL_OUT, TREBLE_IN, k, single)
    # The spider: thin wires between the sectors and round the rings.
    for k in range(20):
        a = math.radians(-90 + 18 * k - 9)
        body += (f'<line x1="{C + BULL_OUT * math.cos(a):.2f}" y1="{C + BULL_OUT * math.sin(a):.2f}" '
                 f'x2="{C + DOUBLE_OUT * math.cos(a):.2f}" y2="{C + DOUBLE_OUT * math.sin(a):.2f}" '
                 'stroke="#c9c9c9" stroke-width="1.2"/>')
    for r in (TREBLE_IN, TREBLE_OUT, DOUBLE_IN, DOUBLE_OUT):
        body += f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="#c9c9c9" stroke-width="1.2"/>'
    body += f'<circle cx="{C}" cy="{C}" r="{BULL_OUT}" fill="#1f8a4c" stroke="#c9c9c9" stroke-width="1.2"/>'
    body += f'<circle cx="{C}" cy="{C}" r="{BULL_IN}" fill="#c4252c" stroke="#c9c9c9" stroke-width="1"/>'
    body += f'<circle cx="{C}" cy="{C}" r="{EDGE}" fill="url(#shine)" opacity="0.18"/>'
    write("darts", "board", svg(460, 460, body, defs))


def darts():
    # In flight: seen from behind and a little from the side, nose to the right.
    defs = lin("barrel", "#9aa0ae", "#f6f7fb", "#5e6472") + lin("flight", "#ff7ac4", "#b0126a")
    body = ('<polygon points="150,30 178,28 150,26" fill="#dfe3ea" stroke="#555" stroke-width="1"/>'
            '<rect x="92" y="20" width="60" height="16" rx="6" fill="url(#barrel)" stroke="#2a2a33" stroke-width="2"/>'
            '<g stroke="#2a2a33" stroke-width="1" opacity="0.6">'
            + "".join(f'<line x1="{x}" y1="21" x2="{x}" y2="35"/>' for x in range(100, 148, 6)) + '</g>'
            '<rect x="62" y="25" width="32" height="6" fill="#333"/>'
            '<polygon points="66,28 20,4 8,6 36,28" fill="url(#flight)" stroke="#4a0028" stroke-width="2"/>'
            '<polygon points="66,28 20,52 8,50 36,28" fill="url(#flight)" stroke="#4a0028" stroke-width="2"/>'
            '<rect x="0" y="26" width="40" height="4" fill="#ffb0dc" opacity="0.35"/>')
    write("darts", "dart_flying", svg(180, 56, body, defs))
    # Stuck in the board: seen from the front, the flight fanned out, the
    # point at the bottom centre of the picture.
    body = ('<rect x="19" y="34" width="8" height="30" rx="3" fill="url(#barrel)" stroke="#2a2a33" stroke-width="1.5"/>'
            '<polygon points="23,4 2,30 23,22 44,30" fill="url(#flight)" stroke="#4a0028" stroke-width="2"/>'
            '<rect x="21" y="20" width="4" height="16" fill="#333"/>'
            '<polygon points="21,64 25,64 23,72" fill="#dfe3ea"/>'
            '<ellipse cx="23" cy="72" rx="5" ry="2" fill="#000" opacity="0.5"/>')
    write("darts", "dart_stuck", svg(46, 74, body, defs))
    # The dart she holds.
    body = ('<rect x="6" y="30" width="8" height="34" rx="3" fill="url(#barrel)" stroke="#2a2a33" stroke-width="1.5"/>'
            '<polygon points="10,0 0,22 10,16 20,22" fill="url(#flight)" stroke="#4a0028" stroke-width="1.5"/>'
            '<rect x="8" y="16" width="4" height="16" fill="#333"/>'
            '<polygon points="8,64 12,64 10,78" fill="#dfe3ea"/>')
    write("darts", "dart_hand", svg(20, 80, body, defs))
    # The burst where a dart lands.
    pts = []
    for i in range(24):
        r = 46 if i % 2 == 0 else 18
        a = math.pi * i / 12
        pts.append(f"{50 + r * math.cos(a):.1f},{50 + r * math.sin(a):.1f}")
    write("darts", "hit_burst", svg(100, 100, f'<polygon points="{" ".join(pts)}" fill="url(#b)" opacity="0.9"/>',
                                    rad("b", "#ffffff", "#ffcf3a00", r="50%")))


def walls():
    # The left wall: dark brick under a warm lamp, where the board hangs.
    defs = lin("wall", "#3b1f17", "#1c0d09") + rad("lamp", "#ffcf8a", "#ffcf8a00", cx="50%", cy="30%", r="55%")
    body = '<rect width="568" height="640" fill="url(#wall)"/>'
    for row in range(0, 640, 40):
        off = 0 if (row // 40) % 2 == 0 else 45
        for x in range(-45 + off, 568, 90):
            body += (f'<rect x="{x + 3}" y="{row + 3}" width="84" height="34" rx="3" fill="#5a2a1e" '
                     f'opacity="{0.35 + 0.25 * ((x * 7 + row) % 5) / 5:.2f}"/>')
    body += '<rect width="568" height="640" fill="url(#lamp)" opacity="0.55"/>'
    body += '<rect y="560" width="568" height="80" fill="#140806"/><rect y="556" width="568" height="8" fill="#8a5a2a"/>'
    write("darts", "bar_bg_left", svg(568, 640, body, defs))
    # The right wall: the back bar with its bottles on lit shelves.
    defs = lin("wood", "#2a140c", "#120805") + lin("glow", "#ff9ad0", "#ff9ad000")
    body = '<rect width="568" height="640" fill="url(#wood)"/>'
    colours = ["#7a2a5a", "#2a6a4a", "#8a6a1a", "#3a4a8a", "#9a3a2a", "#5a2a7a"]
    for shelf, y in enumerate((190, 350, 510)):
        body += f'<rect x="20" y="{y}" width="528" height="10" fill="#a0703a"/>'
        body += f'<rect x="20" y="{y + 10}" width="528" height="30" fill="url(#glow)" opacity="0.25"/>'
        for i in range(9):
            x = 40 + i * 58 + (shelf * 13) % 20
            h = 90 + ((i * 37 + shelf * 11) % 40)
            c = colours[(i + shelf) % len(colours)]
            body += (f'<rect x="{x}" y="{y - h}" width="34" height="{h}" rx="8" fill="{c}" stroke="#000" stroke-width="2"/>'
                     f'<rect x="{x + 11}" y="{y - h - 26}" width="12" height="30" rx="3" fill="{c}" stroke="#000" stroke-width="2"/>'
                     f'<rect x="{x + 4}" y="{y - h * 0.6:.0f}" width="26" height="24" fill="#f3e6c4" opacity="0.85"/>'
                     f'<rect x="{x + 6}" y="{y - h + 8}" width="6" height="{h - 20}" fill="#ffffff" opacity="0.2"/>')
    write("darts", "bar_bg_right", svg(568, 640, body, defs))
    # The slot scene's darts corner: a strip of wall with the board and a lamp.
    defs = lin("wall", "#3b1f17", "#1c0d09") + rad("lamp", "#ffe0a0", "#ffe0a000", cx="50%", cy="35%", r="60%")
    body = '<rect width="300" height="640" rx="12" fill="url(#wall)" stroke="#c8962e" stroke-width="6"/>'
    body += '<rect x="6" y="6" width="288" height="628" rx="8" fill="url(#lamp)" opacity="0.7"/>'
    body += '<rect x="20" y="560" width="260" height="10" fill="#8a5a2a"/>'
    write("darts", "slot_corner", svg(300, 640, body, defs))


def ui():
    # The score board: chalk on a framed slate.
    defs = lin("slate", "#23302a", "#121a16") + lin("frame", "#e0b060", "#7a4e14")
    body = ('<rect width="300" height="170" rx="14" fill="url(#frame)"/>'
            '<rect x="10" y="10" width="280" height="150" rx="8" fill="url(#slate)"/>'
            '<rect x="22" y="60" width="256" height="3" fill="#f3f0e6" opacity="0.35"/>'
            '<rect x="150" y="70" width="3" height="80" fill="#f3f0e6" opacity="0.25"/>')
    write("darts", "scoreboard", svg(300, 170, body, defs))
    # The result board: the same slate, larger, with a chalk rule under its title.
    body = ('<rect width="640" height="380" rx="20" fill="url(#frame)"/>'
            '<rect x="14" y="14" width="612" height="352" rx="12" fill="url(#slate)"/>'
            '<rect x="170" y="62" width="300" height="3" fill="#f3f0e6" opacity="0.3"/>')
    write("darts", "result_board", svg(640, 380, body, defs))
    # The title plate: a neon frame.
    body = ('<rect x="6" y="6" width="508" height="88" rx="44" fill="#1a0512" stroke="#ff4fa8" stroke-width="8"/>'
            '<rect x="16" y="16" width="488" height="68" rx="34" fill="none" stroke="#ffd0ea" stroke-width="2" opacity="0.8"/>')
    write("darts", "title_plate", svg(520, 100, body))
    # Round buttons and pills.
    for name, c1, c2, edge in (("btn_throw", "#ff6b6b", "#a00010", "#ffd0d0"), ("btn_go", "#ffe27a", "#c98a10", "#fff6c8"),
                               ("btn_back", "#8ab4ff", "#1b3a8a", "#d8e6ff")):
        defs = lin("b", c1, c2) + rad("hi", "#ffffff", "#ffffff00", cx="50%", cy="20%", r="60%")
        body = (f'<rect x="4" y="4" width="272" height="92" rx="46" fill="url(#b)" stroke="{edge}" stroke-width="6"/>'
                '<rect x="20" y="10" width="240" height="40" rx="20" fill="url(#hi)" opacity="0.6"/>')
        write("darts", name, svg(280, 100, body, defs))


def glass_game():
    # The bar counter close up, lit from above.
    defs = (lin("back", "#2a0f1e", "#12050c") + lin("top", "#9a5a2a", "#5a2a10") +
            rad("spot", "#ffe6b0", "#ffe6b000", cx="50%", cy="0%", r="80%"))
    body = ('<rect width="1136" height="640" fill="url(#back)"/>'
            '<rect width="1136" height="640" fill="url(#spot)" opacity="0.5"/>'
            '<rect y="430" width="1136" height="210" fill="url(#top)"/>'
            '<rect y="424" width="1136" height="12" fill="#e0b060"/>')
    for i in range(12):
        body += f'<rect x="{i * 100 - 20}" y="436" width="4" height="204" fill="#000" opacity="0.25"/>'
    write("darts", "clear_game_bg", svg(1136, 640, body, defs))
    # A shot glass upside down: it hides the card beneath it.
    defs = lin("g", "#e8f8ff", "#8ab8d0", "#e8f8ff", vertical=False) + lin("shade", "#ffffff", "#ffffff00")
    body = ('<path d="M22,8 L118,8 L106,150 L34,150 Z" fill="url(#g)" opacity="0.75" stroke="#f6fdff" stroke-width="5"/>'
            '<rect x="16" y="2" width="108" height="18" rx="6" fill="#cfe9f5" stroke="#ffffff" stroke-width="3"/>'
            '<path d="M40,30 L50,140" stroke="#ffffff" stroke-width="8" opacity="0.5"/>'
            '<ellipse cx="70" cy="150" rx="38" ry="7" fill="#9ac8dc" opacity="0.8"/>')
    write("darts", "glass", svg(140, 160, body, defs))
    # The cards: a gold bonus card and a plain miss.
    defs = lin("gold", "#fff3a8", "#c98a10") + rad("shine", "#ffffff", "#ffffff00", cx="40%", cy="30%", r="50%")
    star = " ".join(f"{55 + (34 if i % 2 == 0 else 14) * math.cos(math.pi * i / 5 - math.pi / 2):.1f},"
                    f"{66 + (34 if i % 2 == 0 else 14) * math.sin(math.pi * i / 5 - math.pi / 2):.1f}" for i in range(10))
    body = ('<rect x="3" y="3" width="104" height="134" rx="10" fill="url(#gold)" stroke="#7a4e00" stroke-width="5"/>'
            f'<polygon points="{star}" fill="#d4161e" stroke="#5a0000" stroke-width="3"/>'
            '<rect x="3" y="3" width="104" height="134" rx="10" fill="url(#shine)" opacity="0.6"/>')
    write("darts", "card_bonus", svg(110, 140, body, defs))
    defs = lin("grey", "#d6d0c8", "#8a847c")
    body = ('<rect x="3" y="3" width="104" height="134" rx="10" fill="url(#grey)" stroke="#4a4440" stroke-width="5"/>'
            '<path d="M32,44 L78,96 M78,44 L32,96" stroke="#5a5450" stroke-width="12" stroke-linecap="round"/>')
    write("darts/D_mode_Texture", "card_miss", svg(110, 140, body, defs))
    # The card before the deal is read: the back of a card.
    defs = lin("back", "#8a1a4a", "#3a0520")
    body = ('<rect x="3" y="3" width="104" height="134" rx="10" fill="url(#back)" stroke="#e0b060" stroke-width="5"/>'
            '<rect x="14" y="14" width="82" height="112" rx="6" fill="none" stroke="#e0b060" stroke-width="2"/>')
    write("darts", "card_back", svg(110, 140, body, defs))
    # The burst behind a winning pick.
    rays = ""
    for i in range(16):
        a1 = math.pi * 2 * i / 16
        a2 = a1 + math.pi / 16
        rays += (f'<polygon points="300,300 {300 + 300 * math.cos(a1):.1f},{300 + 300 * math.sin(a1):.1f} '
                 f'{300 + 300 * math.cos(a2):.1f},{300 + 300 * math.sin(a2):.1f}" fill="#ffe27a" opacity="0.35"/>')
    write("darts", "success_bg", svg(600, 600, rays + '<circle cx="300" cy="300" r="120" fill="url(#c)" opacity="0.8"/>',
                                     rad("c", "#fff6c8", "#ffe27a00", r="50%")))


def bonus():
    defs = (lin("back", "#1a0630", "#05010c") + rad("glow", "#ff4fa8", "#ff4fa800", cx="50%", cy="40%", r="60%"))
    body = '<rect width="1136" height="640" fill="url(#back)"/><rect width="1136" height="640" fill="url(#glow)" opacity="0.35"/>'
    for i in range(40):
        x = (i * 157) % 1136
        y = (i * 89) % 300
        body += f'<circle cx="{x}" cy="{y}" r="{1 + i % 3}" fill="#ffe6ff" opacity="0.5"/>'
    body += '<rect y="560" width="1136" height="80" fill="#0a0212"/><rect y="556" width="1136" height="6" fill="#c8962e"/>'
    write("bonus", "bg", svg(1136, 640, body, defs))
    # Panels by what they hold.
    for name, c1, c2, edge in (("panel_next", "#6ac8ff", "#0a4a9a", "#d8f0ff"), ("panel_x100", "#7ae08a", "#0a6a2a", "#d8ffe0"),
                               ("panel_x200", "#ffb04a", "#a04a00", "#ffe6c8"), ("panel_x300", "#ff6b8a", "#9a0a3a", "#ffd0dc")):
        defs = lin("p", c1, c2) + rad("hi", "#ffffff", "#ffffff00", cx="50%", cy="10%", r="70%")
        body = (f'<rect x="3" y="3" width="90" height="58" rx="9" fill="url(#p)" stroke="{edge}" stroke-width="4"/>'
                '<rect x="10" y="7" width="76" height="20" rx="8" fill="url(#hi)" opacity="0.55"/>')
        write("bonus", name, svg(96, 64, body, defs))
    # The running light over a panel.
    body = ('<rect x="3" y="3" width="106" height="74" rx="12" fill="#fff6a0" opacity="0.35" stroke="#fff6a0" stroke-width="6"/>'
            '<rect x="9" y="9" width="94" height="62" rx="8" fill="none" stroke="#ffffff" stroke-width="2"/>')
    write("bonus", "panel_lit", svg(112, 80, body))
    # The board frame behind the panels.
    body = ('<rect x="4" y="4" width="992" height="412" rx="24" fill="#140420" opacity="0.85" stroke="#c8962e" stroke-width="8"/>'
            '<rect x="18" y="18" width="964" height="384" rx="16" fill="none" stroke="#ff4fa8" stroke-width="3" opacity="0.7"/>')
    write("bonus", "board_frame", svg(1000, 420, body))
    # Tier lamps and jackpot lamps.
    write("bonus", "lamp", svg(60, 60, '<circle cx="30" cy="30" r="26" fill="url(#l)" stroke="#fff" stroke-width="3"/>',
                               rad("l", "#fffbe0", "#ffb000", cx="40%", cy="35%", r="60%")))
    for name, c1, c2 in (("jackpot_mini", "#9ae8ff", "#0a6a9a"), ("jackpot_mega", "#ffd06a", "#b06a00"),
                         ("jackpot_giga", "#ff8ad0", "#9a0a6a")):
        defs = lin("j", c1, c2) + rad("hi", "#ffffff", "#ffffff00", cx="50%", cy="15%", r="60%")
        body = (f'<rect x="5" y="5" width="270" height="170" rx="28" fill="url(#j)" stroke="#ffffff" stroke-width="8"/>'
                '<rect x="20" y="14" width="240" height="60" rx="24" fill="url(#hi)" opacity="0.6"/>')
        write("bonus", name, svg(280, 180, body, defs))
    body = ('<rect x="4" y="4" width="692" height="112" rx="56" fill="#1a0512" opacity="0.92" stroke="#ffe27a" stroke-width="8"/>')
    write("bonus", "banner", svg(700, 120, body))


if __name__ == "__main__":
    board()
    darts()
    walls()
    ui()
    glass_game()
    bonus()
