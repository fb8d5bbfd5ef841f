"""The window opens on Home; clicking Output selects it; a screenshot of each
tab. A fresh profile logs in as a guest, once."""

import pyatspi

import tarnwick_e2e as e2e


def selected_tab(session):
    checked = [tab.name for tab in session.find_all(role="page tab")
               if session.has_state(tab, pyatspi.STATE_CHECKED)]
    return checked[0] if len(checked) == 1 else None


def walk(s):
    s.launch()
    s.wait_for("Tarnwick", "frame")
    home = s.wait_for("Home", "page tab")
    output = s.wait_for("Output", "page tab")

    s.wait_until(lambda: selected_tab(s) == "Home", "Home to be the selected tab")
    s.screenshot("home")

    s.click(output)
    s.wait_until(lambda: selected_tab(s) == "Output", "Output to be the selected tab")
    s.screenshot("output")

    s.click(home)
    s.wait_until(lambda: selected_tab(s) == "Home", "Home to be selected again")

    s.wait_until(lambda: s.server.requests("guest-login"), "the guest login")
    logins = s.server.requests("guest-login")
    if len(logins) != 1:
        raise e2e.WalkFailure(f"expected one guest login, the server got {len(logins)}")


if __name__ == "__main__":
    e2e.run(walk)
