"""The Output tab over real files: rows newest first with their facts and a
thumbnail; Play plays and Close shuts the player; Copy File puts the file's
URI on the clipboard; Show in Folder asks the file manager; Save copies the
same bytes into Downloads and asks before replacing them; a file deleted
behind the program's back neither hangs the playing player nor plays again,
and its row is gone once the tab shows again; Delete asks, Cancel keeps the
file, Delete removes it; with nothing left the tab says "No media found!"."""

import json
import os
import subprocess
import time

import pyatspi

import tarnwick_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))


def start_fake_services(s):
    journal = os.path.join(s.files, "services.jsonl")
    fake = subprocess.Popen(["/usr/bin/python3", "-B", os.path.join(HERE, "fake_desktop_services.py"),
                             journal], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    line = e2e._read_line(fake.stdout, "the fake desktop services", e2e.START_TIMEOUT)
    if line != "ready":
        raise e2e.WalkFailure(f"the fake desktop services said {line!r}")
    return fake, journal


def calls(journal, method):
    if not os.path.exists(journal):
        return []
    with open(journal, encoding="utf-8") as lines:
        return [c for c in map(json.loads, lines) if c["method"] == method]


def make_output(s):
    folder = os.path.join(s.home, "Documents", "OUTPUT")
    os.makedirs(folder)
    now = time.time()
    files = []
    os.makedirs(os.path.join(s.home, "Downloads"))
    for name, age, seconds in (("older tone.mp3", 600, 2), ("vanishing clip.mp4", 300, 20),
                               ("newest clip.mp4", 60, 2)):
        made = s.make_media(name, seconds=seconds)
        path = os.path.join(folder, name)
        os.replace(made, path)
        os.utime(path, (now - age, now - age))
        files.append(path)
    return folder, files


def same_bytes(first, second):
    if not os.path.exists(second):
        return False
    with open(first, "rb") as a, open(second, "rb") as b:
        return a.read() == b.read()


def play(s, card_name):
    """Plays the row and waits until the player plays it."""
    s.press(s.wait_for(card_name, "list item"))
    s.wait_for("Close", "push button")
    s.wait_for("Pause", "push button")


def close_player(s):
    s.press(s.wait_for("Close", "push button"))
    s.wait_gone("Close", "push button")


def save(s, card_name):
    """Saves a copy through the row's menu, accepting the proposed name."""
    open_menu(s, card_name)
    s.press(s.wait_for("Save", "menu item"))
    dialog = s.wait_for("Save", "dialog")
    field = s.wait_until(lambda: next((t for t in s.find_all(role="text")
                                       if s.text_of(t) == card_name), None),
                         "the proposed name in the save dialog")
    if field is None or dialog is None:
        raise e2e.WalkFailure("no save dialog")
    # The dialog's own accept button ("Open" on this Qt) answers clicks only.
    s.click(s.wait_for("Open", "push button"))


def return_to_output(s):
    s.click(s.wait_for("Home", "page tab"))
    s.wait_gone("Output Files", "list")
    s.click(s.wait_for("Output", "page tab"))


def rows(s):
    return [item.name for item in s.find_all(role="list item")]


def open_menu(s, card_name):
    card = s.wait_for(card_name, "list item")
    more = [b for b in card_buttons(s, card) if b.name == "More"]
    if not more:
        raise e2e.WalkFailure(f"no More button on {card_name}")
    s.press(more[0])


def card_buttons(s, card):
    found = []

    def visit(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if child.getRoleName() == "push button":
                found.append(child)
            visit(child)

    visit(card)
    return found


def context_menu(s, card_name):
    card = s.wait_for(card_name, "list item")
    extents = card.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.xdotool("mousemove", str(extents.x + extents.width // 3), str(extents.y + extents.height // 2),
              "click", "3")


def walk(s):
    folder, (older, vanishing, newest) = make_output(s)
    fake, journal = start_fake_services(s)
    try:
        s.launch()
        s.click(s.wait_for("Output", "page tab"))
        s.wait_for("Output Files")
        s.wait_until(lambda: rows(s) == ["newest clip.mp4", "vanishing clip.mp4", "older tone.mp3"],
                     "the rows, newest first")
        s.wait_for("Thumbnail")
        s.wait_until(lambda: any(n and n.startswith("00:00:02 • ") for n in s.names("label")),
                     "the play time and size of a row")
        s.screenshot("rows")

        # Play, then Close.
        play(s, "newest clip.mp4")
        close_player(s)

        # Deleted behind the program's back: the playing player goes on and
        # closes, the file then cannot be played, and the row goes at the next showing.
        play(s, "vanishing clip.mp4")
        os.remove(vanishing)
        close_player(s)
        s.press(s.wait_for("vanishing clip.mp4", "list item"))
        s.wait_for("This file can't be played.")
        close_player(s)
        return_to_output(s)
        s.wait_until(lambda: rows(s) == ["newest clip.mp4", "older tone.mp3"],
                     "the deleted file's row to go")

        # Copy File through the share menu.
        open_menu(s, "older tone.mp3")
        s.press(s.wait_for("Share", "menu item"))
        s.press(s.wait_for("Copy File"))
        expected = "file://" + older.replace(" ", "%20")

        def clipboard():
            out = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "text/uri-list"],
                                 capture_output=True, text=True, timeout=10)
            seen.append(out.stdout.strip() or out.stderr.strip())
            return out.returncode == 0 and out.stdout.strip() == expected

        seen = []
        try:
            s.wait_until(clipboard, "the file's URI on the clipboard")
        except e2e.WalkFailure:
            raise e2e.WalkFailure(f"the clipboard held {seen[-1:]!r}, not {expected!r}")

        # Show in Folder from the context menu.
        context_menu(s, "older tone.mp3")
        s.press(s.wait_for("Show in Folder", "menu item"))
        s.wait_until(lambda: [c["uris"] for c in calls(journal, "ShowItems")] == [[expected]],
                     "ShowItems with the file")

        # Save: the same bytes in Downloads; a second time asks before replacing.
        copy = os.path.join(s.home, "Downloads", "older tone.mp3")
        save(s, "older tone.mp3")
        s.wait_until(lambda: same_bytes(older, copy), "the same bytes in Downloads")
        save(s, "older tone.mp3")
        s.wait_for("Do you want to replace it?")
        s.press(s.wait_for("Replace", "push button"))
        s.wait_gone("Do you want to replace it?")
        s.wait_gone("Saving…")
        if not same_bytes(older, copy):
            raise e2e.WalkFailure("the replaced copy differs from the file")

        # Delete: Cancel keeps the file, Delete removes it.
        open_menu(s, "older tone.mp3")
        s.press(s.wait_for("Delete", "menu item"))
        s.wait_for("Are you sure to delete the file?")
        s.press(s.wait_for("Cancel", "push button"))
        s.wait_gone("Are you sure to delete the file?")
        if not os.path.exists(older):
            raise e2e.WalkFailure("Cancel deleted the file")
        for path, name in ((older, "older tone.mp3"), (newest, "newest clip.mp4")):
            open_menu(s, name)
            s.press(s.wait_for("Delete", "menu item"))
            s.wait_for("Are you sure to delete the file?")
            s.press(s.wait_for("Delete", "push button"))
            s.wait_gone(name, "list item")
            if os.path.exists(path):
                raise e2e.WalkFailure(f"{name} is still on disk")
        s.wait_for("No media found!")
        s.screenshot("empty")
    finally:
        fake.terminate()
        fake.wait(10)


if __name__ == "__main__":
    e2e.run(walk)
