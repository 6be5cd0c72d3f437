#!/usr/bin/env python3
"""Writes the hostess's layered parts into assets/hostess/: her body (a
bartender's white blouse and wine waistcoat over a pencil skirt, legs and
heels, drawn down to her feet so she stands whole wherever she is seen),
her arm (sleeve, rolled cuff, bare forearm and a hand with fingers), the
long hair behind her and her three faces (side, front, wink). The animator
moves the parts: the body turns and bobs, the arms swing from the
shoulder, the head nods from the neck. Run it again after changing a
drawing; the output is committed. Gradients use percentages (the
rasterizer needs them so)."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "hostess")

SKIN = ('<linearGradient id="skin" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#e9b294"/>'
        '<stop offset="45%" stop-color="#fde0cc"/><stop offset="100%" stop-color="#e4a98a"/></linearGradient>')
SHIRT = ('<linearGradient id="shirt" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#cfc8d8"/>'
         '<stop offset="50%" stop-color="#ffffff"/><stop offset="100%" stop-color="#c8c0d2"/></linearGradient>')
WINE = ('<linearGradient id="wine" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#5a1030"/>'
        '<stop offset="100%" stop-color="#2a0616"/></linearGradient>')
SKIRT = ('<linearGradient id="skirt" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#10060c"/>'
         '<stop offset="50%" stop-color="#2c1424"/><stop offset="100%" stop-color="#0c0408"/></linearGradient>')
HAIR = ('<linearGradient id="hair" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#a82446"/>'
        '<stop offset="100%" stop-color="#4e0c24"/></linearGradient>')


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>\n{body}</svg>\n")


def torso():
    # 150 x 380: neck at the top centre, shoulders at y 18 to 40 (the arms
    # hang from x 15 and 135 at y 32), waist at 150, hem at 250, feet at 372.
    body = []
    # Legs in sheer dark stockings, and heels.
    body.append('<path d="M52 240 L48 330 Q47 352 50 362 L62 362 L68 330 L74 240 Z" fill="#3a2230"/>')
    body.append('<path d="M76 240 L82 330 L88 362 L100 362 Q103 352 102 330 L98 240 Z" fill="#3a2230"/>')
    body.append('<path d="M55 250 L54 330" stroke="#5e3a4c" stroke-width="3" opacity="0.7"/>')
    body.append('<path d="M92 250 L95 330" stroke="#5e3a4c" stroke-width="3" opacity="0.7"/>')
    body.append('<path d="M40 372 Q40 360 50 358 L66 360 L70 372 Z" fill="#b0102e" stroke="#4a0412" stroke-width="2"/>')
    body.append('<path d="M84 372 L86 360 L102 358 Q112 360 112 372 Z" fill="#b0102e" stroke="#4a0412" stroke-width="2"/>')
    body.append('<path d="M64 362 L66 376 M86 362 L86 376" stroke="#4a0412" stroke-width="3"/>')
    # Neck.
    body.append('<path d="M63 0 L87 0 L89 24 Q75 32 61 24 Z" fill="url(#skin)"/>')
    body.append('<path d="M63 14 Q75 22 87 14" fill="none" stroke="#c98a70" stroke-width="1.5" opacity="0.6"/>')
    # Blouse: shoulders and the sleeves' tops (the arms cover the rest).
    body.append('<path d="M12 40 Q14 22 40 18 L62 14 L75 30 L88 14 L110 18 Q136 22 138 40 L130 110 L122 150 '
                'L28 150 L20 110 Z" fill="url(#shirt)"/>')
    # Waistcoat with its lapels, buttons and a pocket square.
    body.append('<path d="M32 44 L62 20 L75 62 L88 20 L118 44 L114 110 Q112 136 116 154 L34 154 Q38 136 36 110 Z" '
                'fill="url(#wine)"/>')
    body.append('<path d="M62 20 L75 62 L88 20" fill="none" stroke="#ffd98a" stroke-width="2"/>')
    body.append('<path d="M32 44 L62 20 M118 44 L88 20" fill="none" stroke="#ffd98a" stroke-width="1.5" opacity="0.7"/>')
    for y in (82, 102, 122):
        body.append(f'<circle cx="75" cy="{y}" r="3.4" fill="#ffd24a" stroke="#7a4a08" stroke-width="1"/>')
    body.append('<path d="M40 66 L54 68 L54 74 L40 72 Z" fill="#ffffff" opacity="0.85"/>')
    body.append('<path d="M42 66 L44 61 L47 66 L50 60 L53 67" fill="#ff4fa3"/>')
    # Bow tie.
    body.append('<path d="M75 26 L62 20 L62 34 Z M75 26 L88 20 L88 34 Z" fill="#c8102e" stroke="#4a0412" stroke-width="1.5"/>')
    body.append('<circle cx="75" cy="27" r="3.2" fill="#8a0820"/>')
    # Belt and the pencil skirt down to the knees, with a slit and a sheen.
    body.append('<rect x="33" y="148" width="84" height="10" rx="3" fill="#140810"/>')
    body.append('<rect x="70" y="148" width="12" height="10" rx="2" fill="none" stroke="#ffd24a" stroke-width="2"/>')
    body.append('<path d="M34 158 L116 158 Q122 200 112 250 L38 250 Q28 200 34 158 Z" fill="url(#skirt)"/>')
    body.append('<path d="M92 250 L90 226" stroke="#000000" stroke-width="2"/>')
    body.append('<path d="M50 168 Q46 200 50 240" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.12"/>')
    return svg(150, 380, SKIN + SHIRT + WINE + SKIRT, "\n".join(body))


def arm():
    # 44 x 150, hanging from the shoulder at the top: puffed sleeve, rolled
    # cuff at the elbow, a bare forearm with a gold bangle, and the hand.
    body = []
    body.append('<path d="M6 10 Q22 -2 38 10 L35 70 L9 70 Z" fill="url(#shirt)"/>')
    body.append('<path d="M12 26 Q14 50 12 68 M30 24 Q29 48 32 68" fill="none" stroke="#b8b0c6" stroke-width="1.5"/>')
    body.append('<rect x="7" y="64" width="30" height="12" rx="5" fill="#f4f0f8" stroke="#b8b0c6" stroke-width="1.5"/>')
    body.append('<path d="M11 76 L33 76 Q32 100 29 118 L16 118 Q12 100 11 76 Z" fill="url(#skin)"/>')
    body.append('<rect x="14" y="106" width="17" height="5" rx="2" fill="#ffd24a" stroke="#7a4a08" stroke-width="1"/>')
    # The hand: palm, four fingers together, the thumb, nails.
    body.append('<path d="M15 116 Q12 126 14 134 L16 144 Q18 149 21 146 L21 138 L23 147 Q26 150 28 146 L27 137 '
                'L30 144 Q33 146 33 141 L31 131 Q33 124 30 116 Z" fill="url(#skin)" stroke="#c98a70" stroke-width="1"/>')
    body.append('<path d="M29 120 Q38 124 36 132 Q34 134 31 130" fill="url(#skin)" stroke="#c98a70" stroke-width="1"/>')
    body.append('<path d="M19 145 L21 146 M25 147 L27 146 M31 142 L33 141" stroke="#d1203f" stroke-width="2.4" '
                'stroke-linecap="round"/>')
    return svg(44, 150, SKIN + SHIRT, "\n".join(body))


def hair_back():
    # 150 x 210: the long hair that falls behind her shoulders.
    body = ('<path d="M30 40 C20 90 14 150 24 206 L60 196 L75 206 L90 196 L126 206 C136 150 130 90 120 40 '
            'C110 4 40 4 30 40 Z" fill="url(#hair)"/>'
            '<path d="M44 60 C38 110 40 160 46 196 M106 60 C112 110 110 160 104 196 M75 40 C72 100 74 150 75 200" '
            'fill="none" stroke="#d84a6a" stroke-width="3" opacity="0.35"/>')
    return svg(150, 210, HAIR, body)


def face(kind):
    # 100 x 124; the neck joins at the bottom centre. kind: side (turned to
    # her counter), front, wink.
    skin = ('<radialGradient id="face" cx="45%" cy="40%" r="65%"><stop offset="0%" stop-color="#fde6d4"/>'
            '<stop offset="100%" stop-color="#eab596"/></radialGradient>')
    iris = ('<radialGradient id="iris" cx="50%" cy="40%" r="60%"><stop offset="0%" stop-color="#5ad08a"/>'
            '<stop offset="100%" stop-color="#1f6a44"/></radialGradient>')
    b = []
    shift = 6 if kind == "side" else 0
    b.append(f'<ellipse cx="{50 + shift / 2}" cy="68" rx="32" ry="41" fill="url(#face)"/>')
    # Ears with drop earrings.
    for ex in ((18, 82) if kind != "side" else (22,)):
        b.append(f'<ellipse cx="{ex}" cy="72" rx="5" ry="8" fill="#eab596"/>')
        b.append(f'<circle cx="{ex}" cy="86" r="3" fill="#ffd24a"/><path d="M{ex} 89 L{ex - 3} 97 L{ex + 3} 97 Z" fill="#ff4fa3"/>')
    # Blush.
    b.append(f'<ellipse cx="{33 + shift}" cy="86" rx="7" ry="4" fill="#ff8aa0" opacity="0.45"/>')
    b.append(f'<ellipse cx="{67 + shift}" cy="86" rx="7" ry="4" fill="#ff8aa0" opacity="0.45"/>')
    # Eyes: white, iris, pupil, light, upper lash line with lashes.
    def eye(cx, open_=True, look=0):
        if not open_:
            return (f'<path d="M{cx - 8} 71 Q{cx} 77 {cx + 8} 71" fill="none" stroke="#2a0a14" stroke-width="2.6" '
                    f'stroke-linecap="round"/><path d="M{cx + 6} 73 L{cx + 10} 76" stroke="#2a0a14" stroke-width="1.6"/>')
        return (f'<ellipse cx="{cx}" cy="71" rx="7.5" ry="8.5" fill="#ffffff"/>'
                f'<circle cx="{cx + look}" cy="72" r="5.2" fill="url(#iris)"/>'
                f'<circle cx="{cx + look}" cy="72" r="2.4" fill="#0c1a12"/>'
                f'<circle cx="{cx + look + 1.6}" cy="69.4" r="1.6" fill="#ffffff"/>'
                f'<path d="M{cx - 9} 66 Q{cx} 59 {cx + 9} 65" fill="none" stroke="#2a0a14" stroke-width="2.8" '
                f'stroke-linecap="round"/>'
                f'<path d="M{cx + 7} 64 L{cx + 11} 61 M{cx + 4} 62 L{cx + 6} 58" stroke="#2a0a14" stroke-width="1.4" '
                f'stroke-linecap="round"/>')
    look = 2.5 if kind == "side" else 0
    b.append(eye(37 + shift, True, look))
    b.append(eye(63 + shift, kind != "wink", look))
    # Brows, nose, lips.
    b.append(f'<path d="M{29 + shift} 56 Q{37 + shift} 51 {45 + shift} 54 M{55 + shift} 54 Q{63 + shift} 51 '
             f'{71 + shift} 56" fill="none" stroke="#5a1428" stroke-width="2.2" stroke-linecap="round"/>')
    b.append(f'<path d="M{50 + shift} 76 Q{48 + shift} 85 {52 + shift} 87" fill="none" stroke="#c98a70" '
             f'stroke-width="1.6" stroke-linecap="round"/>')
    if kind == "wink":
        b.append(f'<path d="M{41 + shift} 95 Q{50 + shift} 104 {60 + shift} 95 Q{50 + shift} 99 {41 + shift} 95 Z" '
                 f'fill="#d1203f" stroke="#a0102c" stroke-width="1"/>')
        b.append(f'<path d="M{44 + shift} 97 Q{50 + shift} 100 {57 + shift} 97" fill="none" stroke="#ffffff" '
                 f'stroke-width="1.5" opacity="0.7"/>')
    else:
        b.append(f'<path d="M{41 + shift} 96 Q{50 + shift} 102 {59 + shift} 96 Q{50 + shift} 99 {41 + shift} 96 Z" '
                 f'fill="#d1203f" stroke="#a0102c" stroke-width="1"/>')
        b.append(f'<path d="M{45 + shift} 98 Q{50 + shift} 99.5 {55 + shift} 98" fill="none" stroke="#ff9ab0" '
                 f'stroke-width="1.2"/>')
    # Hair on top: a side-swept fringe and the crown, a flower clip.
    b.append('<path d="M16 62 C12 24 34 6 54 8 C78 8 92 26 86 60 C80 44 70 34 56 30 C48 42 34 50 20 52 Z" '
             'fill="url(#hair)"/>')
    b.append('<path d="M30 28 C40 18 60 14 76 22" fill="none" stroke="#e05a7a" stroke-width="3" opacity="0.5"/>')
    b.append('<g transform="translate(80,30)"><circle r="6" fill="#ff4fa3"/><circle cx="-6" cy="-3" r="4" fill="#ff8ac6"/>'
             '<circle cx="5" cy="-6" r="4" fill="#ff8ac6"/><circle cx="2" cy="6" r="4" fill="#ff8ac6"/>'
             '<circle r="2.5" fill="#ffd24a"/></g>')
    return svg(100, 124, skin + iris + HAIR, "\n".join(b))


def main():
    os.makedirs(OUT, exist_ok=True)
    parts = {"torso": torso(), "arm": arm(), "hair_back": hair_back(), "head_side": face("side"),
             "head_front": face("front"), "head_wink": face("wink")}
    for name, text in parts.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
