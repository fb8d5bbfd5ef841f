"""How long a tap on the result screen takes to reach the ears: the null
sink's monitor is recorded with parec while the pointer presses Vocals › Mute
and the pitch sheet's Vocals › Plus; each press is timed from its XTest
release to the first analysis window that sounds changed:

    result_ui_mute_to_sound_ms   440 Hz 20 dB under its level before, 660 Hz within 1 dB
    result_ui_pitch_to_sound_ms  466 Hz (a semitone up) outweighs 440 Hz

A window's time is when its middle left the sink: the moment its last sample
reached us, less half the window and the record latency PulseAudio reports.
Each figure is the median of REPETITIONS presses.
"""

import array
import bisect
import math
import operator
import re
import statistics
import subprocess
import threading
import time

import pyatspi

import tarnwick_e2e as e2e
import walk_separation as separation

SINK = "test_null"
REPETITIONS = 20
WINDOW_SECONDS = 0.020
HOP_SECONDS = 0.005
# The steady sound a press is compared against, and how long after the
# release a change is looked for.
BEFORE_SECONDS = 0.3
AFTER_SECONDS = 0.8
CENTRE, SIDE, CENTRE_UP = 440.0, 660.0, 440.0 * 2 ** (1 / 12)
MUTE_DROP_DB = 20.0
SIDE_TOLERANCE_DB = 1.0
# Unmuted again: the vocals' tone back within this of its level before.
RESTORED_DB = 1.0


def sink_format(sink):
    """(rate, channels) of the sink, from pactl's short listing."""
    listing = subprocess.run(["pactl", "list", "short", "sinks"], check=True, capture_output=True,
                             text=True, timeout=30).stdout
    for line in listing.splitlines():
        fields = line.split("\t")
        if len(fields) >= 4 and fields[1] == sink:
            match = re.search(r"(\d+)ch (\d+)Hz", fields[3])
            if match:
                return int(match.group(2)), int(match.group(1))
    raise RuntimeError(f"the sound server has no sink {sink}")


