#!/usr/bin/python3
"""A stand-in for the user's browser, for BROWSER (xdg-open runs it with the
address as the only argument).

It writes each address it is asked to open as one line to the file named by
TARNWICK_E2E_BROWSER_LOG, then loads it only when it is on this machine,
following redirects only as long as they stay on this machine. That completes
a sign-in whose provider and hand-back listener both run on loopback, as a
browser does when the user agrees at once, and never reaches the network.
"""

import http.client
import ipaddress
import os
import sys
import urllib.parse

LOG_VARIABLE = "TARNWICK_E2E_BROWSER_LOG"
MAX_REDIRECTS = 10
TIMEOUT_SECONDS = 60


def is_loopback(url):
    parts = urllib.parse.urlsplit(url)
    if parts.scheme not in ("http", "https") or not parts.hostname:
        return False
    if parts.hostname == "localhost":
        return True
    try:
        return ipaddress.ip_address(parts.hostname).is_loopback
    except ValueError:
        return False


def log(url):
    path = os.environ.get(LOG_VARIABLE)
    if not path:
        raise SystemExit(f"loopback_browser: {LOG_VARIABLE} names no file")
    # One write of a whole line: parallel openings never interleave.
    descriptor = os.open(path, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o600)
    try:
        os.write(descriptor, (url + "\n").encode())
    finally:
        os.close(descriptor)


def get(url):
    """Loads one address; returns the redirect's target, or None."""
    parts = urllib.parse.urlsplit(url)
    connection_type = (http.client.HTTPSConnection
                       if parts.scheme == "https" else http.client.HTTPConnection)
    connection = connection_type(parts.hostname, parts.port, timeout=TIMEOUT_SECONDS)
    try:
        target = urllib.parse.urlunsplit(("", "", parts.path or "/", parts.query, ""))
        connection.request("GET", target)
        reply = connection.getresponse()
        reply.read()
        location = reply.getheader("Location")
        if 300 <= reply.status < 400 and location:
            return urllib.parse.urljoin(url, location)
        print(f"loopback_browser: {url} answered {reply.status}", file=sys.stderr)
        return None
    finally:
        connection.close()


def follow(url):
    for _ in range(MAX_REDIRECTS + 1):
        if not is_loopback(url):
            print(f"loopback_browser: not leaving this machine for {url}", file=sys.stderr)
            return
        url = get(url)
        if url is None:
            return
    print("loopback_browser: too many redirects", file=sys.stderr)


def main(arguments):
    if len(arguments) != 1:
        raise SystemExit("usage: loopback_browser.py URL")
    log(arguments[0])
    follow(arguments[0])


if __name__ == "__main__":
    main(sys.argv[1:])
