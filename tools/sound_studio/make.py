"""Makes the MP3 files from the voice table, the tunes and the recipes. Run it through tools/make_sounds."""

import re
import sys
from functools import partial
from multiprocessing import get_context
from pathlib import Path

import synth
from programs import encode, perform, speak
from recipes import RECIPES, Recipe

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SOURCES = SOUNDS / "sources"
sys.path.append(str(SOURCES))
import effects  # noqa: E402
import kitten  # noqa: E402, F401 (importing lists the recipes)

VOICE_LEVEL = -19
MUSIC_LEVEL = -30
HIGHEST_PEAK = -4  # Leaves room for sounds that play together.


def unhurried(words, longest):
    """The words spoken slowly for small children, a lone word slowest, or as slowly as the time allows."""
    for percent in range(85 if " " in words else 70, 115, 5):
        line = speak(words, SOURCES / "names.scm", percent / 100)
        if not longest or len(line) <= synth.samples(longest):
            break
    return line


def voice_line(words, longest, waits):
    line = synth.at_level(unhurried(words, longest), VOICE_LEVEL)
    return synth.mix((0, synth.at_level(effects.waiting_chime(), VOICE_LEVEL - 16)), (waits, line)) if waits else line


def voice_recipes():
    for row in (SOURCES / "voices.txt").read_text().splitlines():
        if row and not row.startswith("#"):
            file, words, *notes = (cell.strip() for cell in row.split("|"))
            timing = {note.split()[0]: float(note.split()[1]) for note in notes}
            longest = timing.get("within")
            yield Recipe(file, partial(voice_line, words, longest, timing.get("after")), VOICE_LEVEL, longest)


def tune(score):
    """The score as a loop that is exactly as long as the bars of its first voice."""
    beats = int(re.search(r"^M:(\d)/4", score, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])
    bars = score.split("\nV:")[1].count("|")
    return synth.wrap(perform(score, 2), bars * beats * 60 / tempo)


def tune_recipes():
    for file in sorted(SOURCES.glob("*.abc")):
        yield Recipe(file.stem + ".mp3", partial(tune, file.read_text()), MUSIC_LEVEL, loops=True)


def make(recipe):
    synth.seed(recipe.file)
    sound = recipe.make()
    sound = synth.at_level(sound if recipe.loops else synth.trim(sound, -50), recipe.level)
    sound = synth.round_off_peaks(sound, HIGHEST_PEAK)
    seconds = len(sound) / synth.RATE
    if recipe.longest and seconds > recipe.longest:
        raise ValueError(f"{recipe.file} lasts {seconds:.2f} s, but has only {recipe.longest} s")
    (SOUNDS / recipe.file).write_bytes(encode(sound, recipe.loops))
    return f"{seconds:6.2f} s {synth.loudness(sound):6.1f} dB  {recipe.file}"


def main(words):
    recipes = [*tune_recipes(), *RECIPES, *voice_recipes()]
    chosen = [recipe for recipe in recipes if not words or any(word in recipe.file for word in words)]
    if not chosen:
        sys.exit("No sound has such a name.")
    with get_context("fork").Pool(3) as pool:
        for line in pool.imap(make, chosen):
            print(line)


if __name__ == "__main__":
    main(sys.argv[1:])
