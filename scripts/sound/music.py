"""The game's music, as notes: one function per piece, each returning the
Song and where its loop lies (in beats). make_sounds.py renders them.

An evening in a lounge bar: a ballad for the title, a medium swing for the
machine, an up-tempo minor burner for the free spins, a bar-room shuffle
on the organ for the darts, a bright vibraphone swing for the bonus panels,
a bossa nova under the rewarded video, and the band's fanfares for the
big wins.
"""
from midi import (Song, DRUMS, KICK, SNARE, CRASH, RIDE, RIDE_BELL, HAT_CLOSED, HAT_OPEN, HAT_PEDAL, SPLASH,
                  SHAKER, CABASA, CLAVES, CONGA_LO, CONGA_HI, RIM, pitch, chord, chord_tones, voicing, nearest,
                  walking_bass, two_feel_bass, swing_drums, comp, melody, improvise, swing)

PIANO, RHODES, CELESTA, GLOCK, VIBES, MARIMBA, ORGAN = 0, 4, 8, 9, 11, 12, 17
NYLON, JAZZ_GTR, BASS, STRINGS, SLOW_STRINGS, CHOIR, OOHS = 24, 26, 32, 48, 49, 52, 53
TRUMPET, TROMBONE, MUTED, BRASS, ALTO, TENOR, FLUTE, HARP, TIMPANI, HIT = 56, 57, 59, 61, 65, 66, 73, 46, 47, 55


class Piece:
    def __init__(self, song, intro_beats, loop_beats):
        self.song = song
        self.intro_beats = intro_beats  # before the loop (0: the whole piece loops)
        self.loop_beats = loop_beats    # 0: plays once


def tiled(build, bpm, seed, loop_beats, copies=3, intro=None, intro_beats=0, tail_beats=8):
    """The loop body written `copies` times after an optional intro, so the
    middle copy can be cut out with the tails of the one before it."""
    song = Song(bpm, seed)
    if intro:
        intro(song, 0)
    for c in range(copies):
        song.rng.seed(seed)  # every copy the same notes
        build(song, intro_beats + c * loop_beats)
    song.end = intro_beats + copies * loop_beats + tail_beats
    return Piece(song, intro_beats, loop_beats)


# ---- title: a ballad in D flat -------------------------------------------------------

TITLE_BPM = 74
TITLE_LOOP = ["Dbmaj7", "Bbm7", "Ebm7", "Ab7", "Fm7", "Bb7b9", "Ebm7", "Ab7",
              "Gbmaj7", "Gm7b5", "Fm7", "Bb7", "Ebm7", "Ab7", "Dbmaj7", "Ab7sus"]


def title():
    def setup(song):
        song.program(0, RHODES, volume=96, pan=50, reverb=70, chorus=30)
        song.program(1, BASS, volume=96, pan=64, reverb=30)
        song.program(2, MUTED, volume=96, pan=78, reverb=80)
        song.program(3, SLOW_STRINGS, volume=70, pan=64, reverb=90)
        song.program(4, PIANO, volume=100, pan=60, reverb=75)
        song.program(DRUMS, 0, volume=80, reverb=40)

    def intro(song, at):
        setup(song)
        # The piano alone, arpeggios that open the evening, strings under.
        for i, sym in enumerate(["Dbmaj7", "Gbmaj7#11", "Ebm9", "Ab7sus"]):
            b = at + i * 4
            v = voicing(sym, 66)
            root = chord(sym)[0]
            song.note(4, nearest([root], 44, 36, 52), b, 4, 70)
            for k, p in enumerate(v + [v[1] + 12, v[2] + 12]):
                song.note(4, p, b + k * 0.5, 4 - k * 0.5, 58 + k * 3)
            for p in v:
                song.note(3, p, b, 4, 56)
        song.note(DRUMS, 52, at + 15, 1, 40)  # a soft cymbal swell into the band

    def body(song, at):
        comp(song, 0, TITLE_LOOP, at, 4, center=62, vel=60, amount=0.22)
        two_feel_bass(song, 1, TITLE_LOOP, at, 4, vel=88)
        swing_drums(song, at, 16, amount=0.22, vel=44, brushes=True, fills=False)
        melody(song, 2, TITLE_LOOP, at, 4, low=pitch("F4"), high=pitch("Bb5"), vel=84, amount=0.22, motif_seed=7)
        for i, sym in enumerate(TITLE_LOOP):
            if i % 4 == 0:
                for p in voicing(sym, 60):
                    song.note(3, p, at + i * 4, 15.8, 40)

    return tiled(body, TITLE_BPM, 11, 64, intro=intro, intro_beats=16)


