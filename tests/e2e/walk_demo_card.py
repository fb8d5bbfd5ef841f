"""The separation demo card on Home plays the sample's versions, and the
separation import cover shows the card's title over a card of its own."""

import pyatspi

import tarnwick_e2e as e2e


def walk(s):
    s.launch()
    s.wait_for("Try a demo", "label")
    s.wait_for("Listen to a sample to hear how our AI Tarnwick works!", "label")
    s.wait_for("Seek", "slider")
    vocals = s.wait_for("Vocals", "radio button")
    s.wait_for("Instruments", "radio button")
    s.wait_until(lambda: s.has_state(vocals, pyatspi.STATE_CHECKED), "Vocals chosen")

    # Choosing another version plays it at once; the button pauses it. The
    # sample lasts a few seconds, so the pause comes before anything else.
    s.click(s.wait_for("Original", "radio button"))
    s.click(s.wait_for("Pause", "push button"))
    s.wait_for("Play", "push button")
    s.screenshot("home-demo-card")

    s.click(s.wait_for("Split Music & Vocal", "push button"))
    s.wait_for("Separate Vocal & Music", "label")
    s.wait_until(lambda: len(s.find_all("Try a demo", "label")) == 2,
                 "the cover's own demo card")
    s.screenshot("separation-import-cover")
    s.click(s.wait_for("Close", "push button"))
    s.wait_gone("Separate Vocal & Music", "label")


if __name__ == "__main__":
    e2e.run(walk)
