"""Holds the measures to cases whose answers are known."""

import math
import subprocess
import tempfile
import unittest
from array import array
from pathlib import Path

import dsp
import measure


def tone(hertz, seconds, level=1.0):
    return [level * math.sin(math.tau * hertz * i / dsp.RATE) for i in range(dsp.samples(seconds))]


def stereo(signal):
    return array("f", (x for x in signal for _ in range(2)))


class LoudnessTest(unittest.TestCase):
    def test_weighs_as_bs_1770(self):
        # A full-scale tone at 997 Hz reads -3.01 LUFS on one side, so 0 on both; the weighting lifts the
        # treble, by 3.3 dB more than at 997 Hz, and takes away the lowest bass; a sound shorter than 400 ms
        # counts as 400 ms.
        at_997 = dsp.loudness(tone(997, 1))
        self.assertAlmostEqual(at_997, 0, delta=0.05)
        self.assertAlmostEqual(dsp.loudness(tone(10_000, 1)) - at_997, 3.3, delta=0.2)
        self.assertLess(dsp.loudness(tone(25, 1)), at_997 - 6)
        self.assertAlmostEqual(dsp.loudness(tone(997, 0.1)), 10 * math.log10(0.1 / 0.4), delta=0.1)

    def test_music_is_gated(self):
        # Silence is left out, so a pause as long as the music does not make it read 3 dB quieter.
        with tempfile.TemporaryDirectory() as folder:
            readings = []
            for name, signal in (("tone", tone(997, 4, 0.1)), ("paused", tone(997, 4, 0.1) + [0.0] * dsp.RATE * 4)):
                path = Path(folder, f"{name}.wav")
                subprocess.run([*dsp.SOX, *dsp.RAW, "-", "-c", "2", str(path)],
                               input=array("f", signal).tobytes(), check=True)
                readings.append(measure.integrated(path))
        self.assertAlmostEqual(readings[0], -20, delta=0.1)
        self.assertAlmostEqual(readings[1], readings[0], delta=0.3)


class SeamTest(unittest.TestCase):
    def test_finds_a_dip_only_where_a_held_sound_breaks(self):
        held = tone(441, 1, 0.5)  # a whole number of cycles, so it joins smoothly
        faded = list(held)
        dsp.soften_edges(faded, dsp.samples(0.004), dsp.samples(0.004))
        knock = dsp.decay(tone(441, 0.3, 0.5)) + [0.0] * dsp.samples(0.2)
        self.assertLess(measure.seam(stereo(held), 0), 1)
        self.assertGreater(measure.seam(stereo(faded), 0), 10)
        self.assertEqual(measure.seam(stereo(knock), 0), 0)

    def test_joins_at_the_offset(self):
        # What the offset skips is a copy of the end, so the join runs on from it; an offset short of a silent
        # lead-in leaves a gap.
        held = tone(441, 1, 0.5)
        lead = held[-dsp.samples(0.08):]
        self.assertLess(measure.seam(stereo(lead + held), 80), 1)
        self.assertGreater(measure.seam(stereo([0.0] * dsp.samples(0.022) + held), 20), 10)


class NamesTest(unittest.TestCase):
    def test_aliases_keep_their_stem(self):
        for alias, name in (("SE_TA_3", "SE_TA"), ("SE_CHA_SMALL", "SE_CHA"), ("SE_KYORO_LOOP_2_1", "SE_KYORO"),
                            ("SE_LOOP_PAKA_4", "SE_PAKA"), ("SE_SNACK_LOOP", "SE_SNACK_ONE"),
                            ("SE_HO", "SE_REACTION_HO")):
            self.assertEqual(measure.stem(alias), measure.stem(name), alias)
        self.assertNotEqual(measure.stem("SE_CMD_SELECT"), measure.stem("SE_CMD_BACK"))


if __name__ == "__main__":
    unittest.main()
