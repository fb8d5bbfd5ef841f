"""Drives the real tarnwick program through the accessibility bus.

A walk is a function taking a Session; `run(walk)` gives it one and reports:

    import tarnwick_e2e as e2e

    def walk(s):
        s.launch()
        s.wait_for("Home", "page tab")
        ...

    if __name__ == "__main__":
        e2e.run(walk)

The session owns a private X server, a D-Bus session with the accessibility
bus and an unlocked keyring, the stand-in processing server and a fresh HOME;
every one of them is stopped when the walk ends, however it ends. Objects are
found by name and role among the showing ones only, and every wait polls
against a deadline.
"""

import argparse
import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = "1400x900x24"
KEYRING_PASSWORD = "tarnwick-walk"
POLL_SECONDS = 0.05
# Deadlines are generous: walks share the machine with parallel tests.
# TARNWICK_E2E_TIMEOUT_SCALE stretches all of them on slower machines.
TIMEOUT_SCALE = float(os.environ.get("TARNWICK_E2E_TIMEOUT_SCALE", "1"))
DEFAULT_TIMEOUT = 20.0
START_TIMEOUT = 45.0
# How long one call over the accessibility bus waits for the program's reply.
# The library's own 0.8 s is shorter than a busy GUI thread may take on a
# loaded machine; the call then fails though the program did what it asked.
BUS_CALL_TIMEOUT = 10.0

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class WalkFailure(AssertionError):
    """A step of a walk did not happen."""


def _die_with_parent():
    # Children go with the walk even when ctest kills it outright.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def _deadline(timeout):
    return time.monotonic() + timeout * TIMEOUT_SCALE


def poll(predicate, what, timeout=DEFAULT_TIMEOUT, describe=None):
    """Calls predicate until it returns something truthy, which is returned.

    Raises WalkFailure naming `what` at the deadline; `describe()` adds the
    state that was seen instead.
    """
    end = _deadline(timeout)
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            seen = f"\n{describe()}" if describe else ""
            raise WalkFailure(f"timed out after {timeout * TIMEOUT_SCALE:.0f} s waiting for {what}{seen}")
        time.sleep(POLL_SECONDS)


def _read_line(pipe, what, timeout):
    """One line from a child's pipe, within the deadline."""
    os.set_blocking(pipe.fileno(), False)
    buffer = b""

    def line():
        nonlocal buffer
        try:
            chunk = os.read(pipe.fileno(), 4096)
        except BlockingIOError:
            chunk = None
        if chunk == b"":
            raise WalkFailure(f"{what} ended before printing a line")
        if chunk:
            buffer += chunk
        return buffer.split(b"\n", 1)[0].decode() if b"\n" in buffer else None

    return poll(line, what, timeout)


class _Children:
    """Processes the session started, stopped newest first."""

    def __init__(self):
        self._entries = []

    def start(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, preexec_fn=_die_with_parent, **kwargs)
        self._entries.append((name, process))
        return process

    def stop(self, process, grace=5.0):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(grace)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._entries = [(n, p) for n, p in self._entries if p is not process]

    def stop_all(self):
        while self._entries:
            self.stop(self._entries[-1][1])


