"""A video picked from Photos through the noise-reduction card's import sheet
is denoised and saved. The comparison opens on "Denoised";
a drag of "Adjust Volume" past its right end shows "250%"; "Save as Video"
ends on "Successfully completed" with OUTPUT/<name>.mov holding the input's
picture packets unchanged and the boosted sound; back on the comparison,
"Save as Audio" saves <name>.mp3, about 7.96 dB louder than the job's
denoised_audio.mp3. Opened again with the server answering "running", the
job is cancelled in "Processing": "Operation Canceled by User!", no request
for 5 s; "Retry" asks the status once more and uploads nothing."""

import glob
import os
import re
import shutil
import subprocess
import time

import tarnwick_e2e as e2e
import walk_separation as separation

BASE = "noisy talk #2"
DONE = "Successfully completed"
GAIN_DB = 7.96


def make_video(s, name, seconds=6):
    """A picture over a quiet tone (peaks below -10 dBFS) after 2 s of fixed-seed white noise."""
    path = os.path.join(s.files, name)
    subprocess.run([
        "ffmpeg", "-nostdin", "-loglevel", "error", "-y",
        "-f", "lavfi", "-i", f"testsrc2=size=320x240:rate=25:duration={seconds}",
        "-f", "lavfi", "-i", f"anoisesrc=color=white:amplitude=0.03:seed=1:duration={seconds}",
        "-f", "lavfi", "-i", f"sine=frequency=440:duration={seconds - 2}",
        "-filter_complex",
        "[2]volume=0.2,adelay=2000:all=1[tone];[1][tone]amix=inputs=2:normalize=0[a]",
        "-map", "0:v", "-map", "[a]", "-c:v", "libx264", "-preset", "veryfast",
        "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path,
    ], check=True, timeout=120 * e2e.TIMEOUT_SCALE)
    return path


def mean_volume(path):
    run = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-i", path, "-af",
                          "volumedetect", "-f", "null", "-"], capture_output=True, text=True,
                         timeout=60 * e2e.TIMEOUT_SCALE)
    found = re.search(r"mean_volume: (-?[\d.]+) dB", run.stderr)
    if not found:
        raise e2e.WalkFailure(f"no volume measured for {path}")
    return float(found.group(1))


def video_packets(path):
    """The picture stream's packet checksums."""
    run = subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", path, "-map", "0:v",
                          "-c", "copy", "-f", "framemd5", "-"], check=True, capture_output=True,
                         text=True, timeout=60 * e2e.TIMEOUT_SCALE)
    return [line.split(",")[-1].strip() for line in run.stdout.splitlines()
            if line and not line.startswith("#")]


def job_result(s):
    found = glob.glob(os.path.join(os.environ["XDG_DATA_HOME"], "**", "denoised_audio.mp3"),
                      recursive=True)
    if len(found) != 1:
        raise e2e.WalkFailure(f"expected one denoised_audio.mp3, found {found}")
    return found[0]


def saved(s, name):
    path = os.path.join(s.home, "Documents", "OUTPUT", name)
    s.wait_until(lambda: os.path.isfile(path), f"OUTPUT/{name}")
    return path


def expect_comparison(s):
    s.wait_for("Adjust Volume", "label", timeout=180)
    s.wait_for("Back", "push button")
    s.wait_for("Original", "page tab")
    s.wait_for("Denoised", "page tab")
    s.wait_for("Save as Audio", "push button")
    s.wait_for("Save as Video", "push button")


def boost_to_the_most(s):
    x, y, width, height = separation.extents(s.wait_for("Adjust Volume", "slider"))
    separation.drag(s, (x + width // 2, y + height // 2), (x + width + 80, y + height // 2))
    s.wait_for("250%", "label")
    s.wait_until(lambda: s.find("Loading... Please wait") is None, "the boost's end", timeout=60)
    s.screenshot("boosted")


def save(s, button):
    s.press(s.wait_for(button, "push button"))
    s.wait_for(DONE, "label", timeout=120)
    s.wait_for("File saved successfully", "label")


def job_requests(s):
    return [r for r in s.server.requests() if r["endpoint"].startswith("denoise-")
            and r["endpoint"] != "denoise-control"]


def cancel_and_resume(s, video):
    s.server._control("POST", "denoise", {"running": -1})
    s.launch("--denoise", video)
    s.wait_for("Processing", "label", timeout=120)
    if s.find("Back", "push button") is not None:
        raise e2e.WalkFailure('"Back" shows while the job runs')
    s.press(s.wait_for("Cancel", "push button"))
    s.press(s.wait_for("Continue", "push button"))
    s.wait_for("Operation Canceled by User!", "label")
    retry = s.wait_for("Retry", "push button")
    s.screenshot("canceled")
    s.server.clear_requests()
    time.sleep(5)
    if job_requests(s):
        raise e2e.WalkFailure(f"requests after the cancel: {job_requests(s)}")
    s.press(retry)
    s.wait_until(lambda: s.server.requests("denoise-status"), "the resumed status question")
    if s.server.requests("denoise-upload") or len(s.server.requests("denoise-status")) != 1:
        raise e2e.WalkFailure(f"the resume sent {job_requests(s)}")
    s.quit()


def pick_from_photos(s, video):
    """Home's noise-reduction card, its sheet and the clip in the Videos folder."""
    videos = os.path.join(s.home, "Videos")
    os.makedirs(videos, exist_ok=True)
    shutil.copy(video, videos)
    s.launch()
    s.press(s.wait_for("Remove Noise", "push button"))
    s.wait_for("Denoise Audio", "label")
    s.wait_for("Try a demo", "label")
    s.click(s.wait_for("Import from Photos"))
    s.click(s.wait_for(os.path.basename(video)))


def walk(s):
    separation.write_settings()
    separation.store_guest_token(s)
    video = make_video(s, BASE + ".mp4")
    pick_from_photos(s, video)
    expect_comparison(s)
    s.screenshot("comparison")
    denoised = job_result(s)
    boost_to_the_most(s)

    save(s, "Save as Video")
    movie = saved(s, BASE + ".mov")
    if video_packets(movie) != video_packets(video):
        raise e2e.WalkFailure("the saved video's picture differs from the input's")
    s.screenshot("video-saved")

    s.press(s.wait_for("Back", "push button"))
    s.wait_for("Adjust Volume", "label")
    save(s, "Save as Audio")
    louder = mean_volume(saved(s, BASE + ".mp3")) - mean_volume(denoised)
    if abs(louder - GAIN_DB) > 0.5:
        raise e2e.WalkFailure(f"the saved audio is {louder:.2f} dB louder, not {GAIN_DB}")
    # The merged container reads a few tenths of a dB lower than the MP3.
    louder_video = mean_volume(movie) - mean_volume(denoised)
    if abs(louder_video - GAIN_DB) > 1.0:
        raise e2e.WalkFailure(f"the saved video's sound is {louder_video:.2f} dB louder")
    s.screenshot("audio-saved")
    s.quit()
    cancel_and_resume(s, video)


if __name__ == "__main__":
    e2e.run(walk)
