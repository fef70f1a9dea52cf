#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the opening of a game on the built program as a user would, under a real X server.

Input goes in through xdotool (mouse clicks and key presses); what the windows show is read
back over the accessibility bus, as a screen reader reads it. Screenshots of each window are
written into the given directory.

Usage: drive_quorlin.py <program> <screenshot directory>
"""
import os
import re
import subprocess
import sys
import time
import traceback

import pyatspi

STEP_TIMEOUT = 20   # seconds for any one window to appear or go
DEALT_STEPS = 23    # the deal's steps, after the opening pause, up to the first bid prompt
DEAL_TIMEOUT = 40   # seconds for the deal, whatever its pace
# The table's own steps (cards dealt and drawn, turns passed) at a fifth of their usual half
# second: the test waits on the program, not the other way round, and the usual pace is the
# in-process tests' to check on their manual clock.
PACE = ["--pace=100"]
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
        self.pending_shots = []
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1")
        # Under a heavily loaded machine a fresh Xvfb has been seen to refuse the program's first
        # connection although it had answered xdpyinfo; the program then says so and exits 1. That
        # is the server, not the program (its own no-display answer is tested elsewhere): start
        # it again, a few times at most, and say so in the log.
        for attempt in range(3):
            self.process = subprocess.Popen([path] + PACE, env=env)
            self.app = wait_for("the program on the accessibility bus", self._found_or_exited)
            if self.app is not True:
                return
            log("the program could not reach the X server (exit %d); starting it again" % self.process.returncode)
            wait_for("the X server to answer again",
                     lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0)
        raise Failure("the program could not reach the X server three times")

    def _found_or_exited(self):
        """The program's accessible application, or True once the program has exited."""
        if self.process.poll() is not None:
            return True
        return self._find_app()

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
        """Grabs the screen now and writes the picture meanwhile: encoding a whole screen takes
        longer than most steps, and the test need not wait for it until the end."""
        path = os.path.join(self.shots, name + ".png")
        self.pending_shots.append((path, subprocess.Popen(["import", "-window", "root", path])))

    def finish_screenshots(self):
        pending, self.pending_shots = self.pending_shots, []
        for path, grab in pending:
            if grab.wait() != 0:
                raise Failure("no screenshot " + path)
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
    # A pause between the keys of a sequence only: xdotool waits it after the last key too.
    pause = ["--delay", "50"] if len(names) > 1 else ["--delay", "0"]
    subprocess.run(["xdotool", "key"] + pause + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True)


def visible_x_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "quorlin"],
                          capture_output=True, text=True).stdout.split()


def x_window(window_name):
    """The X window of that title, once it is mapped."""
    # The X title may carry the program's name after the window's own. The X window can be
    # mapped a little after the accessibility bus reports the window, so look until it is.
    # A player's name is titled between isolate marks.
    title = "^(\u2068)?%s(\u2069)?( — .*)?$" % window_name

    def x_windows():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                              capture_output=True, text=True).stdout.split()
    return wait_for('the X window "%s"' % window_name, x_windows)[-1]


def focus(window_name):
    """Gives the X window of that title the keyboard, as there is no window manager to do it."""
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(window_name)], check=True)


def expect_painted(window_name):
    """The window shows its content as it is first shown, with no window manager to make it
    paint again: what the X server holds for it is not all one colour."""
    window = x_window(window_name)

    def colours():
        count = subprocess.run(["import", "-window", window, "-format", "%k", "info:"],
                               capture_output=True, text=True).stdout.strip()
        return int(count) > 1 if count.isdigit() else False
    try:
        wait_for('window "%s" to show its content' % window_name, colours, timeout=5)
    except Failure:
        raise Failure('the X window of "%s" is one colour: it was never painted' % window_name)


def x_titles():
    """The titles of the program's shown X windows as a window manager shows them (_NET_WM_NAME
    where set: the plain WM_NAME may differ from it)."""
    return [subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.rstrip("\n")
            for window in visible_x_windows()]


def expect_exact_title(title):
    """A shown window is titled with its caption itself, nothing added."""
    try:
        wait_for('an X window titled exactly "%s"' % title, lambda: title in x_titles(), timeout=5)
    except Failure:
        raise Failure('no X window titled exactly "%s"; the titles are %s' % (title, x_titles()))


DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shell",
                             "org.quorlin.quorlin.desktop.in")


def expect_tied_to_entry():
    """Every shown window's X11 class is the desktop entry's StartupWMClass, which task bars and
    docks match to find the entry and its icon."""
    with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
        classes = re.findall(r"^StartupWMClass=(.*)$", entry.read(), re.MULTILINE)
    if len(classes) != 1:
        raise Failure("the desktop entry has %d StartupWMClass lines" % len(classes))
    for window in visible_x_windows():
        wm_class = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True).stdout
        found = re.findall(r'"([^"]*)"', wm_class)
        if len(found) != 2 or found[1] != classes[0]:
            raise Failure("window %s has %s, not the class %s" % (window, wm_class.strip(), classes[0]))
    log("WM_CLASS matches StartupWMClass=%s" % classes[0])