class MonitorRecorder:
    """parec on the sink's monitor in the background: the left channel's
    samples, and for each piece read the monotonic time it arrived."""

    def __init__(self, sink=SINK):
        self.rate, self._channels = sink_format(sink)
        self._process = subprocess.Popen([
            "parec", "-v", f"--device={sink}.monitor", "--format=s16le", f"--rate={self.rate}",
            f"--channels={self._channels}", "--latency-msec=5", "--raw",
        ], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self._lock = threading.Lock()
        self._samples = array.array("h")
        self._arrivals = []  # (monotonic seconds, samples received by then)
        self._latencies = []
        self._readers = [threading.Thread(target=self._read_sound, daemon=True),
                         threading.Thread(target=self._read_timing, daemon=True)]
        for reader in self._readers:
            reader.start()

    def _read_sound(self):
        frame_bytes = 2 * self._channels
        pending = b""
        while True:
            chunk = self._process.stdout.read1(65536)
            now = time.monotonic()
            if not chunk:
                return
            pending += chunk
            whole = len(pending) - len(pending) % frame_bytes
            frames = array.array("h", pending[:whole])
            pending = pending[whole:]
            with self._lock:
                self._samples.extend(frames[0::self._channels])
                self._arrivals.append((now, len(self._samples)))

    def _read_timing(self):
        # parec -v keeps printing "Time: … sec; Latency: N usec." while it records.
        pattern = re.compile(rb"Time: ([\d.]+) sec; Latency: (-?\d+) usec")
        buffer = b""
        while True:
            chunk = self._process.stderr.read1(4096)
            if not chunk:
                return
            buffer += chunk
            *reports, buffer = re.split(rb"[\r\n]", buffer)
            for report in reports:
                match = pattern.search(report)
                if match and float(match.group(1)) > 0:
                    with self._lock:
                        self._latencies.append(int(match.group(2)) / 1e6)

    def latency(self):
        """The record latency PulseAudio reports, median of its reports (s);
        a negative estimate counts as none."""
        with self._lock:
            reports = list(self._latencies)
        return max(0.0, statistics.median(reports)) if reports else 0.0

    def wait_past(self, moment):
        """Waits until sound recorded after this monotonic time has arrived."""
        def arrived():
            with self._lock:
                return self._arrivals and self._arrivals[-1][0] > moment
        e2e.poll(arrived, "the monitor's sound", 10)

    def _arrival_of(self, arrivals, index):
        """When sample `index` reached us: the earliest the pieces that
        brought it and those after allow, at the sink's rate."""
        first = bisect.bisect_left(arrivals, index, key=operator.itemgetter(1))
        return min(at - (count - index) / self.rate for at, count in arrivals[first:first + 200])

    def windows(self, start, end, frequencies):
        """(time, {frequency: dB}) of the Hann windows that arrived between
        these monotonic times, one per hop; time is the window's middle."""
        size = round(WINDOW_SECONDS * self.rate)
        hop = round(HOP_SECONDS * self.rate)
        with self._lock:
            arrivals = list(self._arrivals)
            first = self._index_near(arrivals, start) if arrivals else 0
            # Only the stretch asked for: the whole recording is megabytes.
            samples = self._samples[first:]
        kernels = {f: self._kernel(f, size) for f in frequencies}
        found = []
        last = size
        while last <= len(samples):
            arrived = self._arrival_of(arrivals, first + last)
            if arrived > end:
                break
            if arrived >= start:
                window = samples[last - size:last]
                found.append((arrived - WINDOW_SECONDS / 2,
                              {f: level(window, kernel) for f, kernel in kernels.items()}))
            last += hop
        return found

    def _index_near(self, arrivals, moment):
        """A sample index that arrived somewhat before this monotonic time."""
        position = bisect.bisect_left(arrivals, moment, key=operator.itemgetter(0))
        position = max(0, min(position, len(arrivals) - 1))
        at, count = arrivals[position]
        return max(0, count - round((at - moment + 2 * WINDOW_SECONDS) * self.rate))

    def _kernel(self, frequency, size):
        hann = [0.5 - 0.5 * math.cos(2 * math.pi * n / (size - 1)) for n in range(size)]
        step = 2 * math.pi * frequency / self.rate
        return ([w * math.cos(step * n) for n, w in enumerate(hann)],
                [w * math.sin(step * n) for n, w in enumerate(hann)])

    def close(self):
        self._process.terminate()
        self._process.wait(10)
        for reader in self._readers:
            reader.join(10)


def level(window, kernel):
    """The window's level at the kernel's frequency, in dB."""
    cosines, sines = kernel
    real = sum(map(operator.mul, window, cosines))
    imaginary = sum(map(operator.mul, window, sines))
    return 10 * math.log10(real * real + imaginary * imaginary + 1e-9)


class Presser:
    """Presses a button with the pointer (XTest) and says when it let go."""

    def __init__(self, pointer):
        self._pointer = pointer

    def press(self, node):
        x, y, width, height = separation.extents(node)
        self._pointer.move(x + width / 2, y + height / 2)
        self._pointer.button(True)
        time.sleep(0.03)
        self._pointer.button(False)
        return time.monotonic()


def before_levels(recorder, released, frequencies):
    """The median level of each frequency over the steady stretch before the release."""
    windows = recorder.windows(released - BEFORE_SECONDS, released - WINDOW_SECONDS, frequencies)
    if not windows:
        raise e2e.WalkFailure("no sound reached the monitor before the press")
    return {f: statistics.median(levels[f] for _, levels in windows) for f in frequencies}


def delay_after(recorder, released, frequencies, changed, what):
    """Milliseconds from the release to the first window where changed(levels) holds."""
    recorder.wait_past(released + AFTER_SECONDS)
    for moment, levels in recorder.windows(released, released + AFTER_SECONDS, frequencies):
        if changed(levels):
            return (moment - recorder.latency() - released) * 1000
    raise e2e.WalkFailure(f"{what} did not sound within {AFTER_SECONDS} s of the press")


def wait_for_sound(recorder, heard, what):
    """Waits until the last 100 ms at the monitor all satisfy heard(levels)."""
    def recent():
        now = time.monotonic()
        recorder.wait_past(now)
        return recorder.windows(now - 0.1, now, (CENTRE, SIDE, CENTRE_UP))

    def settled():
        windows = recent()
        return windows and all(heard(levels) for _, levels in windows)

    def heard_instead():
        windows = recent()
        return f"dB at the monitor: {windows[-1][1] if windows else 'nothing recorded'}"
    e2e.poll(settled, what, e2e.DEFAULT_TIMEOUT, describe=heard_instead)


def mute_to_sound(s, recorder, presser):
    mute = separation.wait_in(s, "Vocals", "Mute", "push button")
    delays = []
    for _ in range(REPETITIONS):
        time.sleep(BEFORE_SECONDS + 0.1)
        released = presser.press(mute)
        before = before_levels(recorder, released, (CENTRE, SIDE))
        if before[CENTRE] - before[SIDE] < -6:
            raise e2e.WalkFailure(f"the vocals' tone was not playing before Mute: {before}")
        delays.append(delay_after(
            recorder, released, (CENTRE, SIDE),
            lambda levels, before=before: (
                levels[CENTRE] <= before[CENTRE] - MUTE_DROP_DB
                and abs(levels[SIDE] - before[SIDE]) <= SIDE_TOLERANCE_DB),
            "the muted vocals"))
        s.wait_until(lambda: s.has_state(mute, pyatspi.STATE_CHECKED), 'Vocals "Mute" checked')
        s.press(mute)
        s.wait_until(lambda: not s.has_state(mute, pyatspi.STATE_CHECKED),
                     'Vocals "Mute" unchecked')
        wait_for_sound(recorder, lambda levels, before=before: (
            levels[CENTRE] >= before[CENTRE] - RESTORED_DB), "the vocals back")
    return statistics.median(delays)


def pitch_to_sound(s, recorder, presser):
    s.press(s.wait_for("Pitch", "push button"))
    s.wait_for("Pitch Control")
    plus = separation.wait_in(s, "Vocals", "Plus", "push button")
    minus = separation.wait_in(s, "Vocals", "Minus", "push button")
    # The sheet slides in: its buttons are pressed where they come to rest.
    s.wait_until(lambda: _resting(plus), "the pitch sheet at rest")
    delays = []
    for _ in range(REPETITIONS):
        time.sleep(BEFORE_SECONDS + 0.1)
        released = presser.press(plus)
        before = before_levels(recorder, released, (CENTRE, CENTRE_UP))
        if before[CENTRE_UP] >= before[CENTRE]:
            raise e2e.WalkFailure(f"the vocals were not at 440 Hz before Plus: {before}")
        delays.append(delay_after(recorder, released, (CENTRE, CENTRE_UP),
                                  lambda levels: levels[CENTRE_UP] > levels[CENTRE],
                                  "the vocals a semitone up"))
        wait_in_label(s, "+1")
        s.press(minus)
        wait_in_label(s, "0")
        wait_for_sound(recorder, lambda levels: centre_first(levels),
                       "the vocals back at 440 Hz")
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Pitch Control")
    return statistics.median(delays)


def centre_first(levels):
    """440 Hz well ahead of 466 Hz: a 20-ms Hann window puts a pure 440 Hz
    tone 1.5 dB higher in its own bin than in the semitone's."""
    return levels[CENTRE] > levels[CENTRE_UP] + 0.75


def wait_in_label(s, text):
    separation.wait_in(s, "Vocals", text, "label")


def _resting(node):
    first = separation.extents(node)
    time.sleep(0.2)
    return tuple(separation.extents(node)) == tuple(first)


def measure(s, pointer):
    """Plays the preview, measures both figures, pauses again; returns
    {name: milliseconds}."""
    transport = s.wait_for("Play", "push button")
    s.press(transport)
    s.wait_until(lambda: transport.name == "Pause", "playback")
    recorder = MonitorRecorder()
    presser = Presser(pointer)
    try:
        wait_for_sound(recorder, lambda levels: centre_first(levels),
                       "the preview's sound at the monitor")
        found = {
            "result_ui_mute_to_sound_ms": mute_to_sound(s, recorder, presser),
            "result_ui_pitch_to_sound_ms": pitch_to_sound(s, recorder, presser),
        }
    finally:
        recorder.close()
    s.press(transport)
    s.wait_until(lambda: transport.name == "Play", "the preview paused")
    return found