class StandInServer:
    """The stand-in processing server and its loopback control endpoint."""

    def __init__(self, port):
        self.port = port
        self.url = f"http://127.0.0.1:{port}"

    def _control(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"{self.url}/__control/{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as reply:
            text = reply.read()
        return json.loads(text) if text else None

    def requests(self, endpoint=None):
        """The request journal, oldest first: endpoint, method, path, query, headers, body."""
        entries = self._control("GET", "requests")
        return [e for e in entries if endpoint is None or e["endpoint"] == endpoint]

    def clear_requests(self):
        self._control("DELETE", "requests")

    def set_fault(self, endpoint, **fault):
        """fault: status, malformed, delay_ms, drop, times (see the server's README)."""
        self._control("PUT", f"faults/{endpoint}", fault)

    def clear_faults(self):
        self._control("DELETE", "faults")

    def database(self):
        """The realtime database's tree of records (PUT under /rtdb/)."""
        return self._control("GET", "database")

    def control_separation(self, body):
        """Queues canned separation replies ({"uploadReplies", "statusReplies"})
        or drops them ({"clear": true}); returns the server's counters."""
        return self._control("POST", "separation", body)


class Session:
    """One private desktop with the stand-in server; see the module's text."""

    def __init__(self, tarnwick, server, artifacts):
        self.tarnwick = tarnwick
        self.server_program = server
        self.artifacts = artifacts
        self.server = None
        self.program = None
        self.home = None
        self.display = None
        self._children = _Children()
        self._root = None
        self._program_log = None
        self._browser_log = None
        self.options = None

    # --- setting up and tearing down ---------------------------------------

    def __enter__(self):
        os.makedirs(self.artifacts, exist_ok=True)
        self._root = tempfile.mkdtemp(prefix="tarnwick-walk-")
        try:
            self._make_folders()
            self._start_display()
            self._start_session_bus()
            self._start_accessibility_bus()
            self._unlock_keyring()
            self._start_server()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        self._children.stop_all()
        if self._program_log:
            self._program_log.close()
        shutil.rmtree(self._root, ignore_errors=True)
        return False

    def _make_folders(self):
        self.home = os.path.join(self._root, "home")
        self.files = os.path.join(self._root, "files")
        os.makedirs(self.files)
        folders = {
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_STATE_HOME": os.path.join(self.home, ".local", "state"),
            "XDG_RUNTIME_DIR": os.path.join(self._root, "runtime"),
        }
        for path in folders.values():
            os.makedirs(path, mode=0o700, exist_ok=True)
        os.environ.update(folders)
        os.environ["LANG"] = "C.UTF-8"
        # The runner's headless platform would hide the window from the X server.
        os.environ.pop("QT_QPA_PLATFORM", None)

    def _start_display(self):
        # Xvfb picks a free display number itself, so parallel walks never race for one.
        read_end, write_end = os.pipe()
        self._children.start("Xvfb", [
            "Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
            "-noreset"
        ], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            self.display = ":" + _read_line(pipe, "the X server's display number", START_TIMEOUT)
        os.environ["DISPLAY"] = self.display

    def _start_session_bus(self):
        bus = self._children.start("dbus-daemon", [
            "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"
        ], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus.stdout, "the session bus address",
                                                            START_TIMEOUT)

    def _start_accessibility_bus(self):
        self._children.start("at-spi-bus-launcher",
                             ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_bus_name("org.a11y.Bus")

    def _unlock_keyring(self):
        keyring = self._children.start("gnome-keyring-daemon", [
            "gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"
        ], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        keyring.stdin.write(KEYRING_PASSWORD.encode())
        keyring.stdin.close()
        self._wait_for_bus_name("org.freedesktop.secrets")

    def _wait_for_bus_name(self, name):
        from gi.repository import Gio, GLib
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def owned():
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", (name, )), None, Gio.DBusCallFlags.NONE, -1,
                                  None)
            return reply.unpack()[0]

        poll(owned, f"{name} on the session bus", START_TIMEOUT)

    def _start_server(self):
        server = self._children.start("tarnwick-processing-server", [
            self.server_program, "--host", "127.0.0.1", "--port", "0"
        ], stdout=subprocess.PIPE, stderr=open(os.path.join(self.artifacts, "server.log"), "wb"))
        port = int(_read_line(server.stdout, "the stand-in server's port", START_TIMEOUT))
        self.server = StandInServer(port)

    def start_service(self, name, argv):
        """Starts a helper program that prints one line once it serves (its
        address or port) and stops with the session; returns (process, line).
        Its stderr goes to NAME.log in the artifacts."""
        log = open(os.path.join(self.artifacts, f"{name}.log"), "wb")
        try:
            process = self._children.start(name, argv, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.PIPE, stderr=log)
        finally:
            log.close()
        return process, _read_line(process.stdout, f"the first line of {name}", START_TIMEOUT)

    def use_loopback_browser(self):
        """Makes loopback_browser.py the browser of every program launched
        from now on: it writes down each address it is asked to open (see
        browser_opened()) and follows only redirects that stay on this machine."""
        self._browser_log = os.path.join(self._root, "browser.log")
        os.environ["BROWSER"] = os.path.join(HERE, "loopback_browser.py")
        os.environ["TARNWICK_E2E_BROWSER_LOG"] = self._browser_log

    def browser_opened(self):
        """The addresses the browser was asked to open, oldest first."""
        if not self._browser_log or not os.path.exists(self._browser_log):
            return []
        with open(self._browser_log, encoding="utf-8") as log:
            return log.read().splitlines()

    # --- the program -------------------------------------------------------

    def launch(self, *arguments, env=None, timeout=START_TIMEOUT):
        """Starts tarnwick with these arguments; returns once its window is showing.

        The server's address comes from the stand-in; `env` adds or replaces
        variables. The program's output goes to program.log in the artifacts.
        """
        if self.program is not None:
            raise WalkFailure("the program is already running")
        environment = dict(os.environ)
        environment.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "TARNWICK_SERVER_URL": self.server.url,
            "TARNWICK_HOSTED_SERVICES_URL": self.server.url,
            # The URL download's reachability probe stays on the machine:
            # nothing listens on loopback port 1.
            "TARNWICK_PROBE_URL": "http://127.0.0.1:1/probe",
        })
        environment.update(env or {})
        _wait_longer_for_replies()
        if self._program_log is None:
            self._program_log = open(os.path.join(self.artifacts, "program.log"), "ab")
        self.program = self._children.start("tarnwick", [self.tarnwick, *arguments],
                                            env=environment, stdin=subprocess.DEVNULL,
                                            stdout=self._program_log, stderr=subprocess.STDOUT)
        self.wait_until(lambda: self._frames(), "the program's window", timeout)
        return self.program

    def quit(self, timeout=DEFAULT_TIMEOUT):
        """Asks the program to end (SIGTERM) and waits for it; returns its exit status."""
        program, self.program = self.program, None
        program.terminate()
        try:
            return program.wait(timeout * TIMEOUT_SCALE)
        except subprocess.TimeoutExpired as error:
            self._children.stop(program, 0)
            raise WalkFailure("the program did not end when asked") from error

    def _application(self):
        import pyatspi
        from gi.repository import Atspi
        self._check_running()
        desktop = pyatspi.Registry.getDesktop(0)
        # Properties are read afresh each time: nothing pumps the events
        # that would keep a cache up to date.
        desktop.set_cache_mask(Atspi.Cache.NONE)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.program.pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    def _check_running(self):
        if self.program is None:
            raise WalkFailure("the program is not running")
        status = self.program.poll()
        if status is not None:
            raise WalkFailure(f"the program ended with status {status}; see program.log")

    def _frames(self):
        app = self._application()
        if app is None:
            return []
        showing = []

        def keep(frame):
            if _showing(frame):
                showing.append(frame)

        for frame in _children_of(app):
            _unless_gone(keep, frame)
        return showing

    # --- finding -------------------------------------------------------------

    def find_all(self, name=None, role=None):
        """Showing objects with this exact name and role name ("push button", "page tab")."""
        found = []

        def visit(node):
            if not _showing(node):
                return
            if (name is None or node.name == name) and (role is None or node.getRoleName() == role):
                found.append(node)
            for child in _children_of(node):
                _unless_gone(visit, child)

        for frame in self._frames():
            _unless_gone(visit, frame)
        return found

    def names(self, role):
        """The names of the showing objects with this role, in tree order."""
        return [node.name for node in self.find_all(role=role)]

    def find(self, name=None, role=None):
        """The first showing object with this name and role, or None."""
        matches = self.find_all(name, role)
        return matches[0] if matches else None

    def wait_for(self, name=None, role=None, timeout=DEFAULT_TIMEOUT):
        """Waits until a showing object with this name and role exists; returns it."""
        return self.wait_until(lambda: self.find(name, role), f'{role or "object"} "{name}"',
                               timeout)

    def wait_gone(self, name=None, role=None, timeout=DEFAULT_TIMEOUT):
        """Waits until no showing object has this name and role."""
        self.wait_until(lambda: self.find(name, role) is None, f'{role} "{name}" to go', timeout)

    def wait_until(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        """Polls predicate until truthy and returns its value; on timeout the
        failure lists what was showing."""
        return poll(predicate, what, timeout, describe=self.describe)

    def describe(self):
        """The showing tree as indented lines of role and name."""
        lines = []

        def visit(node, depth):
            lines.append(f'{"  " * depth}{node.getRoleName()} "{node.name}"')
            for child in _children_of(node):
                if _showing(child):
                    visit(child, depth + 1)

        try:
            for frame in self._frames():
                visit(frame, 1)
        except Exception as error:  # the description must not hide the failure itself
            lines.append(f"  (the tree could not be read: {error})")
        return "showing:\n" + "\n".join(lines)

    # --- acting ----------------------------------------------------------------

    def press(self, accessible):
        """Runs the object's "Press" action (buttons; tabs need click())."""
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if "Press" not in names:
            raise WalkFailure(f'"{accessible.name}" offers no Press action, only {names}')
        actions.doAction(names.index("Press"))

    def click(self, accessible):
        """Moves the pointer to the centre of the object and clicks there."""
        import pyatspi
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if width <= 0 or height <= 0:
            raise WalkFailure(f'"{accessible.name}" has no area to click')
        self.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")

    def type_text(self, text):
        """Types into the focused field, as a person would."""
        self.xdotool("type", "--delay", "20", text)

    def key(self, *keys):
        """Presses keys by X name: "Return", "ctrl+a"."""
        self.xdotool("key", *keys)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, timeout=30 * TIMEOUT_SCALE)

    # --- reading ---------------------------------------------------------------

    @staticmethod
    def has_state(accessible, state):
        """Whether the object is in a pyatspi state, e.g. pyatspi.STATE_CHECKED."""
        return accessible.getState().contains(state)

    @staticmethod
    def text_of(accessible):
        """The text of an object with the Text interface (fields, labels)."""
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def make_media(self, name, seconds=3):
        """A short test file in the walk's files folder: a test picture with a
        tone for video names (.mp4, .mov, .mkv, .webm), else a tone; returns its path."""
        path = os.path.join(self.files, name)
        tone = ["-f", "lavfi", "-i", f"sine=frequency=440:duration={seconds}"]
        if os.path.splitext(name)[1].lower() in (".mp4", ".mov", ".mkv", ".webm"):
            picture = ["-f", "lavfi", "-i", f"testsrc2=size=640x360:rate=30:duration={seconds}"]
            inputs = picture + tone + ["-pix_fmt", "yuv420p", "-shortest"]
        else:
            inputs = tone + ["-ac", "2"]
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", *inputs, path],
                       check=True, timeout=120 * TIMEOUT_SCALE)
        return path

    def screenshot(self, name, timeout=DEFAULT_TIMEOUT):
        """Saves the screen as NAME.png in the artifacts once two captures in a
        row agree (the last frame is drawn); returns the path."""
        path = os.path.join(self.artifacts, f"{name}.png")
        previous = None

        def settled():
            nonlocal previous
            capture = subprocess.run(["import", "-display", self.display, "-window", "root", "png:-"],
                                     check=True, capture_output=True,
                                     timeout=30 * TIMEOUT_SCALE).stdout
            same, previous = capture == previous, capture
            return same

        poll(settled, f"the screen to settle for {name}.png", timeout)
        with open(path, "wb") as file:
            file.write(previous)
        return path