# ---- base game: medium swing in F, AABA and a piano chorus ---------------------------

GAME_BPM = 116
GAME_A = ["Fmaj7", "D7", "Gm7", "C7", "Am7", "D7b9", "Gm7", "C7",
          "Fmaj7", "F7", "Bbmaj7", "Eb7", "Am7", "D7", "Gm7", "C7"]
GAME_A2 = GAME_A[:12] + ["Gm7", "C7", "Fmaj7", "Fmaj7"]
GAME_B = ["Cm7", "F7", "Bbmaj7", "Bbmaj7", "Bbm7", "Eb7", "Am7", "D7",
          "Gm7", "Gm7", "Dbmaj7", "Dbmaj7", "Gm7", "Gm7", "C7", "C7"]


def base_game():
    def body(song, at):
        song.program(0, PIANO, volume=96, pan=52, reverb=45)
        song.program(1, BASS, volume=96, reverb=25)
        song.program(2, VIBES, volume=120, pan=84, reverb=55)
        song.program(3, TENOR, volume=92, pan=40, reverb=50)
        song.program(4, JAZZ_GTR, volume=72, pan=96, reverb=40)
        song.program(DRUMS, 0, volume=86, reverb=35)
        form = [(GAME_A, "head"), (GAME_A2, "head"), (GAME_B, "bridge"), (GAME_A2, "head"),
                (GAME_A, "piano"), (GAME_A2, "tenor")]
        b = at
        for n, (changes, part) in enumerate(form):
            comp(song, 0, changes, b, 2, center=60, vel=58 if part != "piano" else 40, amount=0.3)
            walking_bass(song, 1, changes, b, 2, vel=90)
            swing_drums(song, b, 8, amount=0.3, vel=60, brushes=(n == 0), fills=True, crash_first=(n in (2, 4)))
            for i, sym in enumerate(changes):
                if i % 2 == 0:  # the guitar's quarter notes, Freddie style
                    for k in range(4):
                        for p in voicing(sym, 55)[:3]:
                            song.note(4, p, b + i * 2 + k, 0.45, 46)
            if part == "head":
                melody(song, 2, changes, b, 2, low=pitch("A4"), high=pitch("D6"), vel=92, amount=0.3, motif_seed=21)
            elif part == "bridge":
                melody(song, 2, changes, b, 2, low=pitch("G4"), high=pitch("C6"), vel=92, amount=0.3, motif_seed=34)
                melody(song, 3, changes, b, 2, low=pitch("C4"), high=pitch("F5"), vel=70, amount=0.3, motif_seed=35,
                       density=0.5)
            elif part == "piano":
                improvise(song, 0, changes, b, 2, low=pitch("C5"), high=pitch("F6"), vel=82, amount=0.3, seed=51)
            else:
                improvise(song, 3, changes, b, 2, low=pitch("Bb3"), high=pitch("Eb5"), vel=88, amount=0.3, seed=63)
            b += 32

    return tiled(body, GAME_BPM, 5, 32 * 6)


# ---- free spins: an up-tempo minor burner in G -------------------------------------

FS_BPM = 152
FS_FORM = ["Gm9", "Gm9", "Cm9", "Cm9", "Gm9", "Gm9", "Eb7", "D7b9",
           "Gm9", "Gm9", "Cm9", "F7", "Bbmaj7", "Ebmaj7", "Am7b5", "D7b9"]


