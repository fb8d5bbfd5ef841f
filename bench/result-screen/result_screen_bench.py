"""The result screen under load: the real program shows a separated 5-min
720p video in a 1280x800 window on Xvfb (llvmpipe), plays into a null sink,
and the pointer moves every 16 ms through 20-s phases, twice in turn: play,
fader drags, seek-bar drags, skips with waveform taps. The program writes its
frame times (render thread) and the lateness of a 10-ms GUI timer to a file
(TARNWICK_FRAME_TIMING_FILE); this prints one `name = value` line per figure:

    result_frame_ms_p95              frames while playing and fading, p95
    result_drag_vs_play_frame_ratio  p95 of the drag phases over play's
    result_frame_gap_ms_p99          time between frames, all phases, p99
    result_gui_stall_ms_max          worst lateness of the GUI timer

Before the phases, sound_latency.py times Vocals › Mute and the pitch
sheet's Vocals › Plus at the null sink's monitor (result_ui_mute_to_sound_ms,
result_ui_pitch_to_sound_ms). TARNWICK_BENCH_SOUND_ONLY=1 measures only those
two and skips the phases.
"""

import argparse
import ctypes
import math
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

import sound_latency  # noqa: E402
import tarnwick_e2e as e2e  # noqa: E402
import walk_separation as separation  # noqa: E402

WINDOW = (1280, 800)
INPUT_SECONDS = 300
PHASE_SECONDS = 20
MOVE_SECONDS = 0.016
PHASES = ("play", "fader", "seek", "skip")


def make_input(folder):
    """5 min of 720p, libx264 veryfast, GOP 60; 440 Hz in the centre, 660 Hz on the sides."""
    path = os.path.join(folder, "bench input.mp4")
    subprocess.run([
        "ffmpeg", "-nostdin", "-loglevel", "error", "-y",
        "-f", "lavfi", "-i", f"testsrc2=size=1280x720:rate=30:duration={INPUT_SECONDS}",
        "-f", "lavfi", "-i", f"sine=frequency=440:duration={INPUT_SECONDS}",
        "-f", "lavfi", "-i", f"sine=frequency=660:duration={INPUT_SECONDS}",
        "-filter_complex", "[1][2]amerge=inputs=2,pan=stereo|c0=c0+c1|c1=c0-c1[a]",
        "-map", "0:v", "-map", "[a]", "-c:v", "libx264", "-preset", "veryfast", "-g", "60",
        "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path,
    ], check=True, timeout=900)
    return path


class Pointer:
    """The X server's pointer driven through XTest, as a person's mouse."""

    def __init__(self, display):
        self._x11 = ctypes.CDLL("libX11.so.6")
        self._xtst = ctypes.CDLL("libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                    ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open the X display {display}")

    def move(self, x, y):
        self._xtst.XTestFakeMotionEvent(self._display, -1, int(x), int(y), 0)
        self._x11.XFlush(self._display)

    def button(self, down):
        self._xtst.XTestFakeButtonEvent(self._display, 1, 1 if down else 0, 0)
        self._x11.XFlush(self._display)

    def close(self):
        self._x11.XCloseDisplay(self._display)


def centre(area):
    x, y, width, height = area
    return x + width / 2, y + height / 2


def every_move(seconds):
    """Yields the phase's progress (0..1) once per pointer move, 16 ms apart."""
    start = time.monotonic()
    step = 0
    while True:
        now = time.monotonic()
        if now - start >= seconds:
            return
        yield (now - start) / seconds
        step += 1
        time.sleep(max(0.0, start + step * MOVE_SECONDS - time.monotonic()))


def sweep(progress, period, low, high):
    """A back-and-forth between low and high, once per period of the phase."""
    phase = (progress * PHASE_SECONDS / period) % 1.0
    return low + (high - low) * (1 - abs(2 * phase - 1))


def play_phase(pointer, controls):
    # The pointer hovers over the picture, which does not react to it.
    x, y = centre(controls["picture"])
    for progress in every_move(PHASE_SECONDS):
        pointer.move(x + 40 * math.sin(progress * 40), y)


def drag_phase(pointer, areas):
    """Drags along each area in turn, 4 s per drag, pressed the whole time."""
    per_drag = 4.0
    pressed = None
    for progress in every_move(PHASE_SECONDS):
        index = int(progress * PHASE_SECONDS / per_drag)
        x, y, width, height = areas[index % len(areas)]
        if pressed != index:
            if pressed is not None:
                pointer.button(False)
            pointer.move(x + 0.2 * width, y + height / 2)
            pointer.button(True)
            pressed = index
        pointer.move(x + width * sweep(progress, 2.0, 0.2, 0.8), y + height / 2)
    pointer.button(False)


def skip_phase(pointer, controls):
    """A click every second, in turn Skip Forward, a waveform tap, Skip Back,
    a waveform tap elsewhere; the pointer wanders between them."""
    targets = [
        centre(controls["skip forward"]),
        None,
        centre(controls["skip back"]),
        None,
    ]
    x, y, width, height = controls["waveform"]
    clicked = -1
    for progress in every_move(PHASE_SECONDS):
        second = int(progress * PHASE_SECONDS)
        if second == clicked:
            continue
        clicked = second
        target = targets[second % len(targets)]
        if target is None:
            target = (x + width * (0.2 + 0.6 * ((second * 7) % 10) / 10), y + height / 2)
        pointer.move(*target)
        pointer.button(True)
        pointer.button(False)


