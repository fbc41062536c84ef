"""The effects. Those with notes are in C, between the keys of the two tunes (G and F), so they suit both."""

import numpy as np

from programs import play
from recipes import sound
from synth import (RATE, at_level, between, bubble, cut, knock, mix, noise, ring, room, scatter, shape, throat, tick,
                   times, tone, whoosh, wrap)

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, PIZZICATO, HARP, KALIMBA = 8, 9, 10, 11, 12, 45, 46, 108


def bubbles(seconds, count, low, high, each=0.06):
    return scatter(seconds, count, lambda: bubble(between(low, high), each))


def flutter(sound, rate, depth):
    return sound * (1 - depth / 2 + depth / 2 * np.cos(2 * np.pi * rate * times(len(sound) / RATE)))


def waiting_chime():
    """Opens a spoken line that has to wait for another to end."""
    return cut(play(CELESTA, "c'e'g'c''3", 0.3), 1.7, fall=0.3)


# Buttons and popups

@sound("tap button.mp3", level=-24)
def tool_tap():
    return room(mix((0, bubble(520, 0.1)), (0, 0.3 * knock(1050, 0.012))), 0.12)


@sound("other button.mp3", level=-24)
def menu_tap():
    return cut(play(MARIMBA, "gc'3", 0.065), 0.3, fall=0.12)


@sound("pop up open.mp3", level=-26, longest=0.39)
def popup_open():
    return cut(mix((0, play(KALIMBA, "cegc'3", 0.05)), (0, 0.2 * bubble(330, 0.25))), 0.38, fall=0.12)


@sound("pop up close.mp3", level=-26, longest=0.57)
def popup_close():
    return cut(play(KALIMBA, "c'gec3", 0.085), 0.56, fall=0.2)


@sound("PopUp Window Exit.mp3", level=-27)
def popup_gone():
    return room(mix((0, ring(tone(0.14, [760, 420, 300], (1, 0.2)), 0.04)), (0, 0.3 * tick(900, 2500))), 0.15)


@sound("panel entry effect.mp3", level=-30, longest=0.42)
def slide_in():
    return mix((0, shape(whoosh(0.3, [600, 1100, 2200, 2600]), [0.25, 1, 0.7, 0])), (0.22, 0.8 * knock(784, 0.03)))


# Sparkles

@sound("PARTICLE 11.mp3", level=-26)
def step_done():
    return cut(play(CELESTA, "gc'e'g'c''12", 0.06), 1.2, fall=0.6)


@sound("PARTICLE.mp3", level=-25)
def activity_done():
    sweep = play(HARP, "CEGcegc'e'[cegc']24", 0.05)
    fanfare = play(GLOCKENSPIEL, "c2cce2g2[ec']16", 0.09)
    return cut(mix((0, sweep), (0.4, 0.7 * fanfare)), 2.3, fall=0.9)


@sound("particle 1.mp3", level=-26)
def dab_of_colour():
    puff = shape(noise(0.2, 1500, 4500), [0.1, 0.2, 0.05, 0])
    return cut(mix((0, play(VIBRAPHONE, "eg[c'e']10", 0.06)), (0, puff)), 0.8, fall=0.4)


@sound("particle 2.mp3", level=-26)
def make_up_done():
    sweep = play(HARP, "cdegac'd'e'g'a'c''20", 0.045)
    return cut(mix((0, sweep), (0.5, 0.7 * play(CELESTA, "c''g'e'g'c''e'g'[e'c'']12", 0.08))), 2, fall=0.8)


@sound("Sparkle 1.mp3", level=-27)
def lashes():
    return cut(play(CELESTA, "e'g'e'g'c''10", 0.055), 0.85, fall=0.45)


@sound("Sparkle 2.mp3", level=-27)
def eyebrows():
    return cut(play(HARP, "gac'e'g'10", 0.05), 0.85, fall=0.45)


@sound("Sparkle 3.mp3", level=-28)
def lenses():
    return cut(play(GLOCKENSPIEL, "g2c'10", 0.06), 0.85, fall=0.55)


@sound("Sparkle 4.mp3", level=-27)
def sticker():
    return cut(mix((0, 0.5 * bubble(700)), (0.05, play(MUSIC_BOX, "c'ge'c''10", 0.07))), 0.9, fall=0.45)