def free_spins():
    def body(song, at):
        song.program(0, PIANO, volume=100, pan=52, reverb=35)
        song.program(1, BASS, volume=100, reverb=20)
        song.program(2, TENOR, volume=104, pan=44, reverb=40)
        song.program(3, BRASS, volume=96, pan=80, reverb=45)
        song.program(4, TRUMPET, volume=96, pan=70, reverb=45)
        song.program(DRUMS, 0, volume=96, reverb=30)
        b = at
        for chorus in range(3):
            comp(song, 0, FS_FORM, b, 4, center=62, vel=70, amount=0.25, style="stabs")
            walking_bass(song, 1, FS_FORM, b, 4, vel=100)
            swing_drums(song, b, 16, amount=0.25, vel=74, fills=True, crash_first=True)
            if chorus == 0:
                melody(song, 4, FS_FORM, b, 4, low=pitch("D5"), high=pitch("G6") - 2, vel=98, amount=0.25,
                       motif_seed=72)
            elif chorus == 1:
                improvise(song, 2, FS_FORM, b, 4, low=pitch("D4"), high=pitch("G5"), vel=96, amount=0.25, seed=81,
                          busy=0.8)
            else:
                melody(song, 4, FS_FORM, b, 4, low=pitch("D5"), high=pitch("G6") - 2, vel=100, amount=0.25,
                       motif_seed=72)
                melody(song, 2, FS_FORM, b, 4, low=pitch("G4"), high=pitch("C6"), vel=84, amount=0.25,
                       motif_seed=73)
            # Brass shots on the turnarounds: the band leans in.
            for i, sym in enumerate(FS_FORM):
                if i % 4 == 3 or (chorus == 2 and i % 2 == 1):
                    for p in voicing(sym, 64):
                        song.note(3, p, b + i * 4 + 2.5, 0.4, 96)
                        song.note(3, p, b + i * 4 + 3.5, 0.6, 104)
            b += 64

    return tiled(body, FS_BPM, 9, 64 * 3)


# ---- darts mode: a bar-room organ shuffle in A minor ---------------------------------

DARTS_BPM = 124
DARTS_FORM = ["Am7", "Am7", "D9", "D9", "Am7", "Am7", "E7#9", "E7#9",
              "Fmaj7", "E7#9", "Am7", "D9", "Fmaj7", "E7#9", "Am7", "E7#9"]


def darts_mode():
    def body(song, at):
        song.program(0, ORGAN, volume=92, pan=50, reverb=35, chorus=40)
        song.program(1, 33, volume=112, reverb=15)  # finger bass
        song.program(2, JAZZ_GTR, volume=100, pan=80, reverb=40)
        song.program(3, ALTO, volume=96, pan=40, reverb=45)
        song.program(DRUMS, 0, volume=92, reverb=25)
        rng = song.rng
        b = at
        for chorus in range(2):
            for i, sym in enumerate(DARTS_FORM):
                t = b + i * 4
                root = chord(sym)[0]
                r = nearest([root], 40, 33, 50)
                # The shuffle: root, fifth, sixth, flat seven, on swung eighths.
                for k, iv in enumerate([0, 7, 9, 10, 12, 10, 9, 7]):
                    song.note(1, r + iv, swing(t + k * 0.5, 0.33), 0.4, 100 - (k % 2) * 14)
                for beat in range(4):
                    song.note(DRUMS, HAT_CLOSED, t + beat, 0.2, 74)
                    song.note(DRUMS, HAT_CLOSED, swing(t + beat + 0.5, 0.33), 0.2, 52)
                song.note(DRUMS, KICK, t, 0.3, 88)
                song.note(DRUMS, KICK, swing(t + 2.5, 0.33), 0.3, 70)
                song.note(DRUMS, SNARE, t + 1, 0.2, 86)
                song.note(DRUMS, SNARE, t + 3, 0.2, 90)
                if i % 8 == 7:
                    song.note(DRUMS, SPLASH, t + 3.5, 1, 70)
                # Organ stabs on the off-beats, guitar chops on two and four.
                v = voicing(sym, 64)
                for off in (0.5, 2.5) if rng.random() < 0.5 else (0.5, 1.5, 3.5):
                    for p in v:
                        song.note(0, p, swing(t + off, 0.33), 0.35, 78)
                for off in (1, 3):
                    for p in voicing(sym, 58)[:3]:
                        song.note(2, p, t + off, 0.18, 80)
            if chorus == 0:
                melody(song, 3, DARTS_FORM, b, 4, low=pitch("E4"), high=pitch("A5"), vel=96, amount=0.33,
                       motif_seed=91)
            else:
                improvise(song, 3, DARTS_FORM, b, 4, low=pitch("E4"), high=pitch("A5"), vel=92, amount=0.33,
                          seed=93, busy=0.5)
            b += 64

    return tiled(body, DARTS_BPM, 13, 128)


