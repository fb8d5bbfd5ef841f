#!/usr/bin/python3
"""Uploads a generated MP3 from headless Chromium through the upload page,
answering the Digest challenge with the PIN over DevTools, and checks that
the Wi-Fi import command hands back exactly that file."""
import json, os, re, signal, subprocess, sys, tempfile, threading, time

import websocket

TOOL = sys.argv[1]
DEADLINE = time.monotonic() + 90


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def read_line(stream, prefix):
    while time.monotonic() < DEADLINE:
        line = stream.readline()
        if not line:
            fail("stream ended before " + prefix)
        if line.startswith(prefix):
            return line[len(prefix):].strip()
    fail("no " + prefix)


class DevTools:
    """One DevTools connection that answers the page's paused requests and
    Digest challenges (with the PIN) while it waits for its own replies."""

    def __init__(self, url, pin):
        self.ws = websocket.create_connection(url, timeout=30)
        self.pin = pin
        self.next_id = 0

    def send(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.ws.send(json.dumps(message))
        return self.next_id

    def call(self, method, session=None, **params):
        wanted = self.send(method, session, **params)
        while time.monotonic() < DEADLINE:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == wanted:
                if "error" in reply:
                    fail(method + ": " + json.dumps(reply["error"]))
                return reply["result"]
            self.answer(reply)
        fail("no reply to " + method)

    def answer(self, event):
        params = event.get("params", {})
        session = event.get("sessionId")
        if event.get("method") == "Fetch.authRequired":
            self.send("Fetch.continueWithAuth", session, requestId=params["requestId"],
                      authChallengeResponse={"response": "ProvideCredentials",
                                             "username": "phone", "password": self.pin})
        elif event.get("method") == "Fetch.requestPaused":
            self.send("Fetch.continueRequest", session, requestId=params["requestId"])


def main():
    work = tempfile.mkdtemp()
    song = os.path.join(work, "browser tone.mp3")
    subprocess.run(["ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi",
                    "-i", "sine=frequency=440:duration=2", "-c:a", "libmp3lame", song], check=True)
    tool = subprocess.Popen([TOOL, "--bind", "127.0.0.1", "mp3"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)
    address = read_line(tool.stdout, "address ")
    pin = read_line(tool.stdout, "pin ")
    flags = ["--headless", "--remote-debugging-port=0", "--user-data-dir=" + work + "/profile",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--disable-quic",
             "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "about:blank"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    # Its own process group: the launcher script leaves the browser running
    # when only the script is killed.
    browser = subprocess.Popen(["chromium-headless-shell"] + flags, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, start_new_session=True)
    try:
        url = None
        while url is None and time.monotonic() < DEADLINE:
            found = re.search(r"(ws://\S+)", browser.stderr.readline())
            url = found.group(1) if found else None
        # Keep reading the browser's log, or it blocks once the pipe is full.
        threading.Thread(target=browser.stderr.read, daemon=True).start()
        devtools = DevTools(url, pin)
        target = devtools.call("Target.createTarget", url="about:blank")["targetId"]
        session = devtools.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        devtools.call("Fetch.enable", session, handleAuthRequests=True)
        devtools.call("Runtime.enable", session)
        devtools.call("Page.navigate", session, url=address)

        def evaluate(expression):
            result = devtools.call("Runtime.evaluate", session, expression=expression)
            return result["result"].get("value")

        while evaluate("document.body && document.body.dataset.ready") != "true":
            if time.monotonic() > DEADLINE:
                fail("the upload page never became ready")
            time.sleep(0.1)
        root = devtools.call("DOM.getDocument", session)["root"]["nodeId"]
        node = devtools.call("DOM.querySelector", session, nodeId=root, selector="#files")["nodeId"]
        devtools.call("DOM.setFileInputFiles", session, nodeId=node, files=[song])
        evaluate("document.getElementById('form').requestSubmit()")
        while ": sent" not in (evaluate("document.getElementById('list').textContent") or ""):
            if time.monotonic() > DEADLINE:
                fail("the page never reported the file sent: " +
                     str(evaluate("document.getElementById('list').textContent")))
            time.sleep(0.1)
    finally:
        os.killpg(browser.pid, signal.SIGKILL)
        browser.wait()
    received = read_line(tool.stdout, "received ")
    tool.stdin.close()
    selected = read_line(tool.stdout, "selected ")
    if tool.wait(timeout=30) != 0:
        fail("the command failed")
    if selected != received or open(received, "rb").read() != open(song, "rb").read():
        fail("the handed-back file differs from the uploaded one")
    print("1 passed, 0 failed")


main()
