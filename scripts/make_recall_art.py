#!/usr/bin/env python3
"""Writes the SVG art of the game recall screen and the play session card
into assets/recall/: the row plates (paid spin, free spin, journal entry),
the frame of a row's small reel window, the cause badge and the round
SESSION button. Run it again after changing a drawing; the output is
committed. Gradients use percentages (the rasterizer needs them so)."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
from make_slot_art import lin, svg  # noqa: E402  the slot art's SVG helpers

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "recall")


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def plate(name, top, bottom, rim, glow):
    # A dark lacquered bar with a brass (or neon) rim and a soft sheen on
    # its upper half; the row's labels sit on it.
    w, h = 1020, 64
    write(name, svg(
        f'<rect x="2" y="2" width="{w-4}" height="{h-4}" rx="14" fill="url(#p)" stroke="{rim}" stroke-width="2.5"/>'
        f'<rect x="10" y="5" width="{w-20}" height="{h*0.36:.0f}" rx="10" fill="#ffffff" opacity="0.05"/>'
        f'<rect x="6" y="{h-9}" width="{w-12}" height="2" rx="1" fill="{glow}" opacity="0.35"/>',
        w, h, lin("p", top, bottom)))


def main():
    os.makedirs(OUT, exist_ok=True)
    plate("row_spin", "#2c1420", "#160810", "#8a6428", "#d9a441")
    plate("row_free", "#3a0f2c", "#1a0614", "#ff4fa8", "#ff9ad0")
    plate("row_journal", "#10242a", "#081216", "#4fc8d8", "#9ae8ff")
    # The small reel window: a black inset with a brass rim, like the
    # cabinet's.
    write("window_frame", svg(
        '<rect x="2" y="2" width="116" height="56" rx="7" fill="#f4ecdc" stroke="url(#rim)" stroke-width="4"/>'
        '<rect x="5" y="4.5" width="110" height="51" rx="4" fill="none" stroke="#3a2410" stroke-width="1.5"/>'
        + "".join(f'<line x1="{x}" y1="5" x2="{x}" y2="55" stroke="#c8b898" stroke-width="1"/>' for x in (27, 49, 71, 93)),
        120, 60, lin("rim", "#ffe08a", "#8a5a14")))
    # The cause of a journal entry on a gold-rimmed pill.
    write("badge", svg(
        '<rect x="2" y="2" width="336" height="40" rx="20" fill="url(#p)" stroke="url(#rim)" stroke-width="3"/>'
        '<rect x="14" y="6" width="312" height="12" rx="6" fill="#ffffff" opacity="0.12"/>',
        340, 44, lin("p", "#1c4a54", "#0a2228") + lin("rim", "#ffe08a", "#8a5a14")))
    # The seals on a row's reel picture: green with a check when the spin
    # was decided again and agrees, red with a bang when it does not.
    for name, top, bottom, mark in (
            ("seal_verified", "#6ee87a", "#14802a",
             '<path d="M6.5,11.5 L9.8,14.8 L15.8,7.6" fill="none" stroke="#ffffff" stroke-width="2.8" '
             'stroke-linecap="round" stroke-linejoin="round"/>'),
            ("seal_mismatch", "#ff7a6a", "#b01810",
             '<rect x="9.6" y="5" width="2.8" height="8" rx="1.4" fill="#ffffff"/>'
             '<circle cx="11" cy="16.2" r="1.6" fill="#ffffff"/>')):
        write(name, svg(
            '<circle cx="11" cy="11" r="9.5" fill="url(#p)" stroke="url(#rim)" stroke-width="2"/>' + mark,
            22, 22, lin("p", top, bottom) + lin("rim", "#ffe08a", "#8a5a14")))
    # SESSION: a round brass button with a clock face.
    write("btn_session", svg(
        '<circle cx="36" cy="36" r="32" fill="url(#p)" stroke="#2a1206" stroke-width="4"/>'
        '<circle cx="36" cy="36" r="22" fill="#fff6e0" stroke="#7a4a08" stroke-width="3"/>'
        + "".join(f'<rect x="35" y="16" width="2" height="5" fill="#5a3408" transform="rotate({a} 36 36)"/>'
                  for a in range(0, 360, 30)) +
        '<path d="M36,36 L36,22" stroke="#2a1206" stroke-width="3.5" stroke-linecap="round"/>'
        '<path d="M36,36 L46,42" stroke="#c8102e" stroke-width="3" stroke-linecap="round"/>'
        '<circle cx="36" cy="36" r="3" fill="#2a1206"/>'
        '<ellipse cx="30" cy="14" rx="14" ry="5" fill="#ffffff" opacity="0.35"/>',
        72, 72, lin("p", "#ffe08a", "#a06a14")))


if __name__ == "__main__":
    main()
