"""Building blocks for sounds. A sound is an array of samples; times are in seconds and pitches in hertz.

A *curve* is a number, or a list of values spread evenly over the length of a sound.
"""

import zlib

import numpy as np

RATE = 44100
_random = np.random.default_rng(0)


def seed(name):
    """Gives each sound its own random numbers, so that changing one recipe changes no other file."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, values):
    """One value a sample, gliding smoothly through the given ones."""
    values = np.atleast_1d(values).astype(float)
    straight = np.interp(np.linspace(0, len(values) - 1, samples(seconds)), np.arange(len(values)), values)
    half = max(1, len(straight) // len(values) // 5)
    sums = np.cumsum(np.pad(straight, half, mode="edge"))
    return (sums[2 * half:] - sums[:-2 * half]) / (2 * half)


def fade(sound, rise=0.002, fall=0.02):
    index = np.arange(len(sound))
    edges = np.minimum(index / samples(rise), index[::-1] / samples(fall))
    return sound * np.sin(np.pi / 2 * np.minimum(1, edges)) ** 2


def shape(sound, levels):
    """The sound with its level following a curve."""
    return fade(sound * curve(len(sound) / RATE, levels))


def ring(sound, decay):
    """The sound as if struck: at once loud, then down to a third every `decay` seconds."""
    return fade(sound * np.exp(-np.arange(len(sound)) / RATE / decay), 0.001, 0.005)


def mix(*placed):
    """Adds up (start, sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def scatter(seconds, count, make):
    """`count` sounds from `make()`, the first at once and the rest spread unevenly over the time."""
    starts = [0] + [(i + between(0, 1)) * seconds / count for i in range(1, count)]
    return mix(*((start, make() * between(0.4, 1)) for start in starts))


def cut(sound, seconds, fall=0.05):
    return fade(sound[:samples(seconds)], fall=fall)


def wrap(sound, seconds):
    """A loop of the given length: what rings on past its end is heard over its start."""
    loop = np.zeros((samples(seconds),) + sound.shape[1:])
    for start in range(0, len(sound), len(loop)):
        lap = sound[start:start + len(loop)]
        loop[:len(lap)] += lap
    return loop


def trim(sound, floor=-42):
    """Without the silence at either end."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor))
    return fade(sound[max(0, heard[0] - samples(0.002)):heard[-1]], 0.002, 0.01)


def loudness(sound):
    """The level in dB of the 50 ms stretches within 15 dB of the loudest, so that pauses do not count."""
    window = samples(0.05)
    power = np.array([np.mean(sound[start:start + window] ** 2) for start in range(0, len(sound), window)])
    return 10 * np.log10(power[power > power.max() * gain(-15) ** 2].mean())


def at_level(sound, decibels):
    return sound * gain(decibels - loudness(sound))


def round_off_peaks(sound, ceiling):
    """Bends the few samples that come near the ceiling (in dB), and leaves the others as they are."""
    knee, headroom = 0.7 * gain(ceiling), 0.3 * gain(ceiling)
    below = np.clip(sound, -knee, knee)
    return below + headroom * np.tanh((sound - below) / headroom)


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    angle = phase(seconds, pitch)
    return sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1))


def noise(seconds, low, high):
    """Noise between two pitches, with soft edges. It joins up with itself, so it can loop."""
    count = samples(seconds)
    pitches = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    band = 1 / np.sqrt((1 + (low / pitches) ** 6) * (1 + (pitches / high) ** 6) * pitches)
    sound = np.fft.irfft(np.fft.rfft(_random.standard_normal(count)) * band, count)
    return 0.3 * sound / sound.std()


def whoosh(seconds, pitch):
    """Breathy noise whose centre follows a curve."""
    octaves = np.log2(curve(seconds, pitch))
    centres = np.arange(octaves.min() - 1, octaves.max() + 1, 0.33)
    return sum(noise(seconds, 2 ** c / 1.12, 2 ** c * 1.12) * np.exp(-((octaves - c) / 0.45) ** 2) for c in centres)


def bubble(pitch, seconds=0.06):
    """A bubble rings, and its pitch climbs as it nears the surface."""
    return ring(tone(seconds, [pitch, pitch * 1.2, pitch * 1.7]), seconds / 4)


def knock(pitch, decay=0.02):
    """A tap on something small and hard."""
    modes = [(1, 1), (2.4, 0.35), (4.1, 0.12)]
    return sum(level * ring(tone(decay * 6, pitch * ratio), decay / ratio) for ratio, level in modes)


def tick(low, high, decay=0.004):
    return ring(noise(decay * 8, low, high), decay)


def room(sound, seconds=0.25, wet=0.15):
    """The sound with the echo of a small room."""
    echo = ring(noise(seconds, 400, 6000), seconds / 6)
    echo *= wet / np.sqrt(np.sum(echo ** 2))
    size = len(sound) + len(echo)
    return mix((0, sound), (0.012, np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size), size)))


def throat(seconds, pitch, formants, levels, quiver=0.01, breath=0.03):
    """A voice: the harmonics of a slightly unsteady pitch, through a mouth whose resonances (curves) move."""
    unsteady = curve(seconds, [between(-0.006, 0.006) for _ in range(2 + int(seconds * 45))])
    pitch = curve(seconds, pitch) * (1 + unsteady + quiver * np.sin(2 * np.pi * 8 * times(seconds)))
    angle = 2 * np.pi * np.cumsum(pitch) / RATE
    centres = [curve(seconds, formant) for formant in formants]
    voice = 0
    for number in range(1, int(9000 / pitch.max()) + 1):
        resonance = sum(0.75 ** i / (1 + ((number * pitch - centre) / (90 + 0.11 * centre)) ** 2)
                        for i, centre in enumerate(centres))
        voice += (resonance + 0.2 / number ** 2) / number ** 0.5 * np.sin(number * angle)
    air = whoosh(seconds, formants[1]) * (1 + 0.6 * np.sin(angle))
    return shape(voice + breath * air, levels)
