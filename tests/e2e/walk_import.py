"""The import sheet through the real program against the stand-in's media
files: a URL that answers 404 shows "File not found or no longer available."
under the address it keeps; once the file is there the same address imports
it, the sheet closes and the stored file equals the served one; a slow
download cancelled with "Yes" leaves no file and asks no probe; a clip of
the Videos folder picked in the photo library lands in "temp_picked_files"."""

import os
import shutil

import tarnwick_e2e as e2e

NOT_FOUND = "File not found or no longer available."
SIZE = 200000


def write_settings():
    """Marks the app as rated, so no rating dialog covers the result screens."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tarnwick")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tarnwick.conf"), "w", encoding="utf-8") as conf:
        conf.write("[General]\nRatingGiven=true\n")


def generated_body(size):
    """The stand-in's generated body: byte i is 'a' + i % 26."""
    return bytes(ord("a") + i % 26 for i in range(size))


def picker_files(folder_name):
    """The files in one of the picker's folders, hidden ones included."""
    found = []
    for folder, _, files in os.walk(os.environ["XDG_DATA_HOME"]):
        if os.path.basename(folder) == folder_name:
            found += [os.path.join(folder, name) for name in files]
    return sorted(found)


def open_sheet(s, row):
    s.press(s.wait_for("Remove Noise", "push button"))
    s.wait_for("Import File", "label")
    s.click(s.wait_for(row))


def enter_address(s, address):
    field = s.wait_for("Enter file URL", "text")
    s.click(field)
    s.key("ctrl+a")
    s.type_text(address)
    s.wait_until(lambda: s.text_of(field) == address, "the typed address")
    return field


def import_after_not_found(s):
    address = f"{s.server.url}/media/song.mp3?bytes={SIZE}"
    s.server.set_fault("media", status=404)
    s.launch()
    open_sheet(s, "Import from URL")
    field = enter_address(s, address)
    s.click(s.wait_for("Download from URL", "push button"))
    s.wait_for(NOT_FOUND, "label")
    field = s.wait_for("Enter file URL", "text")
    if s.text_of(field) != address:
        raise e2e.WalkFailure(f"the field holds {s.text_of(field)!r}, not {address!r}")
    s.screenshot("not-found")

    s.server.clear_faults()
    s.click(s.wait_for("Download from URL", "push button"))
    s.wait_gone("Import from URL", "label", timeout=60)
    s.wait_gone("Import File", "label")
    stored = s.wait_until(lambda: picker_files("Picker_Downloaded_Files"), "the stored file")
    if [os.path.basename(p) for p in stored] != ["song.mp3"]:
        raise e2e.WalkFailure(f"the downloads folder holds {stored}")
    with open(stored[0], "rb") as file:
        if file.read() != generated_body(SIZE):
            raise e2e.WalkFailure("the stored file differs from the served one")
    s.quit()


def cancel_slow_download(s):
    s.server.clear_requests()
    s.launch(env={"TARNWICK_PROBE_URL": f"{s.server.url}/probe"})
    open_sheet(s, "Import from URL")
    enter_address(s, f"{s.server.url}/media/slow.mp3?bytes=50000000&rate=20000")
    s.click(s.wait_for("Download from URL", "push button"))
    s.wait_for("Downloading your file...", "label")
    s.click(s.wait_for("Cancel", "push button"))
    s.wait_for("Are you sure you want to cancel?", "label")
    s.click(s.wait_for("Yes", "push button"))
    s.wait_gone("Are you sure you want to cancel?", "label")
    s.wait_gone("Downloading your file...", "label")
    s.wait_until(lambda: not picker_files("Picker_Downloaded_Files"), "no downloaded file")
    probes = s.server.requests("probe")
    if probes:
        raise e2e.WalkFailure(f"the cancel asked the probe: {probes}")
    s.quit()


def pick_from_photos(s):
    videos = os.path.join(s.home, "Videos")
    os.makedirs(videos, exist_ok=True)
    clip = shutil.move(s.make_media("beach clip.mp4", seconds=2), videos)
    s.launch()
    open_sheet(s, "Import from Photos")
    s.click(s.wait_for("beach clip.mp4"))
    s.wait_gone("Import File", "label", timeout=60)
    picked = s.wait_until(lambda: picker_files("temp_picked_files"), "the picked copy")
    if [os.path.basename(p) for p in picked] != ["beach clip.mp4"]:
        raise e2e.WalkFailure(f"the picked folder holds {picked}")
    with open(picked[0], "rb") as copy, open(clip, "rb") as original:
        if copy.read() != original.read():
            raise e2e.WalkFailure("the picked copy differs from the clip")
    s.screenshot("picked")
    s.quit()


def walk(s):
    write_settings()
    import_after_not_found(s)
    cancel_slow_download(s)
    pick_from_photos(s)


if __name__ == "__main__":
    e2e.run(walk)
