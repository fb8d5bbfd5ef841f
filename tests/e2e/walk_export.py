"""A separated 20-s video is exported. With the vocals a semitone up and the
speed at 125 %, the toolbar's sheet saves the mix as audio: the "Save" screen
ends on "Successfully completed", plays the file and copies it through the
share menu, and OUTPUT holds <base>.mp3 of about 16 s. The vocals row's export then saves
the vocals under the picture as <base>.mov. A 2-min clip's mix as video,
cancelled while it runs, says "Operation Canceled by User!" and saves
nothing."""

import os
import subprocess
import urllib.parse

import pyatspi

import tarnwick_e2e as e2e
import walk_separation as separation

BASE = "export clip"
DONE = "Successfully completed"


def output_folder(s):
    return os.path.join(s.home, "Documents", "OUTPUT")


def saved_files(s):
    folder = output_folder(s)
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def duration_of(path):
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                            "-of", "csv=p=0", path], check=True, capture_output=True, text=True,
                           timeout=30 * e2e.TIMEOUT_SCALE)
    return float(probe.stdout)


def stream_kinds(path):
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type",
                            "-of", "csv=p=0", path], check=True, capture_output=True, text=True,
                           timeout=30 * e2e.TIMEOUT_SCALE)
    return sorted(probe.stdout.split())


def vocals_up_and_faster(s):
    """The vocals a semitone up, the speed at 1.25x."""
    s.press(s.wait_for("Pitch", "push button"))
    s.wait_for("Pitch Control")
    s.press(separation.wait_in(s, "Vocals", "Plus", "push button"))
    separation.wait_in(s, "Vocals", "+1", "label")
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Pitch Control")

    s.press(s.wait_for("Speed", "push button"))
    plus = separation.wait_in(s, "Speed Control", "Plus", "push button")
    for step in range(1, 6):
        s.press(plus)
        separation.wait_in(s, "Speed Control", f"{1 + step * 0.05:.2f}x", "label")
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Speed Control")


def toolbar_export(s):
    """The toolbar's Export: the one above the stems' own."""
    buttons = s.find_all("Export", "push button")
    if len(buttons) != 3:
        raise e2e.WalkFailure(f"expected the toolbar's and two stems' Export, found {len(buttons)}")
    return min(buttons, key=lambda b: separation.extents(b)[1])


def wait_saved(s):
    s.wait_for("Save", "page tab")
    s.wait_for(DONE, "label", timeout=120)
    s.wait_for("File saved successfully", "label")


def clipboard_uris():
    out = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "text/uri-list"],
                         capture_output=True, text=True, timeout=10 * e2e.TIMEOUT_SCALE)
    return out.stdout.split() if out.returncode == 0 else []


def play_and_share(s, saved):
    """The saved file plays; the share menu copies it to the clipboard."""
    s.press(s.wait_for("Play", "push button"))
    s.wait_for("Pause", "push button")
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Pause", "push button")
    s.press(s.wait_for("Share", "push button"))
    s.wait_for("Show in Folder", "list item")
    s.screenshot("share-menu")
    s.press(s.wait_for("Copy File", "list item"))
    s.wait_gone("Copy File")
    expected = ["file://" + urllib.parse.quote(saved)]
    s.wait_until(lambda: clipboard_uris() == expected, f"{expected} on the clipboard")


def expect_saved(s, name, seconds, kinds):
    """The file in OUTPUT, with its length and streams; returns its path."""
    path = os.path.join(output_folder(s), name)
    s.wait_until(lambda: os.path.isfile(path), f"OUTPUT/{name}")
    if abs(duration_of(path) - seconds) > 0.5:
        raise e2e.WalkFailure(f"{name} lasts {duration_of(path):.2f} s, not about {seconds} s")
    if stream_kinds(path) != kinds:
        raise e2e.WalkFailure(f"{name} holds the streams {stream_kinds(path)}, not {kinds}")
    return path


def mix_as_audio(s):
    s.press(toolbar_export(s))
    s.wait_for("Export Options")
    s.wait_for("Media Type:", "label")
    s.screenshot("export-options")
    audio = s.wait_for("Audio", "check box")
    s.press(audio)
    s.wait_until(lambda: s.has_state(audio, pyatspi.STATE_CHECKED), '"Audio" checked')
    s.press(s.wait_for("Audio Mix", "push button"))
    s.wait_gone("Export Options")
    wait_saved(s)
    if s.find("Cancel", "push button") is not None:
        raise e2e.WalkFailure('"Cancel" still shows once the export is done')
    s.screenshot("mix-saved")
    play_and_share(s, expect_saved(s, BASE + ".mp3", 16, ["audio"]))


def vocals_as_video(s):
    s.press(s.wait_for("Back", "push button"))
    s.wait_gone("Save", "page tab")
    s.press(separation.wait_in(s, "Vocals", "Export", "push button"))
    s.wait_for("Export Options")
    if s.find("Audio Mix", "push button") is not None:
        raise e2e.WalkFailure("a stem's sheet offers the mix")
    s.press(s.wait_for("Video", "push button"))
    wait_saved(s)
    expect_saved(s, BASE + ".mov", 20, ["audio", "video"])
    s.screenshot("vocals-saved")
    s.press(s.wait_for("Back to Home", "push button"))
    s.wait_for("Split Music & Vocal", "push button")


def cancelled_mix_as_video(s):
    """A long clip's mix as video, cancelled while it runs, saves nothing."""
    before = saved_files(s)
    s.press(toolbar_export(s))
    s.wait_for("Export Options")
    video = s.wait_for("Video", "check box")
    if not s.has_state(video, pyatspi.STATE_CHECKED):
        raise e2e.WalkFailure('the sheet of a video input opened without "Video" checked')
    s.press(s.wait_for("Audio Mix", "push button"))
    s.wait_for("Save", "page tab")
    # Only the Save page's own: the preview under it shows during the push.
    if separation.find_in(s, "Save", "Back", "push button") is not None:
        raise e2e.WalkFailure('"Back" shows while the export runs')
    s.press(s.wait_for("Cancel", "push button"))
    s.wait_for("Are you sure?")
    s.press(s.wait_for("Continue", "push button"))
    s.wait_for("Operation Canceled by User!", "label")
    # Once the screen has settled, the cancellation is still what it says.
    s.screenshot("cancelled")
    if s.find("Operation Canceled by User!", "label") is None:
        raise e2e.WalkFailure("the cancelled export's texts did not stay:\n" + s.describe())
    s.press(s.wait_for("Back to Home", "push button"))
    s.wait_for("Split Music & Vocal", "push button")
    if saved_files(s) != before:
        raise e2e.WalkFailure(f"the cancelled export left {saved_files(s)} in OUTPUT")


def walk(s):
    separation.write_settings()
    separation.store_guest_token(s)
    video = separation.make_video(s, BASE + ".mp4")
    s.launch(video)
    separation.expect_preview(s)
    vocals_up_and_faster(s)
    mix_as_audio(s)
    vocals_as_video(s)
    if saved_files(s) != [BASE + ".mov", BASE + ".mp3"]:
        raise e2e.WalkFailure(f"OUTPUT holds {saved_files(s)}")
    s.quit()

    long_clip = separation.make_video(s, "long clip.mp4", seconds=120)
    s.launch(long_clip)
    separation.expect_preview(s)
    cancelled_mix_as_video(s)
    s.quit()


if __name__ == "__main__":
    e2e.run(walk)