# ---- bonus game: a bright vibraphone swing in E flat ----------------------------------

BONUS_BPM = 136
BONUS_FORM = ["Ebmaj7", "C7", "Fm7", "Bb7", "Gm7", "C7b9", "Fm7", "Bb7",
              "Abmaj7", "Db7", "Gm7", "C7", "Fm7", "Bb7", "Ebmaj7", "Bb7"]


def bonus_game():
    def body(song, at):
        song.program(0, PIANO, volume=92, pan=50, reverb=40)
        song.program(1, BASS, volume=96, reverb=20)
        song.program(2, VIBES, volume=108, pan=76, reverb=55)
        song.program(3, MUTED, volume=96, pan=44, reverb=55)
        song.program(4, GLOCK, volume=70, pan=90, reverb=60)
        song.program(DRUMS, 0, volume=90, reverb=30)
        b = at
        for chorus in range(2):
            comp(song, 0, BONUS_FORM, b, 4, center=62, vel=60, amount=0.3)
            walking_bass(song, 1, BONUS_FORM, b, 4, vel=96)
            swing_drums(song, b, 16, amount=0.3, vel=70, fills=True, crash_first=True)
            if chorus == 0:
                melody(song, 2, BONUS_FORM, b, 4, low=pitch("G4"), high=pitch("Eb6"), vel=96, amount=0.3,
                       motif_seed=101)
                melody(song, 4, BONUS_FORM, b, 4, low=pitch("G5"), high=pitch("Eb7"), vel=50, amount=0.3,
                       motif_seed=101)
            else:
                improvise(song, 3, BONUS_FORM, b, 4, low=pitch("F4"), high=pitch("Bb5"), vel=92, amount=0.3,
                          seed=105)
            b += 64

    return tiled(body, BONUS_BPM, 17, 128)


# ---- rewarded video: a bossa nova in C --------------------------------------------------

AD_BPM = 104
AD_FORM = ["Cmaj7", "Cmaj7", "D7", "D7", "Dm7", "G7", "Cmaj7", "A7b9",
           "Dm7", "G7", "Em7", "A7", "Dm7", "G7", "Cmaj7", "G7"]


def ad_video():
    def body(song, at):
        song.program(0, NYLON, volume=104, pan=54, reverb=45)
        song.program(1, BASS, volume=96, reverb=25)
        song.program(2, FLUTE, volume=96, pan=78, reverb=60)
        song.program(3, RHODES, volume=70, pan=40, reverb=60, chorus=30)
        song.program(DRUMS, 0, volume=84, reverb=30)
        b = at
        comp(song, 0, AD_FORM, b, 4, center=60, vel=70, style="bossa")
        comp(song, 3, AD_FORM, b, 4, center=66, vel=40, style="pad")
        for i, sym in enumerate(AD_FORM):
            t = b + i * 4
            root = chord(sym)[0]
            r = nearest([root], 40, 33, 50)
            fifth = nearest([(root + 7) % 12], r - 5, 28, 50)
            for off, p in ((0, r), (1.5, fifth), (2, fifth), (3.5, r)):
                song.note(1, p, t + off, 0.45 if off % 1 else 1.3, 92)
            for k in range(8):
                song.note(DRUMS, SHAKER, t + k * 0.5, 0.2, 60 if k % 2 else 44)
            for off in (0, 0.75, 1.5, 2.5, 3.25):
                song.note(DRUMS, RIM, t + off, 0.2, 54)
            song.note(DRUMS, KICK, t, 0.3, 60)
            song.note(DRUMS, KICK, t + 2, 0.3, 56)
        melody(song, 2, AD_FORM, b, 4, low=pitch("E5"), high=pitch("A6"), vel=86, amount=0.0, motif_seed=111)

    return tiled(body, AD_BPM, 19, 64)


# ---- fanfares: the band's hits, bigger for each level ----------------------------------