def find_controls(s):
    controls = {
        "picture": s.wait_for("Video"),
        "seek": s.wait_for("Seek", "slider"),
        "skip forward": s.wait_for("Skip Forward", "push button"),
        "skip back": s.wait_for("Skip Back", "push button"),
        "waveform": separation.wait_in(s, "Vocals", "Waveform", "slider"),
        "vocals fader": separation.wait_in(s, "Vocals", "Volume", "slider"),
        "instruments fader": separation.wait_in(s, "Instruments", "Volume", "slider"),
    }
    return {name: separation.extents(node) for name, node in controls.items()}


def resize_window(s):
    windows = s.wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(s.program.pid)],
        capture_output=True, text=True).stdout.split(), "the program's X window")
    s.xdotool("windowmove", windows[0], "0", "0", "windowsize", windows[0], *map(str, WINDOW))


def run_phases(s, pointer):
    """The phases twice in turn; returns (name, start µs, end µs) for each."""
    transport = s.wait_for("Play", "push button")
    s.press(transport)
    s.wait_until(lambda: transport.name == "Pause", "playback")
    spans = []
    for _ in range(2):
        for name in PHASES:
            controls = find_controls(s)
            # Every phase starts playing, whatever the one before left.
            if transport.name != "Pause":
                s.press(transport)
                s.wait_until(lambda: transport.name == "Pause", "playback")
            start = time.monotonic_ns() // 1000
            if name == "play":
                play_phase(pointer, controls)
            elif name == "fader":
                drag_phase(pointer, [controls["vocals fader"], controls["instruments fader"]])
            elif name == "seek":
                drag_phase(pointer, [controls["seek"]])
            else:
                skip_phase(pointer, controls)
            spans.append((name, start, time.monotonic_ns() // 1000))
    return spans


def read_timings(path):
    frames, ticks = [], []
    with open(path, encoding="ascii") as file:
        for line in file:
            kind, at, value = line.split()
            (frames if kind == "frame" else ticks).append((int(at), int(value)))
    return frames, ticks


def within(entries, spans, names):
    return [(at, value) for at, value in entries
            if any(n in names and start <= at < end for n, start, end in spans)]


def percentile(values, fraction):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(math.ceil(fraction * len(ordered))) - 1)]


def frame_gaps(frames, spans):
    """Milliseconds between the ends of successive frames inside one phase."""
    gaps = []
    for _, start, end in spans:
        ends = sorted(at + duration for at, duration in frames if start <= at < end)
        gaps.extend((b - a) / 1000 for a, b in zip(ends, ends[1:]))
    return gaps


def figures(frames, ticks, spans):
    def p95(names):
        return percentile([d / 1000 for _, d in within(frames, spans, names)], 0.95)

    play = p95({"play"})
    return {
        "result_frame_ms_p95": p95({"play", "fader"}),
        "result_drag_vs_play_frame_ratio": p95({"fader", "seek"}) / play if play else float("nan"),
        "result_frame_gap_ms_p99": percentile(frame_gaps(frames, spans), 0.99),
        "result_gui_stall_ms_max": max((v / 1000 for _, v in within(ticks, spans, PHASES)),
                                       default=float("nan")),
    }


class SoundServer:
    """PulseAudio with the null sink test_null in the session's runtime folder."""

    def __enter__(self):
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native")
        self._process = subprocess.Popen([
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=true",
            "-L", "module-null-sink sink_name=test_null", "-L", "module-native-protocol-unix",
        ], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            e2e.poll(lambda: os.path.exists(socket) or self._process.poll() is not None,
                     "the sound server", e2e.START_TIMEOUT)
            if self._process.poll() is not None:
                raise RuntimeError("the sound server did not start")
        except BaseException:
            self.__exit__()
            raise
        os.environ["PULSE_SERVER"] = f"unix:{socket}"
        return self

    def __exit__(self, *exc):
        self._process.terminate()
        self._process.wait(10)
        return False


def bench(s):
    separation.write_settings()
    separation.store_guest_token(s)
    video = make_input(s.files)
    timings = os.path.join(s.files, "frame-timing.txt")
    s.launch(video, env={"TARNWICK_FRAME_TIMING_FILE": timings})
    separation.expect_preview(s)
    separation.expect_waveforms(s)
    resize_window(s)
    pointer = Pointer(s.display)
    try:
        for name, value in sound_latency.measure(s, pointer).items():
            print(f"{name} = {value:.3f}", flush=True)
        if os.environ.get("TARNWICK_BENCH_SOUND_ONLY") == "1":
            s.quit()
            return
        spans = run_phases(s, pointer)
    finally:
        pointer.close()
    s.quit()
    frames, ticks = read_timings(timings)
    for name, value in figures(frames, ticks, spans).items():
        print(f"{name} = {value:.3f}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tarnwick", required=True)
    parser.add_argument("--server", required=True)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="bench-result-screen-") as artifacts:
        try:
            with e2e.Session(options.tarnwick, options.server, artifacts) as session, SoundServer():
                bench(session)
        except Exception:
            with open(os.path.join(artifacts, "program.log"), errors="replace") as log:
                sys.stderr.write("".join(log.readlines()[-40:]))
            raise


if __name__ == "__main__":
    main()
