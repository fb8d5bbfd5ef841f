"""Home shows the two features and the settings button; a file given with
--denoise opens the noise-reduction place naming it."""

import os

import tarnwick_e2e as e2e


def walk(s):
    s.launch()
    s.wait_for("Tarnwick", "frame")
    s.wait_for("Split Music & Vocal", "push button")
    s.wait_for("Remove Noise", "push button")
    s.wait_for("Settings", "push button")
    s.screenshot("home")
    s.quit()

    song = s.make_media("field recording.mp3")
    s.launch("--denoise", song)
    s.wait_for("Denoised", "page tab")
    s.wait_for(os.path.basename(song), "label")
    s.wait_for("Back", "push button")
    s.screenshot("noise-reduction-place")


if __name__ == "__main__":
    e2e.run(walk)
