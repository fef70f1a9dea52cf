#!/usr/bin/python3
"""Plays the opening of a game on the built program as a user would, under a real X server.

Input goes in through xdotool (mouse clicks and key presses); what the windows show is read
back over the accessibility bus, as a screen reader reads it. Screenshots of each window are
written into the given directory.

Usage: drive_quorlin.py <program> <screenshot directory>
"""
import os
import subprocess
import sys
import time
import traceback

import pyatspi

STEP_TIMEOUT = 20   # seconds for any one window to appear or go
DEAL_TIMEOUT = 40   # the deal alone takes 23 half-second steps
NAMES = {"Your name": "Ann", "Partner name": "Cyd", "Opponent 1 name": "Bo", "Opponent 2 name": "Dee"}


class Failure(Exception):
    pass


def log(text):
    print(text, flush=True)


def plain(text):
    """The text without the isolate marks the program puts around every player name."""
    return text.replace("\u2068", "").replace("\u2069", "")


def wait_for(what, condition, timeout=STEP_TIMEOUT):
    """Polls the condition until it gives a true value; the only waiting this test does."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except Exception:  # an object that went away while being read
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


class Program:
    def __init__(self, path, shots):
        self.shots = shots
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1")
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_for("the program on the accessibility bus", self._find_app)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        found = []
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                found.append(window)
        return found

    def window(self, name, timeout=STEP_TIMEOUT):
        return wait_for('window "%s"' % name,
                        lambda: next((w for w in self.windows() if plain(w.name) == name), None), timeout)

    def window_gone(self, name):
        wait_for('window "%s" to close' % name, lambda: all(plain(w.name) != name for w in self.windows()))

    def screenshot(self, name):
        path = os.path.join(self.shots, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True)
        log("screenshot " + path)

    def exit_status(self):
        try:
            return self.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the program did not end after its launcher closed")


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(window, role, name):
    for node in descendants(window):
        if node.getRole() == role and node.name == name:
            return node
    raise Failure('no %s "%s" in window "%s"; it shows: %s' % (role, name, window.name, describe(window)))


def describe(window):
    return ", ".join("%s %r" % (n.getRoleName(), n.name) for n in descendants(window) if n.name)


def expect(window, role, names):
    for name in names:
        find(window, role, name)
    log('window "%s" shows %s' % (window.name, ", ".join(names)))


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def pointer():
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                           check=True).stdout.split()
    fields = dict(line.split("=", 1) for line in where)
    return int(fields["X"]), int(fields["Y"])


def click(node, button=1):
    x, y = centre(node)
    # "mousemove --sync" waits for the pointer to move, which never happens (and costs xdotool's
    # whole timeout) when it already stands there, as on the same button of the next prompt.
    move = [] if pointer() == (x, y) else ["mousemove", "--sync", str(x), str(y)]
    subprocess.run(["xdotool"] + move + ["click", str(button)], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True)


def visible_x_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "quorlin"],
                          capture_output=True, text=True).stdout.split()


def focus(window_name):
    """Gives the X window of that title the keyboard, as there is no window manager to do it."""
    # The X title may carry the program's name after the window's own. The X window can be
    # mapped a little after the accessibility bus reports the window, so look until it is.
    # A player's name is titled between isolate marks.
    title = "^(\u2068)?%s(\u2069)?( — .*)?$" % window_name

    def x_windows():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                              capture_output=True, text=True).stdout.split()
    ids = wait_for('the X window "%s"' % window_name, x_windows)
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], check=True)


def pick_names(program, launcher):
    click(find(launcher, pyatspi.ROLE_PUSH_BUTTON, "Pick Names"))
    for number, caption in enumerate(NAMES):
        prompt = program.window(caption)
        if number == 0:
            expect(prompt, pyatspi.ROLE_LABEL, ["Enter name or pick from list"])
            expect(prompt, pyatspi.ROLE_PUSH_BUTTON, ["OK", "Cancel"])
            program.screenshot("name_prompt")
        focus(caption)
        keys("ctrl+a")
        type_text(NAMES[caption])
        if number % 2 == 0:
            keys("Return")  # the default button
        else:
            click(find(prompt, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        program.window_gone(caption)
    log("named the four seats")


def about_box(program, launcher):
    # The window menu is a popup that the accessibility bus does not list, so it is worked
    # from the keyboard once the right click has opened it.
    shown = len(visible_x_windows())
    click(launcher, button=3)
    wait_for("the window menu", lambda: len(visible_x_windows()) > shown)
    program.screenshot("launcher_menu")
    keys("Down", "Return")
    about = program.window("About Quorlin")
    expect(about, pyatspi.ROLE_LABEL, ["Quorlin Version 1.0"])
    expect(about, pyatspi.ROLE_PUSH_BUTTON, ["OK"])
    program.screenshot("about_box")
    click(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    program.window_gone("About Quorlin")


def answer_bids(program):
    """Seat 1 deals the first hand, so seat 4 bids first, then seats 3, 2 and 1."""
    first = program.window(NAMES["Opponent 2 name"], timeout=DEAL_TIMEOUT)
    expect(first, pyatspi.ROLE_RADIO_BUTTON, ["15", "20", "25", "30", "Pass"])
    program.screenshot("table")
    click(find(first, pyatspi.ROLE_RADIO_BUTTON, "20"))
    click(find(first, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    log("Dee bids 20")
    for seat in ("Partner name", "Opponent 1 name", "Your name"):
        name = NAMES[seat]
        program.window(name)
        focus(name)
        keys("Return")  # "Pass" is chosen from the start
        program.window_gone(name)
    trump = program.window(NAMES["Opponent 2 name"])
    expect(trump, pyatspi.ROLE_RADIO_BUTTON, ["Clubs", "Diamonds", "Hearts", "Spades"])
    click(find(trump, pyatspi.ROLE_RADIO_BUTTON, "Hearts"))
    click(find(trump, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    program.window_gone(NAMES["Opponent 2 name"])
    log("Dee names hearts")


def play(program):
    launcher = program.window("Quorlin")
    expect(launcher, pyatspi.ROLE_PUSH_BUTTON, ["Pick Names", "Start game", "Help", "Exit"])
    expect(launcher, pyatspi.ROLE_CHECK_BOX, ["Show all cards", "Double Shoots"])
    program.screenshot("launcher")

    pick_names(program, launcher)
    about_box(program, launcher)

    click(find(launcher, pyatspi.ROLE_PUSH_BUTTON, "Start game"))
    table = program.window("Marl")
    answer_bids(program)
    # The table now waits for seat 4's discard; its log tells the auction with the names given.
    story = ["Dee bids 20", "Cyd passes", "Bo passes", "Ann passes", "The bid is 20 by Dee",
             "Hearts are trumps", "Dee's turn to discard"]
    # One walk of the window's tree reads every line; walking it once per line took seconds.
    wait_for("the auction's lines in the log",
             lambda: set(story) <= {plain(n.name) for n in descendants(table)})
    log("the log reads: " + "; ".join(story))
    expect(table, pyatspi.ROLE_PUSH_BUTTON, ["Close"])
    program.screenshot("table_discard")
    click(find(table, pyatspi.ROLE_PUSH_BUTTON, "Close"))
    program.window_gone("Marl")

    click(find(program.window("Quorlin"), pyatspi.ROLE_PUSH_BUTTON, "Exit"))
    return program.exit_status()


def main():
    program_path, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    program = Program(program_path, shots)
    try:
        status = play(program)
    except Exception as failure:  # not only our own Failure: a tool that failed ends the test too
        log("FAILED: %s" % (failure if isinstance(failure, Failure) else traceback.format_exc()))
        try:
            program.screenshot("failure")
        finally:
            program.process.kill()
        return 1
    log("the program exited with status %d" % status)
    return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
