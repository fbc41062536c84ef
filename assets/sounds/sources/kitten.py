"""Tovi's cries. They often sound together with a spoken line, so they are softer than the voice.

A mew is a mouth that opens and closes over a high, arching pitch: a hummed "m", a bright "ee", an open "a" and
a round "oo". The three curves of a mouth are its three lowest resonances.
"""

import numpy as np

from recipes import sound
from synth import mix, noise, room, shape, throat, times

MEW = ([600, 850, 1250, 1600, 1400, 950, 750], [1900, 3300, 3200, 2800, 2300, 1750, 1500],
       [3800, 4900, 4900, 4600, 4300, 4000, 3900])
ROUND = ([600, 800, 950, 1150, 1000, 800], [1500, 1600, 1900, 2300, 2000, 1600], 4200)
GRIN = ([1000, 1250, 1050], [3000, 3200, 3000], 4800)


def trill(seconds, pitch):
    """The rolled "prr" with which a cat greets a friend."""
    hum = throat(seconds, pitch, ([600, 800], [1700, 2200], 3900), [0.5, 1, 1, 0.7])
    return hum * (0.6 + 0.4 * np.cos(2 * np.pi * 29 * times(seconds)))


def hee(pitch, seconds=0.1):
    puff = shape(noise(0.04, 2500, 5000), [0.05, 0.2, 0.05])
    return mix((0, puff), (0.02, throat(seconds, [pitch * 0.92, pitch * 1.06, pitch * 0.88], GRIN, [0.2, 1, 0.7, 0])))


@sound("kitty woo 1.mp3", level=-24)
def happy():
    mew = throat(0.46, [680, 860, 1010, 1060, 1020, 930, 840], MEW, [0.3, 0.8, 1, 1, 0.9, 0.55, 0])
    return room(mix((0, 0.5 * trill(0.17, [540, 600, 690])), (0.15, mew)))


@sound("kitty woo 2.mp3", level=-24)
def surprised():
    return room(throat(0.42, [600, 640, 740, 930, 1180, 1260], ROUND, [0.3, 0.7, 1, 1, 0.8, 0], quiver=0.006))


@sound("kitty sad.mp3", level=-24)
def sad():
    pitch = [720, 880, 900, 840, 770, 700, 630, 570]
    return room(throat(0.9, pitch, MEW, [0.25, 0.9, 1, 0.85, 0.7, 0.5, 0.3, 0], quiver=0.022, breath=0.05))


@sound("kitty laugh.mp3", level=-25)
def giggle():
    pitches = [980, 1120, 1070, 990, 920, 860]
    hees = [(0.135 * i, hee(pitch) * (1 - 0.07 * i)) for i, pitch in enumerate(pitches)]
    return room(mix(*hees, (0.88, throat(0.3, [820, 1060, 1180, 1050], MEW, [0.2, 0.9, 0.8, 0]))))