def fanfare(level):
    """level 1 big, 2 mega, 3 giga, 4 super giga: longer, higher, more players."""
    bpm = 132
    song = Song(bpm, 200 + level)
    song.program(0, BRASS, volume=110, pan=64, reverb=60)
    song.program(1, TRUMPET, volume=104, pan=80, reverb=60)
    song.program(2, TROMBONE, volume=104, pan=44, reverb=55)
    song.program(3, TIMPANI, volume=100, reverb=50)
    song.program(4, GLOCK, volume=90, pan=90, reverb=70)
    song.program(5, STRINGS, volume=90, pan=64, reverb=70)
    song.program(6, BASS, volume=110, reverb=30)
    song.program(7, PIANO, volume=100, pan=56, reverb=55)
    song.program(DRUMS, 0, volume=104, reverb=40)
    key = [0, 0, 2, 5, 7][level]  # each level a step brighter
    base = pitch("Bb3") + key
    # A rising figure: a pickup run into a held major-ninth chord.
    run = {1: [0, 4, 7], 2: [0, 4, 7, 12], 3: [-5, 0, 4, 7, 12], 4: [-5, 0, 4, 7, 9, 12, 16]}[level]
    t = 0.0
    for k, iv in enumerate(run):
        song.note(1, base + 12 + iv, t, 0.45, 96 + k * 3)
        song.note(0, base + iv, t, 0.45, 90 + k * 3)
        song.note(DRUMS, SNARE, t, 0.2, 70 + k * 5)
        t += 0.5
    hold = {1: 2.5, 2: 4.0, 3: 6.0, 4: 8.0}[level]
    top = [0, 4, 7, 11, 14] if level < 3 else [0, 4, 7, 11, 14, 18]
    song.note(DRUMS, CRASH, t, 3, 110)
    song.note(DRUMS, KICK, t, 0.5, 110)
    song.note(3, base - 12, t, 0.5, 120)
    song.note(6, base - 24 + 12, t, hold, 110)
    for p in top:
        song.note(0, base + p, t, hold, 104)
        song.note(2, base - 12 + p, t, hold * 0.8, 96)
    song.note(1, base + 12 + top[-1], t, hold, 104)
    if level >= 2:
        song.ramp(5, 11, 40, 127, t, hold * 0.6)
        for p in top:
            song.note(5, base + 12 + p, t, hold, 90)
        for k in range(int(hold * 4)):  # a timpani roll under the held chord
            song.note(3, base - 12, t + k * 0.25, 0.25, 60 + k * 2)
    if level >= 3:
        # the glockenspiel sparkles down and the band hits again a fourth up
        for k in range(12):
            song.note(4, base + 36 - k * 2 + (k % 3) * 4, t + 0.5 + k * 0.25, 0.5, 84)
        t2 = t + hold * 0.5
        for p in top:
            song.note(0, base + 5 + p, t2, hold * 0.5, 108)
            song.note(7, base + 5 + 12 + p, t2, hold * 0.5, 90)
        song.note(DRUMS, CRASH, t2, 3, 112)
        song.note(3, base - 7, t2, 0.5, 124)
    if level >= 4:
        # the last push: up a whole tone more, everybody, a cymbal splash and
        # the piano's glissando
        t3 = t + hold * 0.75
        for k in range(16):
            song.note(7, base + 12 + k * 2, t3 - 1 + k * 0.0625, 0.3, 80)
        for p in top:
            song.note(0, base + 7 + p, t3, hold * 0.25 + 1, 112)
            song.note(1, base + 19 + p, t3, hold * 0.25 + 1, 100)
        song.note(DRUMS, SPLASH, t3, 2, 110)
        song.note(DRUMS, CRASH, t3, 3, 116)
    song.end = t + hold + 2.5
    return Piece(song, 0, 0)


def all_pieces():
    return {
        "title": title(),
        "base_game": base_game(),
        "free_spins": free_spins(),
        "darts_mode": darts_mode(),
        "bonus_game": bonus_game(),
        "ad_video": ad_video(),
        "fanfare_big": fanfare(1),
        "fanfare_mega": fanfare(2),
        "fanfare_giga": fanfare(3),
        "fanfare_super_giga": fanfare(4),
    }