def _children_of(node):
    children = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            children.append(child)
    return children


def _showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def _wait_longer_for_replies():
    from gi.repository import Atspi
    Atspi.set_timeout(int(BUS_CALL_TIMEOUT * TIMEOUT_SCALE * 1000),
                      int(START_TIMEOUT * TIMEOUT_SCALE * 1000))


def _unless_gone(visit, node):
    """Visits node, skipping it if the program destroyed it while it was being
    read: a page that closes mid-walk takes its objects off the bus, and reading
    one of them fails with "No such object path". Only that object's subtree is
    skipped, so its siblings are still seen."""
    from gi.repository import GLib
    try:
        visit(node)
    except GLib.GError as error:
        if "No such object" not in str(error):
            raise


def run(walk, add_options=None):
    """Runs walk(session) with the programs named on the command line and
    exits 0 when it passes, 1 when it fails. add_options(parser) adds a walk's
    own options, found in session.options."""
    parser = argparse.ArgumentParser(description=walk.__doc__)
    parser.add_argument("--tarnwick", required=True, help="the tarnwick program")
    parser.add_argument("--server", required=True, help="the tarnwick-processing-server program")
    parser.add_argument("--artifacts", required=True,
                        help="folder for screenshots and the programs' logs")
    if add_options:
        add_options(parser)
    options = parser.parse_args()
    started = time.monotonic()
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    try:
        with Session(options.tarnwick, options.server, options.artifacts) as session:
            session.options = options
            walk(session)
    except Exception:
        traceback.print_exc()
        _print_log(os.path.join(options.artifacts, "program.log"))
        print(f"{name}: FAILED after {time.monotonic() - started:.1f} s")
        sys.exit(1)
    print(f"{name}: passed in {time.monotonic() - started:.1f} s; artifacts in {options.artifacts}")


def _print_log(path, lines=40):
    if os.path.exists(path):
        with open(path, errors="replace") as file:
            tail = file.readlines()[-lines:]
        print(f"--- last lines of {path} ---\n{''.join(tail)}")
