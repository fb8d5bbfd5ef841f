"""A video opened with `tarnwick FILE` is separated: while the job runs the
screen shows the hint, the percentage and the step and offers no way back;
once done the preview replaces it. The preview draws both stems' waveforms,
plays (picture and waveform tint follow), skips, seeks, mutes and fades a
stem, shifts its pitch and changes the speed; the stems on disk are sound
files and Back returns Home, leaving nothing playing. A job held at
"Analyzing" and cancelled says so and offers Retry and Back; Retry finishes
it without a second upload; Back returns Home."""

import os
import re
import subprocess
import time

import pyatspi

import tarnwick_e2e as e2e

HINT = "Do not exit the app or lock the device"
# Status replies that keep the job at the server's "running".
HELD = {"statusReplies": [{"patch": {"conversion_status": 1, "progress_percentage": 40,
                                     "is_downloadable": False}}] * 500}


def make_video(s, name, seconds=20):
    """A picture over a 440 Hz tone in the centre and a 660 Hz tone on the left."""
    path = f"{s.files}/{name}"
    subprocess.run([
        "ffmpeg", "-nostdin", "-loglevel", "error", "-y",
        "-f", "lavfi", "-i", f"testsrc2=size=640x360:rate=30:duration={seconds}",
        "-f", "lavfi", "-i", f"sine=frequency=440:duration={seconds}",
        "-f", "lavfi", "-i", f"sine=frequency=660:duration={seconds}",
        "-filter_complex", "[1][2]amerge=inputs=2,pan=stereo|c0=c0+c1|c1=c0[a]",
        "-map", "0:v", "-map", "[a]", "-c:v", "libx264", "-preset", "veryfast",
        "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path,
    ], check=True, timeout=120 * e2e.TIMEOUT_SCALE)
    return path


def store_guest_token(s):
    """A first start logs in as a guest; the token stays in the keyring."""
    s.launch()
    s.wait_for("Split Music & Vocal", "push button")
    s.wait_until(lambda: [r for r in s.server.requests("guest-login") if r.get("status") == 200],
                 "the guest login's answer")
    s.quit()


def percentage(s):
    return [n for n in s.names("label") if re.fullmatch(r"\d+%", n)]


def expect_running(s):
    s.wait_for(HINT, "label")
    s.wait_until(lambda: percentage(s), "a percentage")
    if s.find("Back", "push button") is not None:
        raise e2e.WalkFailure('"Back" shows while the job runs')


def expect_preview(s):
    s.wait_gone(HINT, "label", timeout=120)
    s.wait_for("Back", "push button")
    s.wait_for("Vocals")
    s.wait_for("Instruments")


def expect_uploads(s, count):
    uploads = s.server.requests("separation-upload")
    if len(uploads) != count:
        raise e2e.WalkFailure(f"expected {count} upload(s), the server got {len(uploads)}")


