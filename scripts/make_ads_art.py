#!/usr/bin/env python3
"""Writes the SVG art of the medal sources into assets/ads/: the promotions
the local ad provider shows (banner strip, full-screen backdrops, the video's
stage, its progress bar and close button), the GET MEDALS popup's watch
button and icon, the reward burst, and the time bonus button with its glow,
frame, press flash and coin. Labels are text objects, not SVG text. Run it
again after changing a drawing; the output is committed. Gradients use
percentages (the rasterizer needs them so)."""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "ads")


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


def rays(cx, cy, r, n, color, opacity):
    out = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.8
        out.append(f'<polygon points="{cx},{cy} {cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} '
                   f'{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f}" fill="{color}" opacity="{opacity}"/>')
    return "".join(out)


def star(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.pi / n * i - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#coinRim)" stroke="#5a3400" stroke-width="{r * 0.08:.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.74:.1f}" fill="url(#coinFace)"/>'
            f'<polygon points="{star(cx, cy + r * 0.04, r * 0.5, r * 0.22)}" fill="#c98a10" opacity="0.9"/>'
            f'<ellipse cx="{cx - r * 0.3:.1f}" cy="{cy - r * 0.42:.1f}" rx="{r * 0.34:.1f}" ry="{r * 0.14:.1f}" '
            f'fill="#ffffff" opacity="0.55"/>')


COIN_DEFS = (rad("coinFace", [(0, "#fff6b0", 1), (100, "#e0a418", 1)], cy="40%", r="60%") +
             lin("coinRim", [(0, "#ffe37a", 1), (100, "#9a5a00", 1)]))


