#!/usr/bin/env python3
"""Writes the SVG art of the win presentation, pay lines, pay table and help
overlay into assets/ (win/, Line/, paytable/, help/). Run it again after
changing a shape; the files it writes are committed. Gradients use
percentages (the rasterizer needs them), and no SVG text is used: numbers
are drawn as segment shapes, words are text objects of the scenes."""
import colorsys
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

LINE_TABLE = [
    [1, 1, 1, 1, 1], [2, 2, 2, 2, 2], [0, 0, 0, 0, 0], [2, 2, 1, 2, 2], [0, 0, 1, 0, 0],
    [2, 1, 0, 1, 2], [0, 1, 2, 1, 0], [1, 1, 2, 1, 1], [1, 1, 0, 1, 1], [1, 2, 0, 2, 1],
    [1, 0, 2, 0, 1], [2, 0, 2, 0, 2], [0, 2, 0, 2, 0], [1, 2, 2, 2, 1], [1, 0, 0, 0, 1],
    [2, 1, 1, 1, 2], [0, 1, 1, 1, 0], [2, 2, 1, 0, 0], [0, 0, 1, 2, 2], [2, 1, 2, 1, 2],
    [0, 1, 0, 1, 0], [1, 2, 1, 2, 1], [1, 0, 1, 0, 1], [2, 1, 0, 0, 0], [0, 1, 2, 2, 2],
]

