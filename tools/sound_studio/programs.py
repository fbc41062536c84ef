"""The programs that speak, play and encode for us."""

import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

import numpy as np

from synth import RATE, at_level, trim

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RAW = ["-t", "f32", "-r", RATE]


@contextmanager
def scratch():
    with tempfile.TemporaryDirectory() as folder:
        yield Path(folder)


def run(*command, feed=None):
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {(result.stdout[-500:] + result.stderr).decode(errors='replace')}")
    return result.stdout


def read(file, channels, *effects):
    sound = np.frombuffer(run("sox", "-R", file, *RAW, "-c", channels, "-", *effects), np.float32).astype(float)
    return sound if channels == 1 else sound.reshape(-1, channels)


def write(file, sound):
    run("sox", "-D", *RAW, "-c", sound.ndim, "-", "-b", 16, file, feed=sound.astype(np.float32).tobytes())


def speak(words, lexicon, pace):
    """The words in the game's voice: raised four semitones with the formants kept. Festival's own pace is 1."""
    settings = ["(voice_cmu_us_slt_arctic_hts)", lexicon,
                f'(set! hts_engine_params (cons (list "-r" {pace}) hts_engine_params))']
    with scratch() as folder:
        spoken, raised = folder / "spoken.wav", folder / "raised.wav"
        run("text2wave", *(word for setting in settings for word in ("-eval", setting)), "-scale", 0.5, "-o", spoken,
            feed=words.encode())
        run("rubberband", "-3", "-F", "-p", 4, spoken, raised)
        return trim(read(raised, 1, "highpass", 110), -46)


def perform(score, channels):
    """An ABC score played on the General MIDI instruments, with the ring of its last notes."""
    with scratch() as folder:
        abc, midi, wave = folder / "score.abc", folder / "score.mid", folder / "score.wav"
        abc.write_text(score)
        remarks = run("abc2midi", abc, "-o", midi).decode()
        if "Error" in remarks or "Warning" in remarks:
            raise RuntimeError(remarks)
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C", 0, "-g", 0.4, "-r", RATE,
            "-O", "float", "-F", wave, SOUND_FONT, midi)
        return read(wave, channels, "highpass", 45)


def play(instrument, notes, step):
    """ABC notes on one instrument, `step` seconds to the plain note."""
    score = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {instrument}\n{notes}\n"
    return at_level(trim(perform(score, 1)), -14)


def encode(sound, loops):
    """MP3 bytes. A loop is encoded with its own end before it and its start after it, so the join is no edge."""
    margin = 2304 if loops else 0
    if loops:
        sound = np.concatenate([sound[-margin:], sound, sound[:margin]])
    with scratch() as folder:
        write(folder / "sound.wav", sound)
        run("lame", "--quiet", "--noreplaygain", "-V", 5, "--resample", RATE / 1000, folder / "sound.wav",
            folder / "sound.mp3")
        return skip_margins(bytearray((folder / "sound.mp3").read_bytes()), margin)


def skip_margins(mp3, margin):
    """Adds the margin to the delay and the padding in the LAME header, which tell a player what to leave out."""
    header = mp3.index(b"LAME")
    delay, padding = divmod(int.from_bytes(mp3[header + 21:header + 24], "big"), 4096)
    assert max(delay, padding) + margin < 4096, "each has twelve bits"
    mp3[header + 21:header + 24] = ((delay + margin) * 4096 + padding + margin).to_bytes(3, "big")
    mp3[header + 34:header + 36] = crc16(mp3[:header + 34]).to_bytes(2, "big")
    return mp3


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