def art():
    a = {}
    # The banner strip: a neon sign along the bottom of the screen.
    a["banner"] = svg(640, 64,
                      '<rect x="2" y="2" width="636" height="60" rx="12" fill="url(#b)" stroke="#ff4fa3" stroke-width="4"/>'
                      '<rect x="10" y="9" width="620" height="46" rx="8" fill="none" stroke="#c9a24a" stroke-width="2"/>'
                      '<circle cx="40" cy="32" r="22" fill="#1a0a0a" stroke="#e8d9b0" stroke-width="3"/>'
                      '<circle cx="40" cy="32" r="15" fill="#1f7a3a"/><circle cx="40" cy="32" r="9" fill="#d4161e"/>'
                      '<circle cx="40" cy="32" r="3" fill="#ffe27a"/>' +
                      coin(600, 32, 20),
                      lin("b", [(0, "#3a0f30", 1), (100, "#14040f", 1)]) + COIN_DEFS)
    # Full-screen promotion backdrop: sunburst behind a neon frame.
    a["promo_backdrop"] = svg(1136, 640,
                              '<rect width="1136" height="640" fill="url(#bg)"/>' +
                              rays(568, 300, 900, 24, "#ff4fa3", 0.10) +
                              '<circle cx="568" cy="300" r="260" fill="url(#glow)"/>'
                              '<rect x="24" y="24" width="1088" height="592" rx="30" fill="none" stroke="#ff4fa3" stroke-width="8"/>'
                              '<rect x="40" y="40" width="1056" height="560" rx="22" fill="none" stroke="#c9a24a" stroke-width="3"/>',
                              rad("bg", [(0, "#4a1236", 1), (100, "#0c0308", 1)], r="75%") +
                              rad("glow", [(0, "#ffd27a", 0.45), (100, "#ffd27a", 0)]))
    # The video's stage: a spot-lit bar counter.
    a["video_stage"] = svg(1136, 640,
                           '<rect width="1136" height="640" fill="url(#wall)"/>' +
                           rays(568, -40, 820, 18, "#ffe6a0", 0.07) +
                           '<ellipse cx="568" cy="520" rx="520" ry="70" fill="url(#spot)"/>'
                           '<rect y="500" width="1136" height="140" fill="url(#bar)"/>'
                           '<rect y="496" width="1136" height="10" fill="#c9a24a"/>',
                           lin("wall", [(0, "#2a0a22", 1), (100, "#100308", 1)]) +
                           rad("spot", [(0, "#ffe6a0", 0.35), (100, "#ffe6a0", 0)]) +
                           lin("bar", [(0, "#5a2a12", 1), (100, "#1e0a04", 1)]))
    # Progress bar frame and fill of the video.
    a["video_bar"] = svg(600, 20, '<rect x="1" y="1" width="598" height="18" rx="9" fill="#000000" fill-opacity="0.55" '
                                  'stroke="#e8d9b0" stroke-width="2"/>')
    a["video_bar_fill"] = svg(600, 20, '<rect x="0" y="0" width="600" height="20" rx="10" fill="url(#f)"/>',
                              lin("f", [(0, "#ffe27a", 1), (100, "#ff4fa3", 1)], vertical=False))
    # The close button of the ads: a round brass button with a cross.
    a["btn_close"] = svg(64, 64,
                         '<circle cx="32" cy="32" r="29" fill="url(#c)" stroke="#2a1206" stroke-width="3"/>'
                         '<path d="M21,21 L43,43 M43,21 L21,43" stroke="#2a1206" stroke-width="7" stroke-linecap="round"/>'
                         '<path d="M21,21 L43,43 M43,21 L21,43" stroke="#fff6dc" stroke-width="3" stroke-linecap="round"/>',
                         lin("c", [(0, "#ffe9a6", 1), (100, "#a86d16", 1)]))
    # The watch-video button of the GET MEDALS popup.
    a["btn_watch"] = svg(300, 84,
                         '<rect x="3" y="3" width="294" height="78" rx="39" fill="url(#w)" stroke="#0c3a12" stroke-width="5"/>'
                         '<rect x="18" y="10" width="264" height="26" rx="13" fill="#ffffff" opacity="0.25"/>'
                         '<circle cx="46" cy="42" r="24" fill="#0c3a12" opacity="0.55"/>'
                         '<polygon points="38,29 38,55 60,42" fill="#ffffff"/>',
                         lin("w", [(0, "#8ff07a", 1), (100, "#1f8a2a", 1)]))
    # The popup's icon: a screen showing a play sign, coins spilling.
    a["video_icon"] = svg(160, 120,
                          '<rect x="10" y="8" width="140" height="92" rx="12" fill="#14040f" stroke="#ff4fa3" stroke-width="5"/>'
                          '<rect x="20" y="18" width="120" height="72" rx="6" fill="url(#scr)"/>'
                          '<polygon points="68,34 68,74 100,54" fill="#ffffff"/>' +
                          coin(132, 96, 18) + coin(108, 104, 14),
                          lin("scr", [(0, "#5b1a4a", 1), (100, "#1a0514", 1)]) + COIN_DEFS)
    # The burst behind the reward's medal count.
    a["reward_burst"] = svg(420, 420,
                            '<circle cx="210" cy="210" r="206" fill="url(#g)"/>' +
                            rays(210, 210, 206, 16, "#ffe27a", 0.45) +
                            coin(210, 210, 86),
                            rad("g", [(0, "#fff3b0", 0.9), (60, "#ffb020", 0.35), (100, "#ff4fa3", 0)]) + COIN_DEFS)
    a["coin"] = svg(48, 48, coin(24, 24, 22), COIN_DEFS)
    # The time bonus button: a brass pill with a clock face at its left.
    a["time_bonus"] = svg(180, 76,
                          '<rect x="3" y="3" width="174" height="70" rx="35" fill="url(#t)" stroke="#2a1206" stroke-width="4"/>'
                          '<rect x="14" y="9" width="152" height="22" rx="11" fill="#ffffff" opacity="0.3"/>'
                          '<circle cx="36" cy="38" r="22" fill="#fff6dc" stroke="#2a1206" stroke-width="3"/>'
                          '<path d="M36,24 L36,38 L46,44" stroke="#2a1206" stroke-width="4" stroke-linecap="round" fill="none"/>',
                          lin("t", [(0, "#ffe9a6", 1), (100, "#b3741c", 1)]))
    # Its glow while available, and the neon frame around it.
    a["time_bonus_glow"] = svg(260, 150, '<ellipse cx="130" cy="75" rx="128" ry="73" fill="url(#g)"/>',
                               rad("g", [(0, "#ffe27a", 0.85), (55, "#ff9a2a", 0.35), (100, "#ff4fa3", 0)]))
    a["time_bonus_frame"] = svg(196, 92,
                                '<rect x="4" y="4" width="188" height="84" rx="42" fill="none" stroke="#ff4fa3" stroke-width="6"/>'
                                '<rect x="10" y="10" width="176" height="72" rx="36" fill="none" stroke="#ffe27a" stroke-width="2"/>')
    a["press_flash"] = svg(220, 220, '<circle cx="110" cy="110" r="108" fill="url(#p)"/>' + rays(110, 110, 108, 12, "#ffffff", 0.4),
                           rad("p", [(0, "#ffffff", 0.95), (50, "#ffe27a", 0.5), (100, "#ffe27a", 0)]))
    return a


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in art().items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
