"""A finished separation is rated from its result screen: "Rate this result"
raises the feedback ask sheet; four stars, the "Volume is low" tick and a
comment are sent with "Submit" as one feedback request for that job, with the
account's token, and the sheet goes."""

import json
import re

import tarnwick_e2e as e2e
import walk_separation as separation

COMMENT = "Echo"


def job_id(s):
    """The id the server gave the separated job, from its status requests."""
    ids = {m.group(1) for r in s.server.requests("separation-status")
           if (m := re.fullmatch(r"/separator/v1/tarnwicks/(\d+)/", r["path"]))}
    if len(ids) != 1:
        raise e2e.WalkFailure(f"expected one separation job, the server saw {sorted(ids)}")
    return ids.pop()


def token_header(s):
    uploads = s.server.requests("separation-upload")
    if not uploads or not uploads[0]["headers"].get("authorization"):
        raise e2e.WalkFailure("the upload carried no token")
    return uploads[0]["headers"]["authorization"]


def rate_the_result(s):
    if s.server.requests("feedback"):
        raise e2e.WalkFailure("feedback was sent before the sheet was used")
    s.click(s.wait_for("Rate this result", "push button"))
    s.wait_for("Help us to improve our product", "label")
    s.click(s.wait_for("Star 4", "push button"))
    s.click(s.wait_for("Volume is low", "check box"))
    s.click(s.wait_for("Tell us about your experience.", "text"))
    s.type_text(COMMENT)
    s.screenshot("rated")
    s.click(s.wait_for("Submit", "push button"))
    s.wait_gone("Help us to improve our product", "label")


def expect_one_feedback(s):
    job = job_id(s)
    s.wait_until(lambda: s.server.requests("feedback"), "the feedback request")
    sent = s.server.requests("feedback")
    if len(sent) != 1:
        raise e2e.WalkFailure(f"expected one feedback request, the server got {sent}")
    request = sent[0]
    problems = []
    path = f"/denoiser/v1/noise-reductions/{job}/feedback/"
    if request["method"] != "POST" or request["path"] != path:
        problems.append(f'{request["method"]} {request["path"]}, not POST {path}')
    if request["headers"].get("authorization") != token_header(s):
        problems.append(f'authorization {request["headers"].get("authorization")!r}')
    if request["headers"].get("content-type") != "application/json":
        problems.append(f'content type {request["headers"].get("content-type")!r}')
    body = json.loads(request["body"])
    expected = {"feedback_choices": [3], "rating": 4, "comment": COMMENT}
    if body != expected:
        problems.append(f"body {body}, not {expected}")
    if problems:
        raise e2e.WalkFailure("the feedback request: " + "; ".join(problems))


def walk(s):
    separation.write_settings()
    separation.store_guest_token(s)
    video = separation.make_video(s, "rated.mp4", seconds=6)
    s.server.clear_requests()
    s.launch(video, env={"LC_ALL": "C.UTF-8"})
    separation.expect_preview(s)
    rate_the_result(s)
    expect_one_feedback(s)
    s.screenshot("after")
    s.quit()


if __name__ == "__main__":
    e2e.run(walk)
