#!/usr/bin/python3
"""Makes every music track and sound effect of the game under assets/.

    scripts/make_sounds.sh            # everything (a few minutes)
    scripts/make_sounds.sh fanfare    # only the files whose name holds a word

The music is written as notes in music.py and played by FluidSynth with
the FluidR3 General MIDI soundfont (Debian's fluid-soundfont-gm, MIT);
the effects come from effects.py. Music is levelled to one integrated
loudness so no track is louder than another, every file is limited to
-1.5 dBFS before encoding, and loops are cut from the middle of a longer
render so their ends run into their starts. Not part of the build: the
files it writes are committed, and the game needs no soundfont.
"""
import os
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects as fx  # noqa: E402
import music  # noqa: E402
from render import (RATE, render_song, seconds, frames, cut_loop, trim_tail, limit, normalise_loudness,  # noqa: E402
                    normalise_peak, encode, loudness, decode)

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

MUSIC_LUFS = -20.0     # every music track
FANFARE_LUFS = -15.0   # the win fanfares stand over the (ducked) music
EFFECT_PEAK_DB = -2.0  # effects are levelled by their peak
MUSIC_QUALITY = 1      # Vorbis quality: about 80 kbit/s stereo
EFFECT_QUALITY = 2

# file (under assets/) -> how it is made
EFFECTS = {
    "sounds/reel_start.ogg": fx.reel_start,
    "sounds/reel_stop.ogg": fx.reel_stop,
    "sounds/reel_stop_wild.ogg": fx.wild_stop,
    "sounds/reel_stop_scatter_1.ogg": lambda: fx.scatter_stop(1),
    "sounds/reel_stop_scatter_2.ogg": lambda: fx.scatter_stop(2),
    "sounds/reel_stop_scatter_3.ogg": lambda: fx.scatter_stop(3),
    "sounds/tease_start_1.ogg": lambda: fx.tease_start(1),
    "sounds/tease_start_2.ogg": lambda: fx.tease_start(2),
    "sounds/tease_start_3.ogg": lambda: fx.tease_start(3),
    "sounds/tease_loop_1.ogg": lambda: fx.tease_loop(1),
    "sounds/tease_loop_2.ogg": lambda: fx.tease_loop(2),
    "sounds/tease_loop_3.ogg": lambda: fx.tease_loop(3),
    "sounds/tease_resolve.ogg": fx.tease_resolve,
    "sounds/heart_notice.ogg": fx.heart_notice,
    "sounds/rewind_start.ogg": fx.rewind_start,
    "sounds/rewind_loop.ogg": fx.rewind_loop,
    "sounds/rewind_alert.ogg": fx.rewind_alert,
    "sounds/cut_in.ogg": fx.cut_in,
    "sounds/dart_throw.ogg": lambda: fx.whoosh(0.35, 41),
    "sounds/dart_hit.ogg": fx.dart_hit,
    "sounds/dart_miss.ogg": fx.dart_miss,
    "sounds/dart_hit_wild.ogg": fx.hit_wild,
    "sounds/long_tease.ogg": fx.long_tease,
    "sounds/reel_tease_4.ogg": lambda: fx.reel_tease(4),
    "sounds/reel_tease_5.ogg": lambda: fx.reel_tease(5),
    "sounds/wild_expand_2.ogg": lambda: fx.wild_expand(2),
    "sounds/wild_expand_3.ogg": lambda: fx.wild_expand(3),
    "sounds/frame_blue.ogg": lambda: fx.frame_effect("blue"),
    "sounds/frame_green.ogg": lambda: fx.frame_effect("green"),
    "sounds/frame_red.ogg": lambda: fx.frame_effect("red"),
    "sounds/medals_big.ogg": lambda: fx.coin_shower(16, 1.2, 61),
    "sounds/medals_mega.ogg": lambda: fx.coin_shower(32, 2.0, 62),
    "sounds/medals_giga.ogg": lambda: fx.coin_shower(64, 3.0, 63),
    "sounds/medals_super_giga.ogg": lambda: fx.coin_shower(120, 4.5, 64),
    "sounds/count_short.ogg": lambda: fx.count_bed(0.8),
    "sounds/count_loop.ogg": lambda: fx.count_bed(2.0, loop=True),
    "sounds/count_tick.ogg": lambda: fx.count_ticks(0.06, 100),
    "sounds/hostess_free_spins.ogg": lambda: fx.hostess([("C5", 0.5), ("F5", 0.5), ("A5", 0.75), ("G5", 0.25),
                                                         ("F5", 1.0)]),
    "sounds/hostess_result.ogg": lambda: fx.hostess([("A4", 0.25), ("C5", 0.25), ("F5", 0.5), ("E5", 0.25),
                                                     ("F5", 1.0)], 132),
    "sounds/darts_joy.ogg": fx.dart_joy,
    "sounds/darts_mortify.ogg": fx.sad_trombone,
    "sounds/card_win.ogg": fx.card_win,
    "sounds/card_miss.ogg": lambda: fx.soft_fall(["E5", "C5", "A4"]),
    "sounds/glass_reveal.ogg": fx.glass_reveal,
    "sounds/glass_pick.ogg": fx.glass_pick,
    "sounds/bonus_tick.ogg": fx.wood_tick,
    "sounds/bonus_panel_stop.ogg": fx.panel_stop,
    "sounds/bonus_next.ogg": fx.chain_step,
    "sounds/bonus_award.ogg": fx.bonus_award,
    "sounds/jackpot.ogg": fx.jackpot,
    "sounds/bonus_miss.ogg": lambda: fx.soft_fall(["G4", "D4"], program=12),
    "sounds/button.ogg": fx.button_click,
    "sounds/popup_open.ogg": lambda: fx.popup(True),
    "sounds/popup_close.ogg": lambda: fx.popup(False),
    "sounds/medal_get.ogg": fx.medal_get,
    "sounds/chime_win.ogg": fx.chime_win,
    "sounds/time_bonus.ogg": fx.time_bonus,
    "sounds/video_reward.ogg": fx.video_reward,
}

