"""Settings and the account, through the real program, from a fresh profile:
the first start logs in as a guest and fetches the remote configuration once;
Settings lists its five rows under the login card; About names the build's
version; "More From Us" opens the configured address; signing in with Google
(the fake service, through a browser that stays on this machine) shows the
user and the account rows; logging out and deleting the account each end on
the login card with a new guest login; --denoise FILE opens the noise
reduction place naming FILE; later starts neither fetch nor log in again."""

import os

import tarnwick_e2e as e2e

ROWS = ["Send Feedback", "Request Feature", "Rate Us", "More From Us", "About"]
ACCOUNT_ROWS = ["Delete Account", "Log Out"]
# The fake user, named apart from the sign-in service's defaults.
GIVEN_NAME = "Grace"
FAMILY_NAME = "Hopper"
EMAIL = "grace.hopper@example.org"
MORE_FROM_US_URL = "https://more-from-us.example/tarnwick-walk"
# The sign-in settings file as the program reads it (QSettings' INI format).
SIGN_IN_SETTINGS = "sign-in.ini"
# The settings file wins only where the environment names nothing.
GOOGLE_VARIABLES = ("TARNWICK_GOOGLE_CLIENT_ID", "TARNWICK_GOOGLE_CLIENT_SECRET",
                    "TARNWICK_GOOGLE_AUTHORIZATION_URL", "TARNWICK_GOOGLE_TOKEN_URL",
                    "TARNWICK_GOOGLE_SCOPES")


def add_options(parser):
    parser.add_argument("--fake-signin", required=True, help="the tarnwick-fake-signin program")
    parser.add_argument("--version", required=True,
                        help='the version the About page must show, as "X(Y)"')


def settings_folder():
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tarnwick")
    os.makedirs(folder, exist_ok=True)
    return folder


def configure_links():
    with open(os.path.join(settings_folder(), "tarnwick.conf"), "w", encoding="utf-8") as conf:
        conf.write(f"[Links]\nappStoreProfileURL={MORE_FROM_US_URL}\n")


def start_sign_in_service(s):
    s.start_service("tarnwick-fake-signin", [
        s.options.fake_signin, "--given-name", GIVEN_NAME, "--family-name", FAMILY_NAME,
        "--email", EMAIL,
        # Nothing listens there: the avatar stays the placeholder, offline.
        "--picture", "http://127.0.0.1:1/avatar.png",
        "--sign-in-settings", os.path.join(settings_folder(), SIGN_IN_SETTINGS)
    ])


def launch(s, *arguments):
    s.launch(*arguments, env={variable: "" for variable in GOOGLE_VARIABLES})
    s.wait_for("Settings", "push button")


def count(s, endpoint):
    return len(s.server.requests(endpoint))


def expect_count(s, endpoint, expected):
    got = count(s, endpoint)
    if got != expected:
        raise e2e.WalkFailure(f"expected {expected} {endpoint} request(s), the server got {got}")


def rows(s):
    """The names of the settings rows showing, in order."""
    return s.names("list item")


def open_settings(s):
    s.press(s.wait_for("Settings", "push button"))
    s.wait_for("Settings", "page tab")
    s.wait_until(lambda: rows(s)[:len(ROWS)] == ROWS, f"the rows {ROWS}")


def expect_login_card(s):
    s.wait_for("You're not logged in", "label")
    s.wait_for("Log In", "push button")
    s.wait_until(lambda: rows(s) == ROWS, f"exactly the rows {ROWS}")


def check_first_start(s):
    launch(s)
    s.wait_until(lambda: count(s, "guest-login") and count(s, "remote-config"),
                 "the guest login and the remote configuration's fetch")
    s.screenshot("home")
    open_settings(s)
    expect_login_card(s)
    s.screenshot("settings")
    expect_count(s, "guest-login", 1)
    expect_count(s, "remote-config", 1)


def check_about(s):
    s.press(s.wait_for("About", "list item"))
    s.wait_for("About", "page tab")
    s.wait_for(f"Version: {s.options.version}", "label")
    s.screenshot("about")
    s.press(s.wait_for("Back", "push button"))
    s.wait_for("Settings", "page tab")
    s.wait_until(lambda: sorted(rows(s)) == sorted(ROWS), f"each of {ROWS} once again")


def check_more_from_us(s):
    s.press(s.wait_for("More From Us", "list item"))
    s.wait_until(lambda: MORE_FROM_US_URL in s.browser_opened(),
                 f"the browser to be asked for {MORE_FROM_US_URL}")


def sign_in(s):
    s.press(s.wait_for("Log In", "push button"))
    s.press(s.wait_for("Sign in with Google", "push button"))
    s.wait_gone("Sign in with Google", "push button")
    # The fake's ID token carries no "name" claim: the server's profile
    # names the user by the given name.
    s.wait_for(GIVEN_NAME, "label")
    s.wait_for(EMAIL, "label")
    s.wait_until(lambda: rows(s) == ROWS + ACCOUNT_ROWS, f"the rows {ROWS + ACCOUNT_ROWS}")


def check_log_out(s):
    logins = count(s, "guest-login")
    s.press(s.wait_for("Log Out", "list item"))
    s.wait_for("Logout Confirmation")
    s.press(s.wait_for("Logout", "push button"))
    expect_login_card(s)
    s.wait_until(lambda: count(s, "guest-login") == logins + 1, "a new guest login")


def check_account_deletion(s):
    logins = count(s, "guest-login")
    s.press(s.wait_for("Delete Account", "list item"))
    s.press(s.wait_for("Delete", "push button"))
    s.wait_for("Account Deleted")
    s.press(s.wait_for("OK", "push button"))
    expect_login_card(s)
    s.wait_until(lambda: count(s, "guest-login") == logins + 1, "a new guest login")


def check_denoise_launch(s):
    song = s.make_media("evening walk.mp3")
    s.server.clear_requests()
    launch(s, "--denoise", song)
    s.wait_for("Denoised", "page tab")
    s.wait_for(os.path.basename(song), "label")
    s.press(s.wait_for("Back", "push button"))
    expect_quiet_start(s)


def expect_quiet_start(s):
    """A start after the first: the configuration is fresh and a token is
    stored. The update poll follows the launch fetch's end, and opening
    Settings gives a guest login time to show."""
    s.wait_until(lambda: count(s, "remote-config-updates"), "the remote configuration's poll")
    open_settings(s)
    expect_login_card(s)
    expect_count(s, "remote-config", 0)
    expect_count(s, "guest-login", 0)


def walk(s):
    configure_links()
    start_sign_in_service(s)
    s.use_loopback_browser()

    check_first_start(s)
    check_about(s)
    check_more_from_us(s)
    sign_in(s)
    check_log_out(s)
    sign_in(s)
    check_account_deletion(s)
    s.quit()

    check_denoise_launch(s)
    s.quit()

    s.server.clear_requests()
    launch(s)
    expect_quiet_start(s)


if __name__ == "__main__":
    e2e.run(walk, add_options)