CARD_NAME = re.compile(r"\b(Ace|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King) of "
                       r"(clubs|diamonds|hearts|spades)\b")


def focused_in(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def has(node, state):
    return node.getState().contains(state)


class TableControls:
    """The table's boxes, buttons and pictures, gathered once: the objects stay while their names
    change, and walking the whole window (its log grows by the line) at every key is slow."""

    def __init__(self, table):
        self.boxes, self.buttons, self.texts, self.others = [], [], [], []
        for i in range(table.childCount):
            node = table.getChildAtIndex(i)
            role = node.getRole() if node is not None else None
            if role == pyatspi.ROLE_CHECK_BOX:
                self.boxes.append(node)
            elif role == pyatspi.ROLE_PUSH_BUTTON:
                self.buttons.append(node)
            elif node is not None:
                self.others.append(node)
                if role == pyatspi.ROLE_TEXT:
                    self.texts.append(node)
        if len(self.boxes) < 4 * 5 + 3:
            raise Failure("the table shows %d check boxes to the accessibility bus" % len(self.boxes))

    def focused_box(self):
        return next((box for box in self.boxes if has(box, pyatspi.STATE_FOCUSED)), None)

    def focused_stop(self):
        """The box, text or button that has the keyboard: the places a Tab stops at."""
        return next((node for node in self.boxes + self.texts + self.buttons if has(node, pyatspi.STATE_FOCUSED)), None)

    def button(self, name):
        found = next((button for button in self.buttons if plain(button.name) == plain(name)), None)
        if found is None:
            raise Failure('no button "%s"; the buttons are %s' % (name, [b.name for b in self.buttons]))
        return found

    def expect_no_hidden_card_named(self):
        """A screen reader may name a card only while it is on screen."""
        for node in self.boxes + self.others:
            if CARD_NAME.search(node.name or "") and not has(node, pyatspi.STATE_SHOWING):
                raise Failure('a hidden control is named "%s"' % node.name)


def bid_by_keys(program):
    """The auction from the keyboard: every bid prompt opens on "Pass"; Dee (seat 4) moves up
    to 20 with the arrows, the others pass with Enter; Dee names hearts."""
    dee = NAMES["Opponent 2 name"]
    first = program.window(dee, timeout=DEAL_TIMEOUT)
    expect_exact_title("\u2068" + dee + "\u2069")  # a name is shown between its isolate marks, a title's too
    expect_painted(dee)
    program.screenshot("table")
    focus(dee)
    wait_for('"Pass" focused in the bid prompt', lambda: (focused_in(first) or first).name == "Pass")
    keys("Up", "Up", "Up")  # Pass -> 30 -> 25 -> 20
    wait_for('"20" chosen', lambda: find(first, pyatspi.ROLE_RADIO_BUTTON, "20").getState().contains(pyatspi.STATE_CHECKED))
    keys("Return")
    program.window_gone(dee)
    log("Dee bids 20 from the keyboard")
    for seat in ("Partner name", "Opponent 1 name", "Your name"):
        name = NAMES[seat]
        program.window(name)
        focus(name)
        keys("Return")
        program.window_gone(name)
    trump = program.window(dee)
    expect_painted(dee)
    focus(dee)
    wait_for('"Clubs" focused in the trump prompt', lambda: (focused_in(trump) or trump).name == "Clubs")
    keys("Down", "Down", "space")  # no suit is chosen yet: the arrows move, Space chooses
    wait_for('"Hearts" chosen', lambda: find(trump, pyatspi.ROLE_RADIO_BUTTON, "Hearts").getState().contains(pyatspi.STATE_CHECKED))
    keys("Return")
    program.window_gone(dee)
    log("Dee names hearts from the keyboard")


def seat_turn(controls):
    """The box that has the keyboard at a seat's discard or play turn, with the seat's name."""
    box = controls.focused_box()
    match = re.match(r"^(Keep|Play) (.+), (.+)$", box.name or "") if box is not None and has(box, pyatspi.STATE_SHOWING) else None
    return match.groups() if match else None


def take_turn_by_keys(controls, expected_mode):
    mode, card, seat = wait_for("a %s turn with the keyboard on its box" % expected_mode, lambda: seat_turn(controls))
    if mode != expected_mode:
        raise Failure("a %s turn where a %s turn was due (%s, %s)" % (mode, expected_mode, card, seat))
    if not CARD_NAME.match(card):
        raise Failure('the box with the keyboard names no card: "%s"' % card)
    button = controls.button("%s, %s" % ("Discard" if mode == "Keep" else "Play", seat))
    if mode == "Play" and not has(button, pyatspi.STATE_SENSITIVE):
        keys("space")  # the focused box is a legal card: choose it
        wait_for('"Play" enabled', lambda: has(button, pyatspi.STATE_SENSITIVE))
    for _ in range(12):  # the seat's boxes lie between its first box and its button
        if has(button, pyatspi.STATE_FOCUSED):
            break
        before = controls.focused_stop()
        keys("Tab")
        # The key is sent, not yet handled: only once the keyboard has left where it stood does
        # the button's state tell whether this Tab reached it.
        if before is not None:
            wait_for("Tab to move on from %s" % before.name, lambda: not has(before, pyatspi.STATE_FOCUSED))
    else:
        raise Failure('Tab never reached "%s"' % button.name)
    keys("Return")
    wait_for("the turn of %s to end" % seat, lambda: not has(button, pyatspi.STATE_SHOWING))
    return seat


def play_hand_by_keys(program, table):
    """The discards and five tricks, each turn from the keyboard alone: the turn's seat has the
    keyboard on its first box, Tab reaches its action button, Enter presses it."""
    controls = TableControls(table)
    focus("Marl")
    for _ in range(4):
        take_turn_by_keys(controls, "Keep")
    controls.expect_no_hidden_card_named()
    program.screenshot("table_play")
    for trick in range(5):
        seats = [take_turn_by_keys(controls, "Play") for _ in range(4)]
        controls.expect_no_hidden_card_named()
        log("trick %d played by %s" % (trick + 1, ", ".join(seats)))
    wait_for("the next hand's deal", lambda: controls.button("Discard, " + NAMES["Your name"]))
    program.screenshot("table_hand_scored")
    log("a whole hand played from the keyboard")


def end_game_by_keys(program):
    """Escape asks before a game in progress ends: Enter answers the default No, "y" ends it."""
    app_name = os.path.basename(program.process.args[0])
    for answer, table_stays in (("Return", True), ("y", False)):
        focus("Marl")
        keys("Escape")
        question = program.window(app_name)
        expect_exact_title(app_name)
        expect(question, pyatspi.ROLE_LABEL, ["End this game?"])
        expect_painted(app_name)
        focus(app_name)
        keys(answer)
        program.window_gone(app_name)
        if table_stays:
            program.window("Marl")
    program.window_gone("Marl")
    log("the game ends only when asked to")


def pick_names(program, launcher):
    click(find(launcher, pyatspi.ROLE_PUSH_BUTTON, "Pick Names"))
    for number, caption in enumerate(NAMES):
        prompt = program.window(caption)
        if number == 0:
            expect(prompt, pyatspi.ROLE_LABEL, ["Enter name or pick from list"])
            expect(prompt, pyatspi.ROLE_PUSH_BUTTON, ["OK", "Cancel"])
            expect_painted(caption)
            program.screenshot("name_prompt")
        expect_exact_title(caption)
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
    expect_exact_title("About Quorlin")
    expect_painted("About Quorlin")
    expect(about, pyatspi.ROLE_LABEL, ["Quorlin Version 1.0"])
    expect(about, pyatspi.ROLE_PUSH_BUTTON, ["OK"])
    program.screenshot("about_box")
    click(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    program.window_gone("About Quorlin")


def play(program):
    launcher = program.window("Quorlin")
    expect_exact_title("Quorlin")
    expect_tied_to_entry()
    expect_painted("Quorlin")
    expect(launcher, pyatspi.ROLE_PUSH_BUTTON, ["Pick Names", "Start game", "Help", "Exit"])
    expect(launcher, pyatspi.ROLE_CHECK_BOX, ["Show all cards", "Double Shoots"])
    program.screenshot("launcher")

    pick_names(program, launcher)
    about_box(program, launcher)

    click(find(launcher, pyatspi.ROLE_PUSH_BUTTON, "Start game"))
    started = time.monotonic()
    table = program.window("Marl")
    expect_exact_title("Marl")
    expect_painted("Marl")
    program.window(NAMES["Opponent 2 name"], timeout=DEAL_TIMEOUT)
    # Timers never fire early, so a deal faster than its steps at the usual pace proves --pace took.
    dealt = time.monotonic() - started
    if dealt >= DEALT_STEPS * 0.5:
        raise Failure("the deal took %.1f s: the table did not run at %s" % (dealt, PACE[0]))
    log("dealt in %.1f s" % dealt)
    bid_by_keys(program)
    # The table now waits for seat 4's discard; its log tells the auction with the names given.
    story = ["Dee bids 20", "Cyd passes", "Bo passes", "Ann passes", "The bid is 20 by Dee",
             "Hearts are trumps", "Dee's turn to discard"]
    # One walk of the window's tree reads every line; walking it once per line took seconds.
    wait_for("the auction's lines in the log",
             lambda: set(story) <= {plain(n.name) for n in descendants(table)})
    log("the log reads: " + "; ".join(story))
    expect(table, pyatspi.ROLE_PUSH_BUTTON, ["Close"])
    program.screenshot("table_discard")
    play_hand_by_keys(program, table)
    end_game_by_keys(program)

    click(find(program.window("Quorlin"), pyatspi.ROLE_PUSH_BUTTON, "Exit"))
    status = program.exit_status()
    program.finish_screenshots()
    return status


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
            program.finish_screenshots()
        finally:
            program.process.kill()
        return 1
    log("the program exited with status %d" % status)
    return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