def write_settings():
    """Marks the app as rated, so no rating dialog covers the preview."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tarnwick")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tarnwick.conf"), "w", encoding="utf-8") as conf:
        conf.write("[General]\nRatingGiven=true\n")


def descendants(node):
    """The showing objects under node, depth first."""
    found = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            found.append(child)
            found.extend(descendants(child))
    return found


def find_in(s, container, name, role):
    """The first showing object with this name and role inside a showing
    object named `container` (a stem's group, a sheet's strip), or None."""
    for group in s.find_all(container):
        for node in descendants(group):
            if node.name == name and node.getRoleName() == role:
                return node
    return None


def wait_in(s, container, name, role):
    return s.wait_until(lambda: find_in(s, container, name, role),
                        f'{role} "{name}" in "{container}"')


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def grab(s, area):
    """The screen's pixels in area (x, y, width, height) as rows of (r, g, b)."""
    x, y, width, height = area
    raw = subprocess.run(["import", "-display", s.display, "-window", "root", "-crop",
                          f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True, timeout=30 * e2e.TIMEOUT_SCALE).stdout
    if len(raw) != width * height * 3:
        raise e2e.WalkFailure(f"a capture of {width}x{height} gave {len(raw)} bytes")
    return [[tuple(raw[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)]
            for r in range(height)]


def seconds_of(text):
    minutes, seconds = text.lstrip("-").split(":")
    return int(minutes) * 60 + int(seconds)


class Clock:
    """The seek bar's time labels, found once: walking the whole tree takes
    seconds on a loaded machine, reading a found label's name does not. The
    right label is turned to the total length."""

    def __init__(self, s):
        self.s = s
        self.elapsed_label = s.wait_until(lambda: self._first("label", r"\d\d:\d\d"),
                                          "the elapsed time")
        right = s.wait_until(lambda: self._first("push button", r"-\d\d:\d\d"),
                             "the remaining time")
        s.press(right)
        self.total = seconds_of(s.wait_until(
            lambda: re.fullmatch(r"\d\d:\d\d", right.name) and right.name, "the total length"))

    def _first(self, role, pattern):
        return next((n for n in self.s.find_all(role=role) if re.fullmatch(pattern, n.name)), None)

    def elapsed(self):
        return seconds_of(self.elapsed_label.name)

    def wait(self, accept, what):
        """Waits until accept(elapsed seconds) holds; returns the elapsed seconds."""
        def accepted():
            elapsed = self.elapsed()
            return accept(elapsed) and (elapsed, )

        return self.s.wait_until(accepted, what)[0]


def expect_waveforms(s):
    """Both stems draw bars; "No audio data" never shows on the way."""
    def drawn():
        if s.find("No audio data", "label") is not None:
            raise e2e.WalkFailure('a stem shows "No audio data"')
        return len(s.find_all("Waveform", "slider")) == 2

    s.wait_until(drawn, 'two "Waveform"s')
    for stem in ("Vocals", "Instruments"):
        wait_in(s, stem, "Waveform", "slider")


def is_tint(pixel):
    r, g, b = pixel
    return r - g > 70 and r - b > 50


def is_grey(pixel):
    r, g, b = pixel
    return max(r, g, b) - min(r, g, b) < 24


def column_kinds(rows, background, first, last):
    """How many pixels of the columns first..last look tinted and grey,
    counting only those that stand apart from the box's background."""
    tint = grey = 0
    for row in rows:
        for pixel in row[first:last]:
            if sum(abs(a - b) for a, b in zip(pixel, background)) < 40:
                continue
            tint += is_tint(pixel)
            grey += is_grey(pixel)
    return tint, grey


def expect_tint_split(s, clock, waveform):
    """The vocals' waveform is tinted left of the played part, grey right of it."""
    elapsed, total = clock.elapsed(), clock.total
    x, y, width, height = extents(waveform)
    # From inside the box's left margin, where no bar is drawn.
    margin = 5
    rows = [row[margin:] for row in grab(s, (x - margin, y, width + margin, height))]
    background = grab(s, (x - margin, y + height // 2, 1, 1))[0][0]
    # The labels show whole seconds: the boundary lies within a second of elapsed.
    played = elapsed / total
    unplayed = min((elapsed + 1.5) / total, 0.9)
    left = column_kinds(rows, background, int(0.1 * played * width), int(0.8 * played * width))
    right = column_kinds(rows, background, int(unplayed * width), int(0.98 * width))
    if left[0] == 0 or right[0] != 0 or right[1] == 0:
        raise e2e.WalkFailure(f"waveform at {elapsed}/{total} s: played side (tint, grey) = {left},"
                              f" unplayed side = {right}")


def expect_picture_moves(s):
    """Two captures of the playing picture 0.5 s apart differ."""
    area = extents(s.wait_for("Video"))
    first = grab(s, area)
    time.sleep(0.5)
    if grab(s, area) == first:
        raise e2e.WalkFailure("the picture did not change within 0.5 s of playing")


def program_sink_inputs(s, playing_only=False):
    """The sound server's sink inputs of the program (uncorked only, if asked):
    number → pactl's entry."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], check=True, capture_output=True,
                             text=True, timeout=30 * e2e.TIMEOUT_SCALE).stdout
    return {int(entry.split("#", 1)[1].split()[0]): entry for entry in listing.split("\n\n")
            if entry.startswith("Sink Input #")
            and f'application.process.id = "{s.program.pid}"' in entry
            and not (playing_only and "Corked: yes" in entry)}


def expect_sink_inputs_gone(s, numbers):
    """None of these sink inputs is left (Home's demo card has its own)."""
    def left():
        return {n: e for n, e in program_sink_inputs(s).items() if n in numbers}

    e2e.poll(lambda: not left(), "the preview's sink input to go",
             describe=lambda: "still there:\n" + "\n".join(left().values()))


def drag(s, start, end, steps=10):
    (x0, y0), (x1, y1) = start, end
    s.xdotool("mousemove", str(x0), str(y0), "mousedown", "1")
    for step in range(1, steps + 1):
        s.xdotool("mousemove", str(x0 + (x1 - x0) * step // steps),
                  str(y0 + (y1 - y0) * step // steps))
    s.xdotool("mouseup", "1")


def play_skip_and_seek(s):
    """Each step starts paused, well before the end of the 20-s input; the
    last one leaves the preview playing to its end. Returns the sink inputs
    that carried the preview's sound."""
    clock = Clock(s)
    waveform = wait_in(s, "Vocals", "Waveform", "slider")
    seek_bar = s.wait_for("Seek", "slider")
    transport = s.wait_for("Play", "push button")

    def press_and_expect(button, name):
        s.press(button)
        s.wait_until(lambda: transport.name == name, f'"{name}" on the transport')

    def skip_settled(elapsed):
        # The player's state may still change while its seek lands: the next
        # press waits until playback has run on for a second.
        clock.wait(lambda e: e > elapsed, "playback to go on after the skip")
        s.wait_until(lambda: transport.name == "Pause", '"Pause" after the skip')

    press_and_expect(transport, "Pause")
    clock.wait(lambda e: e > 1, "elapsed past 00:01")
    # The streams that carry the preview's sound.
    playing = s.wait_until(lambda: set(program_sink_inputs(s, playing_only=True)),
                           "the preview's sink input playing")
    expect_picture_moves(s)
    press_and_expect(transport, "Play")
    expect_tint_split(s, clock, waveform)

    press_and_expect(s.wait_for("Skip Forward", "push button"), "Pause")
    skip_settled(clock.wait(lambda e: e >= 10, "elapsed 00:10 after Skip Forward"))
    press_and_expect(transport, "Play")
    press_and_expect(s.wait_for("Skip Back", "push button"), "Pause")
    skip_settled(clock.wait(lambda e: e < 10, "elapsed under 00:10 after Skip Back"))
    press_and_expect(transport, "Play")

    # Paused away from three quarters: only the click can move the position there.
    target = 0.75 * clock.total
    if abs(clock.elapsed() - target) <= 1:
        raise e2e.WalkFailure(f"paused at {clock.elapsed()} s, already at {target:.1f} s")
    x, y, width, height = extents(seek_bar)
    s.xdotool("mousemove", str(x + int(0.75 * width)), str(y + height // 2), "click", "1")
    clock.wait(lambda e: abs(e - target) <= 1, f"elapsed within 1 s of {target:.1f} s")
    return playing


def mute_and_fade(s):
    mute = wait_in(s, "Vocals", "Mute", "push button")
    s.press(mute)
    s.wait_until(lambda: s.has_state(mute, pyatspi.STATE_CHECKED), 'Vocals "Mute" checked')
    x, y, width, height = extents(wait_in(s, "Vocals", "Volume", "slider"))
    drag(s, (x + 4, y + height // 2), (x + width // 2, y + height // 2))
    s.wait_until(lambda: not s.has_state(mute, pyatspi.STATE_CHECKED),
                 'Vocals "Mute" unchecked after the fader')


def pitch_and_speed(s):
    s.press(s.wait_for("Pitch", "push button"))
    s.wait_for("Pitch Control")
    plus = wait_in(s, "Vocals", "Plus", "push button")
    s.press(plus)
    wait_in(s, "Vocals", "+1", "label")
    s.press(plus)
    wait_in(s, "Vocals", "+2", "label")
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Pitch Control")

    s.press(s.wait_for("Speed", "push button"))
    s.press(wait_in(s, "Speed Control", "Plus", "push button"))
    wait_in(s, "Speed Control", "1.05x", "label")
    s.press(wait_in(s, "Speed Control", "Reset", "push button"))
    wait_in(s, "Speed Control", "1.00x", "label")
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Speed Control")


def stems_on_disk(s, source):
    """The audio files the program keeps beside its data, with their lengths."""
    found = {}
    for folder, _, names in os.walk(s.home):
        for name in names:
            path = os.path.join(folder, name)
            if path == source or os.path.getsize(path) < 1024:
                continue
            probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0",
                                    "-show_entries", "format=duration", "-of", "csv=p=0", path],
                                   capture_output=True, text=True, timeout=30 * e2e.TIMEOUT_SCALE)
            if probe.returncode == 0 and re.fullmatch(r"[\d.]+", probe.stdout.strip()):
                found[path] = float(probe.stdout)
    return found


def expect_stems_on_disk(s, source, seconds):
    stems = stems_on_disk(s, source)
    playable = [p for p, d in stems.items() if abs(d - seconds) < 1.5]
    if len(playable) < 2:
        raise e2e.WalkFailure(f"expected two {seconds}-s stems on disk, found {stems}")


def expect_preview_controls(s, video):
    expect_waveforms(s)
    s.screenshot("preview")
    sink_inputs = play_skip_and_seek(s)
    mute_and_fade(s)
    pitch_and_speed(s)
    s.screenshot("preview-edited")
    expect_stems_on_disk(s, video, 20)
    s.press(s.wait_for("Back", "push button"))
    s.wait_for("Split Music & Vocal", "push button")
    expect_sink_inputs_gone(s, sink_inputs)


def walk(s):
    write_settings()
    store_guest_token(s)
    video = make_video(s, "two tones.mp4")

    # A job that runs through.
    s.server.clear_requests()
    s.launch(video)
    expect_running(s)
    s.wait_for("Analyzing", "label")
    s.screenshot("running")
    expect_preview(s)
    expect_uploads(s, 1)
    expect_preview_controls(s, video)
    s.quit()

    # A job held at the server, cancelled, then retried.
    s.server.clear_requests()
    s.server.control_separation(HELD)
    s.launch(video)
    expect_running(s)
    s.wait_for("Analyzing", "label", timeout=120)
    s.press(s.wait_for("Cancel", "push button"))
    s.press(s.wait_for("Continue", "push button"))
    s.wait_for("Operation Canceled by User!", "label")
    s.wait_gone("Continue", "push button")
    retry = s.wait_for("Retry", "push button")
    s.wait_for("Back", "push button")
    s.screenshot("cancelled")
    s.server.control_separation({"clear": True})
    s.press(retry)
    expect_preview(s)
    expect_uploads(s, 1)
    s.press(s.wait_for("Back", "push button"))
    s.wait_for("Split Music & Vocal", "push button")
    s.screenshot("home")


if __name__ == "__main__":
    e2e.run(walk)