# Water, soap and cream

@sound("Shower.mp3", level=-29, loops=True)
def shower():
    spray = noise(3, 900, 6000) + 0.35 * noise(3, 250, 900)
    return spray + 0.55 * wrap(bubbles(3, 330, 900, 3400, each=0.03), 3)


@sound("soap rub.mp3", level=-28, longest=0.8)
def soap():
    rub = shape(whoosh(0.78, [900, 1700, 1000, 1800, 900]), [0.3, 1, 0.2, 1, 0.1])
    return cut(mix((0, 0.3 * rub), (0, bubbles(0.72, 17, 550, 1500))), 0.79)


@sound("Shampoo Spray.mp3", level=-29, longest=2.1)
def shampoo():
    def squirt():
        return shape(whoosh(0.3, [2400, 3800, 3300]), [0.5, 0.6, 0.4, 0])
    return cut(mix((0, squirt()), (0.38, squirt()), (0.55, 0.8 * bubbles(1.45, 45, 800, 2400, each=0.045))), 2.08, 0.2)


@sound("Conditioner rub.mp3", level=-29, longest=1.6)
def conditioner():
    knead = shape(whoosh(1.55, [500, 1100, 550, 1200, 500, 1000, 450]), [0.3, 1, 0.2, 1, 0.2, 0.9, 0])
    return cut(mix((0, 0.6 * flutter(knead, 21, 0.5)), (0, 0.7 * bubbles(1.45, 11, 280, 600, each=0.1))), 1.58)


@sound("Mask Spread.mp3", level=-30, longest=1)
def spread():
    smear = shape(whoosh(0.96, [650, 1400, 1700, 1100, 600]), [0.3, 0.9, 1, 0.7, 0])
    return cut(mix((0, smear), (0.05, 0.5 * bubbles(0.8, 22, 500, 1300, each=0.025))), 0.98)


@sound("liquid Mask Drop.mp3", level=-24)
def gel_drop():
    return room(mix((0, bubble(300, 0.17)), (0.1, 0.4 * bubble(620, 0.09))), 0.15)


@sound("mixer pour.mp3", level=-27)
def pour():
    glugs = [(0.11 * i + between(0, 0.03) * bool(i), bubble(300 + 30 * i + between(-35, 35), 0.13)) for i in range(13)]
    stream = shape(whoosh(1.6, [1100, 1500, 2200]), [0.1, 0.2, 0.2, 0.15, 0])
    return room(mix(*glugs, (0, stream), (0.1, 0.25 * bubbles(1.35, 30, 1100, 2400, each=0.03))))


@sound("towel.mp3", level=-31, longest=0.5)
def towel():
    return flutter(shape(whoosh(0.48, [700, 1300, 800, 1100, 650]), [0.3, 1, 0.15, 0.85, 0]), 55, 0.25)


# Spa things

@sound("eye mask put.mp3", level=-25)
def eye_mask_on():
    pat = mix((0, ring(tone(0.15, [330, 220]), 0.035)), (0, 0.8 * tick(500, 2000, 0.015)))
    return cut(mix((0, pat), (0.06, play(VIBRAPHONE, "g8", 0.06))), 0.55, fall=0.3)


@sound("eye mask pick out.mp3", level=-27, longest=0.5)
def eye_mask_off():
    whistle = shape(tone(0.42, [480, 560, 780, 1250], (1, 0.08)), [0.2, 0.4, 0.35, 0])
    return mix((0, whistle), (0, shape(whoosh(0.47, [900, 1600, 3200]), [0.2, 0.4, 0])))


@sound("tweezer.mp3", level=-26)
def pluck():
    return cut(mix((0, 0.4 * knock(2600, 0.006)), (0.03, play(PIZZICATO, "g'4", 0.06)), (0.03, 0.3 * bubble(1100))), 0.3)


@sound("stone put.mp3", level=-25)
def stone():
    return room(mix((0, knock(620, 0.022)), (0, 0.6 * knock(240, 0.04)), (0.085, 0.35 * knock(700, 0.016))))


@sound("Clock Timer.mp3", level=-29, loops=True)
def clock():
    beats = [(0.4 * i, room(mix((0, knock(pitch, 0.018)), (0, 0.3 * tick(1500, 4000)))))
             for i, pitch in enumerate([1047, 784, 1047, 784])]
    return wrap(mix(*beats), 1.6)