# Seven segments per digit: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
SEGMENTS = {
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def write(name, body, w, h):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def segment_polys(d, x, y, w, h, t):
    """Polygons of digit d in the box (x, y, w, h) with stroke thickness t."""
    s = t / 2
    hx0, hx1 = x + t * 0.6, x + w - t * 0.6
    ym = y + h / 2

    def horiz(cy):
        return [(hx0, cy), (hx0 + s, cy - s), (hx1 - s, cy - s), (hx1, cy), (hx1 - s, cy + s), (hx0 + s, cy + s)]

    def vert(cx, y0, y1):
        return [(cx, y0), (cx + s, y0 + s), (cx + s, y1 - s), (cx, y1), (cx - s, y1 - s), (cx - s, y0 + s)]

    top, bottom = y + s, y + h - s
    left, right = x + s, x + w - s
    shapes = {
        "a": horiz(top), "g": horiz(ym), "d": horiz(bottom),
        "f": vert(left, top + s * 0.4, ym - s * 0.4), "b": vert(right, top + s * 0.4, ym - s * 0.4),
        "e": vert(left, ym + s * 0.4, bottom - s * 0.4), "c": vert(right, ym + s * 0.4, bottom - s * 0.4),
    }
    return [shapes[k] for k in SEGMENTS[d]]


def poly(points, fill, extra=""):
    pts = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
    return f'<polygon points="{pts}" fill="{fill}"{extra}/>\n'


def digits():
    for d in range(10):
        body = ('<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
                '<stop offset="0%" stop-color="#fff6c8"/><stop offset="45%" stop-color="#ffd24a"/>'
                '<stop offset="100%" stop-color="#c07a10"/></linearGradient></defs>\n')
        for p in segment_polys(d, 10, 8, 60, 84, 14):
            body += poly(p, "#3a1606", ' stroke="#3a1606" stroke-width="7" stroke-linejoin="round"')
        for p in segment_polys(d, 10, 8, 60, 84, 14):
            body += poly(p, "url(#g)", ' stroke="#fff2b0" stroke-width="1.5" stroke-linejoin="round"')
        write(f"win/digit_{d}.svg", body, 80, 100)


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def logos():
    styles = {
        "big": ("#ffe27a", "#f08a12", "#7a2e00"),
        "mega": ("#ffb0f0", "#e0309a", "#5a0838"),
        "giga": ("#b8f4ff", "#20a8e8", "#06325a"),
        "supergiga": ("#fff3a0", "#b050ff", "#2a0a5a"),
    }
    w, h = 640, 240
    for name, (light, mid, dark) in styles.items():
        body = ('<defs><linearGradient id="band" x1="0%" y1="0%" x2="0%" y2="100%">'
                f'<stop offset="0%" stop-color="{light}"/><stop offset="55%" stop-color="{mid}"/>'
                f'<stop offset="100%" stop-color="{dark}"/></linearGradient>'
                '<radialGradient id="burst" cx="50%" cy="50%" r="50%">'
                f'<stop offset="0%" stop-color="{light}" stop-opacity="0.9"/>'
                f'<stop offset="100%" stop-color="{mid}" stop-opacity="0"/></radialGradient></defs>\n')
        rays = 18
        for i in range(rays):
            a0 = math.radians(i * 360 / rays)
            a1 = math.radians(i * 360 / rays + 360 / rays / 2)
            pts = [(w / 2, h / 2), (w / 2 + 330 * math.cos(a0), h / 2 + 130 * math.sin(a0)),
                   (w / 2 + 330 * math.cos(a1), h / 2 + 130 * math.sin(a1))]
            body += poly(pts, "url(#burst)", ' opacity="0.55"')
        # A ribbon with folded ends behind a bevelled plate.
        body += poly([(40, 90), (120, 90), (120, 170), (40, 170), (70, 130)], dark)
        body += poly([(600, 90), (520, 90), (520, 170), (600, 170), (570, 130)], dark)
        body += (f'<rect x="90" y="62" width="460" height="116" rx="26" fill="{dark}"/>\n'
                 f'<rect x="96" y="68" width="448" height="104" rx="22" fill="url(#band)" stroke="{light}" stroke-width="4"/>\n'
                 f'<rect x="112" y="76" width="416" height="30" rx="14" fill="#ffffff" opacity="0.25"/>\n')
        for sx in (72, 568):
            body += poly(star(sx, 48, 20, 8), light, f' stroke="{dark}" stroke-width="2"')
        body += poly(star(320, 28, 24, 10), light, f' stroke="{dark}" stroke-width="2"')
        write(f"win/logo_{name}.svg", body, w, h)


def coins():
    body = ('<defs><radialGradient id="c" cx="38%" cy="32%" r="70%"><stop offset="0%" stop-color="#fff6c0"/>'
            '<stop offset="55%" stop-color="#f2b52a"/><stop offset="100%" stop-color="#8a5410"/></radialGradient></defs>\n'
            '<circle cx="24" cy="24" r="23" fill="#6a3c08"/>\n<circle cx="24" cy="24" r="21" fill="url(#c)"/>\n'
            '<circle cx="24" cy="24" r="15" fill="none" stroke="#a86a14" stroke-width="2"/>\n')
    body += poly(star(24, 25, 10, 4.2), "#fff0a0", ' stroke="#a86a14" stroke-width="1.2"')
    write("win/coin.svg", body, 48, 48)


def plates():
    write("win/medal_bg.svg",
          '<defs><linearGradient id="p" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#3a1020" stop-opacity="0.92"/>'
          '<stop offset="100%" stop-color="#12040a" stop-opacity="0.92"/></linearGradient></defs>\n'
          '<rect x="4" y="4" width="812" height="172" rx="40" fill="url(#p)" stroke="#d9a441" stroke-width="6"/>\n'
          '<rect x="18" y="18" width="784" height="144" rx="30" fill="none" stroke="#ff4fa8" stroke-width="2" opacity="0.8"/>\n',
          820, 180)
    write("win/count_glow.svg",
          '<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff4b0" stop-opacity="0.85"/>'
          '<stop offset="60%" stop-color="#ffb020" stop-opacity="0.35"/><stop offset="100%" stop-color="#ff6000" stop-opacity="0"/>'
          '</radialGradient></defs>\n<ellipse cx="320" cy="90" rx="318" ry="88" fill="url(#g)"/>\n', 640, 180)
    sparkle = ""
    for i, (x, y, r) in enumerate([(60, 40, 16), (180, 120, 10), (320, 30, 20), (470, 110, 12), (580, 50, 16)]):
        sparkle += poly(star(x, y, r, r * 0.25, n=4, rot=0), "#fffbe0", ' opacity="0.9"')
    write("win/sparkle.svg", sparkle, 640, 160)
    write("win/result_panel.svg",
          '<defs><linearGradient id="p" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#4a0e2a"/>'
          '<stop offset="100%" stop-color="#160410"/></linearGradient></defs>\n'
          '<rect x="6" y="6" width="788" height="468" rx="36" fill="url(#p)" stroke="#e0b04a" stroke-width="8"/>\n'
          '<rect x="24" y="24" width="752" height="432" rx="26" fill="none" stroke="#3ff0ff" stroke-width="3" opacity="0.8"/>\n'
          '<rect x="150" y="36" width="500" height="70" rx="35" fill="#e0b04a"/>\n'
          '<rect x="158" y="42" width="484" height="58" rx="29" fill="#7a1240"/>\n', 800, 480)
    write("win/button_continue.svg",
          '<defs><linearGradient id="b" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#fff0b0"/>'
          '<stop offset="50%" stop-color="#e0a830"/><stop offset="100%" stop-color="#8a5a10"/></linearGradient></defs>\n'
          '<rect x="3" y="3" width="274" height="78" rx="39" fill="#4a2a06"/>\n'
          '<rect x="7" y="7" width="266" height="70" rx="35" fill="url(#b)"/>\n'
          '<rect x="20" y="12" width="240" height="22" rx="11" fill="#ffffff" opacity="0.3"/>\n', 280, 84)


def line_colour(n):
    r, g, b = colorsys.hsv_to_rgb((n * 0.381966) % 1.0, 0.85, 1.0)
    return f"#{int(r * 255):02x}{int(g * 255):02x}{int(b * 255):02x}"


def number_badge(n, cx, cy, colour, r=22, dw=13, dh=22, t=4):
    body = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#1a0810" stroke="{colour}" stroke-width="4"/>\n'
    text = str(n)
    x0 = cx - len(text) * (dw + 3) / 2 + 1.5
    for i, ch in enumerate(text):
        for p in segment_polys(int(ch), x0 + i * (dw + 3), cy - dh / 2, dw, dh, t):
            body += poly(p, "#ffffff")
    return body


def pay_lines():
    w, h = 710, 372
    for i, rows in enumerate(LINE_TABLE):
        n = i + 1
        colour = line_colour(n)
        pts = [(71 + 142 * r, h - (62 + 124 * row)) for r, row in enumerate(rows)]
        path = " ".join(f"{x},{y}" for x, y in pts)
        full = f"{pts[0][0] - 60},{pts[0][1]} {path} {pts[-1][0] + 60},{pts[-1][1]}"
        body = (f'<polyline points="{full}" fill="none" stroke="{colour}" stroke-width="22" stroke-linejoin="round" '
                f'stroke-linecap="round" opacity="0.35"/>\n'
                f'<polyline points="{full}" fill="none" stroke="{colour}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>\n'
                f'<polyline points="{full}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linejoin="round" opacity="0.8"/>\n')
        # The number at both ends, large enough to read at the game's size
        # whatever the player's colour vision: white digits on dark.
        big = dict(r=29, dw=17, dh=32, t=5)
        body += number_badge(n, 31, pts[0][1], colour, **big) + number_badge(n, w - 31, pts[-1][1], colour, **big)
        write(f"Line/PayLine{n:02d}.svg", body, w, h)


def mini_board(x, y, cw, ch, rows, colour):
    body = f'<rect x="{x}" y="{y}" width="{cw * 5}" height="{ch * 3}" rx="4" fill="#1e0a14" stroke="#d9a441" stroke-width="1.5"/>\n'
    for r in range(5):
        for k in range(3):
            body += f'<rect x="{x + r * cw + 2}" y="{y + k * ch + 2}" width="{cw - 4}" height="{ch - 4}" rx="2" fill="#3a1626"/>\n'
    pts = " ".join(f"{x + cw / 2 + r * cw:.1f},{y + (2 - row) * ch + ch / 2:.1f}" for r, row in enumerate(rows))
    body += f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="4" stroke-linejoin="round"/>\n'
    return body


def pay_table():
    write("paytable/panel.svg",
          '<defs><linearGradient id="p" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#2e0c1c"/>'
          '<stop offset="100%" stop-color="#0e0308"/></linearGradient></defs>\n'
          '<rect x="6" y="6" width="1068" height="608" rx="34" fill="url(#p)" stroke="#d9a441" stroke-width="8"/>\n'
          '<rect x="22" y="22" width="1036" height="576" rx="24" fill="none" stroke="#ff4fa8" stroke-width="2" opacity="0.7"/>\n'
          '<rect x="340" y="18" width="400" height="56" rx="28" fill="#d9a441"/>\n'
          '<rect x="346" y="23" width="388" height="46" rx="23" fill="#5a1030"/>\n', 1080, 620)
    write("paytable/row.svg",
          '<rect x="2" y="2" width="476" height="76" rx="16" fill="#24101a" stroke="#8a6428" stroke-width="3"/>\n'
          '<rect x="10" y="8" width="84" height="64" rx="10" fill="#120508"/>\n', 480, 80)
    write("paytable/arrow_left.svg",
          '<circle cx="40" cy="40" r="38" fill="#3a1020" stroke="#d9a441" stroke-width="4"/>\n'
          + poly([(52, 18), (22, 40), (52, 62)], "#ffd24a"), 80, 80)
    write("paytable/arrow_right.svg",
          '<circle cx="40" cy="40" r="38" fill="#3a1020" stroke="#d9a441" stroke-width="4"/>\n'
          + poly([(28, 18), (58, 40), (28, 62)], "#ffd24a"), 80, 80)
    write("paytable/close.svg",
          '<circle cx="36" cy="36" r="34" fill="#7a1030" stroke="#d9a441" stroke-width="4"/>\n'
          '<path d="M22,22 L50,50 M50,22 L22,50" stroke="#fff0c0" stroke-width="8" stroke-linecap="round"/>\n', 72, 72)
    for lang in ("ja", "en"):
        # Page 1: all 25 lines on small boards.
        body = ""
        for i, rows in enumerate(LINE_TABLE):
            col, row = i % 5, i // 5
            x, y = 20 + col * 180, 14 + row * 84
            body += mini_board(x + 24, y, 24, 22, rows, line_colour(i + 1))
            body += number_badge(i + 1, x + 10, y + 33, line_colour(i + 1)).replace('r="22"', 'r="14"')
        write(f"paytable/info_{lang}_1.svg", body, 920, 440)
        # Page 2: the wild grows over its reel; three scatters start free spins
        # (two panels side by side).
        body = '<rect x="0" y="0" width="920" height="440" rx="20" fill="#1a0710"/>\n'
        for r in range(5):
            fill = "#2a8a4c" if r == 2 else "#3a1626"
            body += f'<rect x="{40 + r * 76}" y="80" width="70" height="210" rx="8" fill="{fill}" stroke="#d9a441" stroke-width="2"/>\n'
        # The wild and the hearts themselves are the reels' own sprites, laid
        # over this picture by the scene (three wilds on the lit reel, three
        # hearts on the plates).
        body += '<rect x="470" y="60" width="3" height="260" fill="#d9a441" opacity="0.6"/>\n'
        for k in range(3):
            body += f'<circle cx="{600 + k * 110}" cy="185" r="50" fill="#2a0c1c" stroke="#3ff0ff" stroke-width="3"/>\n'
        write(f"paytable/info_{lang}_2.svg", body, 920, 440)
        # Page 3: the darts mode and the bonus panel.
        body = '<rect x="0" y="0" width="920" height="440" rx="20" fill="#1a0710"/>\n'
        body += ('<circle cx="230" cy="220" r="160" fill="#1b1b1b" stroke="#d9a441" stroke-width="8"/>\n'
                 '<circle cx="230" cy="220" r="120" fill="#f1e4c3"/>\n<circle cx="230" cy="220" r="80" fill="#1b1b1b"/>\n'
                 '<circle cx="230" cy="220" r="40" fill="#1f8a4c"/>\n<circle cx="230" cy="220" r="14" fill="#c4252c"/>\n'
                 '<path d="M330,120 L250,204" stroke="#ffd24a" stroke-width="8" stroke-linecap="round"/>\n')
        body += poly([(330, 120), (352, 92), (360, 110), (342, 132)], "#ff4fa8")
        for k in range(9):
            col, row = k % 3, k // 3
            body += f'<rect x="{500 + col * 120}" y="{60 + row * 110}" width="104" height="96" rx="12" fill="#5a1030" stroke="#d9a441" stroke-width="3"/>\n'
            body += poly(star(552 + col * 120, 108 + row * 110, 26, 11), "#ffe27a" if k != 4 else "#3ff0ff")
        write(f"paytable/info_{lang}_3.svg", body, 920, 440)


def help_art():
    write("help/frame.svg",
          '<rect x="4" y="4" width="192" height="92" rx="14" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-width="6"/>\n',
          200, 100)
    write("help/panel.svg",
          '<rect x="4" y="4" width="692" height="232" rx="26" fill="#10040a" fill-opacity="0.9" stroke="#3ff0ff" stroke-width="5"/>\n'
          '<rect x="16" y="16" width="668" height="208" rx="18" fill="none" stroke="#d9a441" stroke-width="2"/>\n', 700, 240)
    write("help/fukidashi.svg",
          '<rect x="4" y="4" width="412" height="120" rx="28" fill="#fff8e6" stroke="#d9a441" stroke-width="5"/>\n'
          + poly([(190, 122), (230, 122), (210, 156)], "#fff8e6", ' stroke="#d9a441" stroke-width="5"')
          + '<rect x="188" y="112" width="44" height="12" fill="#fff8e6"/>\n', 420, 160)
    # A low balloon for the space between the reels and the currency switch.
    write("help/fukidashi_low.svg",
          '<rect x="4" y="4" width="452" height="50" rx="20" fill="#fff8e6" stroke="#d9a441" stroke-width="4"/>\n'
          + poly([(214, 52), (246, 52), (230, 68)], "#fff8e6", ' stroke="#d9a441" stroke-width="4"')
          + '<rect x="212" y="46" width="36" height="7" fill="#fff8e6"/>\n', 460, 70)


def main():
    digits()
    logos()
    coins()
    plates()
    pay_lines()
    pay_table()
    help_art()
    return 0


if __name__ == "__main__":
    sys.exit(main())