LOOPING_EFFECTS = {"sounds/tease_loop_1.ogg", "sounds/tease_loop_2.ogg", "sounds/tease_loop_3.ogg",
                   "sounds/rewind_loop.ogg", "sounds/count_loop.ogg"}

MUSIC = {
    # piece -> files: (intro file or None, loop or one-shot file)
    "title": ("music/title_intro.ogg", "music/title_loop.ogg"),
    "base_game": (None, "music/base_game.ogg"),
    "free_spins": (None, "music/free_spins.ogg"),
    "darts_mode": (None, "music/darts_mode.ogg"),
    "bonus_game": (None, "music/bonus_game.ogg"),
    "ad_video": (None, "music/ad_video.ogg"),
    "fanfare_big": (None, "sounds/fanfare_big.ogg"),
    "fanfare_mega": (None, "sounds/fanfare_mega.ogg"),
    "fanfare_giga": (None, "sounds/fanfare_giga.ogg"),
    "fanfare_super_giga": (None, "sounds/fanfare_super_giga.ogg"),
}


def make_music(name, piece, workdir, report):
    song = piece.song
    audio = render_song(song, song.end, workdir, name)
    bpm = song.bpm
    intro_file, main_file = MUSIC[name]
    fanfare = name.startswith("fanfare")
    if piece.loop_beats:
        intro = frames(seconds(piece.intro_beats, bpm))
        length = frames(seconds(piece.loop_beats, bpm))
        # the middle copy of three, with the tails of the one before it
        loop = cut_loop(audio, intro + length, length)
        parts = {main_file: loop}
        if intro_file:
            head = audio[:intro].copy()
            parts[intro_file] = head
    else:
        parts = {main_file: trim_tail(audio, -60.0, 0.2)}
    # Each part to the track level; an intro a little under its loop, so
    # the band's entrance still lifts.
    target = FANFARE_LUFS if fanfare else MUSIC_LUFS
    for file, part in parts.items():
        out = normalise_loudness(part, target - (1.5 if file == intro_file else 0.0), workdir)
        path = os.path.join(ASSETS, file)
        comment = "LOOP=1" if piece.loop_beats and file == main_file else None
        encode(out, path, MUSIC_QUALITY if not fanfare else EFFECT_QUALITY, comment)
        report.append(measure(file))


# Sustained effects would stand far over the music if levelled by their peak
# alone: they are held to a loudness as well (whichever is quieter).
EFFECT_LUFS = -15.0
QUIETER = {"sounds/tease_loop_1.ogg": 3, "sounds/tease_loop_2.ogg": 2, "sounds/tease_loop_3.ogg": 1,
           "sounds/rewind_loop.ogg": 2, "sounds/count_loop.ogg": 4, "sounds/count_short.ogg": 4,
           "sounds/button.ogg": 6, "sounds/popup_open.ogg": 6, "sounds/popup_close.ogg": 6}


def make_effect(file, make, workdir, report):
    audio = make()
    audio = normalise_peak(audio, EFFECT_PEAK_DB - QUIETER.get(file, 0))
    if len(audio) >= RATE // 2:
        tmp = os.path.join(workdir, "effect.wav")
        from render import write_wav
        write_wav(tmp, audio * 0.5)
        lufs = loudness(tmp)[0] + 6.0206
        target = EFFECT_LUFS - QUIETER.get(file, 0)
        if lufs > target:
            audio = audio * 10 ** ((target - lufs) / 20)
    audio = limit(audio, -1.5)
    encode(audio, os.path.join(ASSETS, file), EFFECT_QUALITY, "LOOP=1" if file in LOOPING_EFFECTS else None)
    report.append(measure(file))


def measure(file):
    path = os.path.join(ASSETS, file)
    data = decode(path)
    peak = 20 * np.log10(max(1e-9, float(np.max(np.abs(data)))))
    lufs, true_peak = loudness(path)
    return file, len(data) / RATE, lufs, peak, true_peak, os.path.getsize(path)


def main():
    words = sys.argv[1:]

    def wanted(name):
        return not words or any(w in name for w in words)

    report = []
    with tempfile.TemporaryDirectory() as workdir:
        for name, piece in music.all_pieces().items():
            if wanted(name) or any(wanted(f or "") for f in MUSIC[name]):
                print("music:", name, flush=True)
                make_music(name, piece, workdir, report)
        for file, make in EFFECTS.items():
            if wanted(file):
                make_effect(file, make, workdir, report)
    print(f"{'file':36} {'seconds':>8} {'LUFS':>7} {'peak':>7} {'true pk':>7} {'KiB':>6}")
    for file, sec, lufs, peak, tp, size in report:
        print(f"{file:36} {sec:8.2f} {lufs:7.1f} {peak:7.2f} {tp:7.2f} {size / 1024:6.0f}")


if __name__ == "__main__":
    main()