# Hair things

@sound("comb.mp3", level=-31, longest=0.7)
def comb():
    teeth = mix(*((0.018 * i, knock(1250 + 22 * i + between(-50, 50), 0.004)) for i in range(34)))
    return shape(mix((0, teeth), (0, 0.25 * whoosh(0.64, [2000, 3400]))), [0.4, 1, 0.9, 0.6, 0])


@sound("scissor cut.mp3", level=-28)
def scissors():
    def snip():
        blades = shape(whoosh(0.11, [2600, 4800]), [0.2, 0.4, 0.6])
        return mix((0, blades), (0.1, 0.8 * knock(2100, 0.009)), (0.1, tick(1200, 5000)))
    return room(mix((0, snip()), (0.23, snip())), 0.15)


@sound("hair straightener.mp3", level=-31, longest=4)
def straightener():
    strokes = [(i, shape(whoosh(0.95, [3600, 3000, 1900]), [0.2, 1, 0.7, 0.4, 0])) for i in range(4)]
    clacks = [(i, 0.9 * knock(880, 0.012)) for i in range(4)]
    return mix(*strokes, *clacks, (0, shape(tone(3.95, 196, (1, 0.5, 0.2)), [0.05] * 9 + [0])))


@sound("Hair style brush.mp3", level=-27)
def curl():
    spring = ring(tone(0.45, [390, 620, 480, 720, 600, 820, 720, 880], (1, 0.25)), 0.16)
    return mix((0, spring), (0, shape(whoosh(0.35, [1400, 2800]), [0.2, 0.4, 0])))


@sound("color Use Brush.mp3", level=-31, longest=0.73)
def dye_brush():
    bristles = shape(whoosh(0.68, [1500, 2700, 1900, 2500, 1400]), [0.3, 1, 0.15, 0.9, 0])
    return cut(mix((0, bristles), (0.04, 0.5 * bubbles(0.55, 6, 700, 1200, each=0.04))), 0.7)


@sound("Hair clip put.mp3", level=-26)
def hair_clip():
    snap = mix((0, 0.6 * knock(1500, 0.006)), (0.05, knock(2000, 0.008)))
    return cut(mix((0, snap), (0.07, 0.8 * play(CELESTA, "e'8", 0.06))), 0.5, fall=0.3)


# The photographers and the audience

@sound("camera click.mp3", level=-28)
def camera():
    def blade(pitch):
        return mix((0, tick(1000, 5500, 0.008)), (0, 0.45 * knock(pitch, 0.008)))
    winding = flutter(shape(noise(0.16, 900, 2400), [0.1, 0.2, 0.2, 0]), 80, 0.9)
    return room(mix((0, blade(1400)), (0.08, blade(950)), (0.15, winding)), 0.12)


def applause(seconds):
    def clap():
        pitch = between(700, 1700)
        return tick(pitch, pitch * 2, between(0.005, 0.011))
    return at_level(shape(scatter(seconds, int(seconds * 65), clap), [0.6, 1, 1, 0.8, 0.4, 0]), -22)


def crowd(children, tune, mouth):
    """Children shouting one vowel, each at a pitch and a moment of their own."""
    def child():
        pitch, size = between(300, 470), between(0.9, 1.12)
        formants = [np.multiply(formant, size) for formant in mouth]
        return throat(between(0.9, 1.4), np.multiply(tune, pitch), formants, [0.2, 1, 1, 0.8, 0.5, 0], breath=0.25)
    return at_level(scatter(0.4, children, child), -20)


@sound("CHEER 1.mp3", level=-28)
def big_cheer():
    yay = ([400, 800, 850, 800, 650, 450], [2900, 2300, 2150, 2250, 2600, 2950], 3600)
    return room(mix((0, crowd(14, [0.85, 1.15, 1.2, 1.17, 1.05, 0.85], yay)), (0, applause(2.8))), 0.7, 0.5)


@sound("CHEER 2.mp3", level=-29)
def small_cheer():
    woo = ([420, 480, 520, 450], [850, 1050, 1150, 950], 3200)
    return room(mix((0, 0.7 * crowd(7, [0.9, 1.35, 1.5, 1.4, 1.1], woo)), (0, applause(2))), 0.5, 0.4)
