"""The settings' feedback rows, through the real program against the stand-in's
realtime database: "Rate Us" with three stars and a note files a feedback
record under this installation's identifier and marks the rating given; five
stars open the review page and file nothing; "Request Feature" files its text
as a feature request with the rating 0. No record carries a credential."""

import configparser
import datetime
import os
import re

import tarnwick_e2e as e2e

REVIEW_URL = "https://review.example/tarnwick-walk"
NOTE = "Too quiet"
FEATURE = "Dark mode please"


def add_options(parser):
    parser.add_argument("--version", required=True,
                        help='the version and build as "X(Y)", e.g. "0.1.0(1)"')


def settings_file():
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tarnwick")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, "tarnwick.conf")


def configure_review_page():
    with open(settings_file(), "w", encoding="utf-8") as conf:
        conf.write(f"[Links]\nappReviewURL={REVIEW_URL}\n")


def setting(key):
    """A value of the program's settings file, [General] group, or None."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(settings_file(), encoding="utf-8")
    return parser.get("General", key, fallback=None)


def records(s, kind):
    """The records of a kind as (version, date, device, time, value) tuples."""
    found = []
    versions = s.server.database().get("iOS_release", {}).get(kind, {})
    for version, dates in versions.items():
        for date, devices in dates.items():
            for device, times in devices.items():
                for time, value in times.items():
                    found.append((version, date, device, time, value))
    return found


def open_settings(s):
    s.press(s.wait_for("Settings", "push button"))
    s.wait_for("Settings", "page tab")
    s.wait_for("Rate Us", "list item")


def type_into(s, field_name, text):
    s.click(s.wait_for(field_name, "text"))
    s.type_text(text)


def expect_one_record(s, kind, value):
    s.wait_until(lambda: records(s, kind), f"a {kind} record in the database")
    got = records(s, kind)
    if len(got) != 1:
        raise e2e.WalkFailure(f"expected one {kind} record, the database holds {got}")
    version, date, device, time, stored = got[0]
    today = datetime.date.today()
    dates = {(today + datetime.timedelta(days=d)).strftime("%m-%d-%Y") for d in (-1, 0)}
    expected_version = s.options.version.replace(".", "_")
    identifier = setting("vendorIdentifier")
    problems = []
    if stored != value:
        problems.append(f"value {stored}, not {value}")
    if version != expected_version:
        problems.append(f"version node {version}, not {expected_version}")
    if date not in dates:
        problems.append(f"date node {date}, not one of {sorted(dates)}")
    if not identifier or device != identifier or device != identifier.upper():
        problems.append(f"device node {device}, the settings hold {identifier}")
    if not re.fullmatch(r"\d\d:\d\d:\d\d", time):
        problems.append(f"time node {time} is not HH:mm:ss")
    if problems:
        raise e2e.WalkFailure(f"the {kind} record: " + "; ".join(problems))


def expect_no_credentials(s):
    for put in s.server.requests("database"):
        headers = put["headers"]
        if "authorization" in headers or "cookie" in headers or put["query"]:
            raise e2e.WalkFailure(f"a record was sent with a credential: {put}")


def rate_with_three_stars(s):
    s.press(s.wait_for("Rate Us", "list item"))
    s.press(s.wait_for("Star 3", "push button"))
    type_into(s, "Write your review...", NOTE)
    s.screenshot("three-stars")
    s.press(s.wait_for("Submit", "push button"))
    s.wait_gone("Star 3", "push button")
    expect_one_record(s, "feedback", {"Rating": "3", "Message": NOTE})
    s.wait_until(lambda: setting("RatingGiven") == "true", '"RatingGiven" set')


def rate_with_five_stars(s):
    s.press(s.wait_for("Rate Us", "list item"))
    s.wait_for("Not Now", "push button")
    s.screenshot("rating")
    s.press(s.wait_for("Star 5", "push button"))
    s.wait_gone("Star 5", "push button")
    s.wait_until(lambda: REVIEW_URL in s.browser_opened(),
                 f"the browser to be asked for {REVIEW_URL}")
    if len(s.server.requests("database")) != 1:
        raise e2e.WalkFailure("five stars filed a record")


def request_feature(s):
    s.press(s.wait_for("Request Feature", "list item"))
    type_into(s, "Write here...", FEATURE)
    s.press(s.wait_for("Submit", "push button"))
    s.wait_gone("Write here...", "text")
    expect_one_record(s, "feature_request", {"Rating": "0", "Message": FEATURE})


def walk(s):
    configure_review_page()
    s.use_loopback_browser()
    s.launch(env={"TARNWICK_REALTIME_DATABASE_URL": f"{s.server.url}/rtdb", "LC_ALL": "C.UTF-8"})
    open_settings(s)
    rate_with_three_stars(s)
    rate_with_five_stars(s)
    request_feature(s)
    expect_no_credentials(s)


if __name__ == "__main__":
    e2e.run(walk, add_options)
