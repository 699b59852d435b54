"""Synthesised instruments. Each returns mono samples at RATE, peaking near 1."""
import numpy as np

RATE = 32000
TAU = 2 * np.pi
PENTATONIC = (0, 2, 4, 7, 9)
TONIC_HZ = 293.66
generator = np.random.default_rng(1)


def pitch(degree):
    """The frequency of a step of the pentatonic scale; 0 is the tonic and 5 its octave."""
    octave, step = divmod(degree, 5)
    return TONIC_HZ * 2 ** (octave + PENTATONIC[step] / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def shaped(samples, attack=0.002, release=0.03):
    """Normalises a sound and fades its ends so that it does not click."""
    t = np.arange(len(samples)) / RATE
    return samples / np.abs(samples).max() * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def noise(seconds, centre_hz, octaves=1.0):
    """Noise in a band. It is periodic, so it also loops."""
    count = int(seconds * RATE)
    band = np.exp(-((np.log2((np.fft.rfftfreq(count, 1 / RATE) + 1) / centre_hz) / octaves) ** 2))
    samples = np.fft.irfft(np.fft.rfft(generator.standard_normal(count)) * band, count)
    return samples / np.abs(samples).max()


def zither(degree, seconds=2.2, vibrato=0.004):
    """A plucked string: the upper partials die first, and the player's hand shakes the tail."""
    t = clock(seconds)
    phase = TAU * np.cumsum(pitch(degree) * (1 + vibrato * np.minimum(1, t * 2) * np.sin(TAU * 5 * t))) / RATE
    partials = (n for n in range(1, 14) if n * pitch(degree) < RATE * 0.45)
    tone = sum(
        np.sin(n * 0.55) / n**1.2 * np.sin(n * phase * (1 + 1e-4 * n * n)) * np.exp(-t * (3 + n * 1.7) / seconds)
        for n in partials
    )
    return shaped(tone + 0.12 * noise(seconds, 2500) * np.exp(-t * 120), release=0.15)


def flute(degree, seconds):
    t = clock(seconds)
    bend = 1 - 0.03 * np.exp(-t * 22) + 0.007 * np.minimum(1, t) * np.sin(TAU * 5.2 * t)
    phase = TAU * np.cumsum(pitch(degree) * bend) / RATE
    tone = np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.14 * np.sin(3 * phase) + 0.1 * noise(seconds, pitch(degree) * 3)
    return shaped(tone * (0.75 + 0.25 * np.sin(np.pi * t / seconds)), 0.07, min(0.25, seconds / 3))


def drum(hz=70, seconds=0.6):
    t = clock(seconds)
    phase = TAU * np.cumsum(hz * (1 + 0.9 * np.exp(-t * 35))) / RATE
    skin = (np.sin(phase) + 0.4 * np.sin(2.3 * phase) * np.exp(-t * 14)) * np.exp(-t * 5 / seconds)
    return shaped(skin + 0.5 * noise(seconds, 700, 1.5) * np.exp(-t * 55))


def _struck(hz, seconds, ratios, glide=0.0):
    t = clock(seconds)
    phase = TAU * np.cumsum(hz * (1 + glide * np.exp(-t * 4))) / RATE
    modes = enumerate(ratio for ratio in ratios if ratio * hz < RATE * 0.45)
    return shaped(sum(np.sin(ratio * phase) * np.exp(-t * (4.5 + i) / seconds) / (1 + i * 0.7) for i, ratio in modes))


def gong(hz=110, seconds=3.0):
    return _struck(hz, seconds, (1, 1.012, 1.52, 2.03, 2.47, 3.14, 3.92, 4.71, 5.9, 7.3, 9.1), 0.05)


def bell(degree, seconds=0.9):
    return _struck(pitch(degree), seconds, (1, 2.76, 5.4))


def block(hz=900):
    return _struck(hz, 0.09, (1, 1.58, 2.9))


def whoosh(seconds, start_hz, end_hz):
    progress = clock(seconds) / seconds
    return shaped(
        (noise(seconds, start_hz) * (1 - progress) + noise(seconds, end_hz) * progress) * np.sin(np.pi * progress) ** 2
    )


def burst(seconds, hz, octaves=1.5):
    return shaped(noise(seconds, hz, octaves) * np.exp(-5 * clock(seconds) / seconds))


def bubble(hz):
    t = clock(0.09)
    return shaped(np.sin(TAU * hz * (t + 7 * t * t)) * np.exp(-t * 35))


def run(instrument, notes, gap, start=0.0, gain=0.6):
    """Events that play notes one after the other, `gap` seconds apart."""
    return [(start + i * gap, gain, instrument(note)) for i, note in enumerate(notes)]


def mix(events, loop_seconds=None):
    """Sums (start in seconds, gain, samples) events. In a loop, what rings past the end wraps round."""
    length = int(loop_seconds * RATE) if loop_seconds else max(int(start * RATE) + len(s) for start, _, s in events)
    track = np.zeros(length)
    for start, gain, samples in events:
        track[(int(start * RATE) + np.arange(len(samples))) % length] += gain * samples
    return track


def hall(loop):
    """Places a loop in a hall, in stereo; the convolution is circular, so the loop stays seamless."""

    def channel():
        echo = noise(2.2, 1200, 2.5) * np.exp(-3 * clock(2.2))
        wet = np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(echo, len(loop)), len(loop))
        return loop + 0.45 * wet * loop.std() / wet.std()

    return np.stack([channel(), channel()], axis=1)
