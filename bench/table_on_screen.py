#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How soon the table is on screen after "&Start game": from the click, or from Alt+S, to the
table's window being mapped and to the end of the drawing of its first frame.

Input goes in through the XTEST extension from this process, so the time starts when the last
event of the click or key leaves for the X server, and no helper program's start-up is counted.
The program is started afresh for every run, as a person starts it; the runs alternate between
the click and the key. Run by bench/table_on_screen.sh, which provides the X server.

Usage: table_on_screen.py locate <program>        prints where "Start game" lies in the launcher
       table_on_screen.py measure <program> <dx> <dy> <runs>
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import time

STEP_TIMEOUT = 10  # seconds for any one window to show or to be drawn

# From X.h and Xdamage.h.
FOCUS_IN, MAP_NOTIFY = 9, 19
FOCUS_CHANGE_MASK, SUBSTRUCTURE_NOTIFY_MASK = 1 << 21, 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0
DAMAGE_NOTIFY = 0


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong)]


class Failure(Exception):
    pass


class Display:
    """The few Xlib, XTEST and DAMAGE calls this measurement needs."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            raise Failure("cannot open the display")
        d = ctypes.c_void_p(self.dpy)
        self.d = d
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.root = self.x.XDefaultRootWindow(d)
        self.x.XSelectInput(d, ctypes.c_ulong(self.root), ctypes.c_long(SUBSTRUCTURE_NOTIFY_MASK))
        self.x.XConnectionNumber.restype = ctypes.c_int
        self.fd = self.x.XConnectionNumber(d)
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(d, ctypes.byref(base), ctypes.byref(error)):
            raise Failure("the X server has no DAMAGE extension")
        self.damage_notify = base.value + DAMAGE_NOTIFY
        major, minor = ctypes.c_int(1), ctypes.c_int(1)  # the protocol asks for this before any request
        self.damage.XDamageQueryVersion(d, ctypes.byref(major), ctypes.byref(minor))
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]

    def keycode(self, name):
        return self.x.XKeysymToKeycode(self.d, ctypes.c_ulong(self.x.XStringToKeysym(name.encode())))

    def next_event(self, deadline):
        """The next event, waiting at most until the deadline (select on the connection, no polling)."""
        event = XEvent()
        while not self.x.XPending(self.d):
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)
        self.x.XNextEvent(self.d, ctypes.byref(event))
        return event

    def wait_map(self, title, deadline):
        """The next top-level window mapped with that title, and when its MapNotify arrived."""
        while True:
            event = self.next_event(deadline)
            if event is None:
                raise Failure('no window "%s" was mapped' % title)
            if event.type != MAP_NOTIFY:
                continue
            at = time.monotonic()
            mapped = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XMapEvent)).contents
            if not mapped.override_redirect and self.title(mapped.window) == title:
                return mapped.window, at

    def wait_focus(self, window, deadline):
        """Until the window has the keyboard: a mnemonic works only in the active window."""
        self.x.XSelectInput(self.d, ctypes.c_ulong(window), ctypes.c_long(FOCUS_CHANGE_MASK))
        focus, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.d, ctypes.byref(focus), ctypes.byref(revert))
        if focus.value == window:
            return
        while True:
            event = self.next_event(deadline)
            if event is None:
                raise Failure("the launcher never had the keyboard")
            if event.type == FOCUS_IN:
                return

    def watch_drawing(self, window):
        """From now on, every drawing into the window is reported."""
        return self.damage.XDamageCreate(self.d, window, DAMAGE_REPORT_RAW_RECTANGLES)

    def wait_drawn(self, window, deadline):
        """When the first drawing into the window was reported, or None."""
        while True:
            event = self.next_event(deadline)
            if event is None:
                return None
            if event.type != self.damage_notify:
                continue
            at = time.monotonic()
            if ctypes.cast(ctypes.byref(event), ctypes.POINTER(XDamageNotifyEvent)).contents.drawable == window:
                return at

    def wait_drawing_done(self, window, quiet, deadline):
        """When the last drawing into the window came before it stayed unchanged for `quiet`
        seconds, or None if nothing was drawn."""
        last = self.wait_drawn(window, deadline)
        while last is not None:
            later = self.wait_drawn(window, min(deadline, last + quiet))
            if later is None:
                return last
            last = later
        return None

    def stop_watching(self, damage):
        # At once: the server drops the watch itself when the window goes, and a later request
        # for it would fail.
        self.damage.XDamageDestroy(self.d, damage)
        self.x.XSync(self.d, 0)

    def title(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.d, window, ctypes.byref(name)) or not name.value:
            return None
        return name.value.decode("utf-8", "replace")

    def origin(self, window):
        """Where the window's top left corner lies on the screen."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.d, ctypes.c_ulong(window), ctypes.c_ulong(self.root), 0, 0,
                                     ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def move_pointer(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        self.x.XSync(self.d, 0)

    def click(self):
        self.xtst.XTestFakeButtonEvent(self.d, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.d, 1, 0, 0)
        self.x.XFlush(self.d)
        return time.monotonic()

    def alt_key(self, letter):
        alt, key = self.keycode("Alt_L"), self.keycode(letter)
        for code, down in ((alt, 1), (key, 1), (key, 0), (alt, 0)):
            self.xtst.XTestFakeKeyEvent(self.d, code, down, 0)
        self.x.XFlush(self.d)
        return time.monotonic()


def start(program, accessible=False):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    if accessible:
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    else:
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)  # no accessibility bridge in the timed runs
    return subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    process.kill()
    process.wait()


def locate(program):
    """The centre of "Start game" from the launcher's top left corner, read over the
    accessibility bus once, so that the timed runs need no bus."""
    import pyatspi
    process = start(program, accessible=True)
    try:
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            app = next((a for a in apps if a is not None and a.get_process_id() == process.pid), None)
            launcher = app and next((app.getChildAtIndex(i) for i in range(app.childCount)
                                     if app.getChildAtIndex(i).name == "Quorlin"), None)
            if launcher:
                for node in descendants(launcher):
                    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Start game":
                        button = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        window = launcher.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        return (button.x + button.width // 2 - window.x, button.y + button.height // 2 - window.y)
            time.sleep(0.1)
        raise Failure('no "Start game" button on the accessibility bus')
    finally:
        stop(process)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def one_run(display, program, offset, by_key):
    """Milliseconds from the input to the table mapped, and to its first frame drawn."""
    process = start(program)
    try:
        deadline = time.monotonic() + STEP_TIMEOUT
        launcher, _ = display.wait_map("Quorlin", deadline)
        # The launcher is ready for input once it is drawn and has the keyboard.
        damage = display.watch_drawing(launcher)
        if display.wait_drawn(launcher, deadline) is None:
            raise Failure("the launcher was never drawn")
        display.stop_watching(damage)
        display.wait_focus(launcher, deadline)
        x, y = display.origin(launcher)
        display.move_pointer(x + offset[0], y + offset[1])
        sent = display.alt_key("s") if by_key else display.click()
        table, mapped = display.wait_map("Marl", time.monotonic() + STEP_TIMEOUT)
        damage = display.watch_drawing(table)
        # Its first frame is done when the drawing stops; the first card comes a second later.
        drawn = display.wait_drawing_done(table, 0.2, time.monotonic() + STEP_TIMEOUT)
        display.stop_watching(damage)
        if drawn is None:
            raise Failure("the table was never drawn")
        return (mapped - sent) * 1000, (drawn - sent) * 1000
    finally:
        stop(process)


def measure(program, offset, runs):
    display = Display()
    times = {False: [], True: []}
    one_run(display, program, offset, False)  # warms the file cache; not counted
    for _ in range(runs):
        for by_key in (False, True):
            times[by_key].append(one_run(display, program, offset, by_key))
    for by_key, label in ((False, "click"), (True, "Alt+S")):
        for index, what in ((0, "mapped:"), (1, "drawn:")):
            values = [run[index] for run in times[by_key]]
            print("%-5s to the table %-6s median %.1f ms of %d runs (range %.1f-%.1f)"
                  % (label, what, statistics.median(values), runs, min(values), max(values)))


def main():
    try:
        if sys.argv[1] == "locate":
            print("offset %d %d" % locate(sys.argv[2]))
        else:
            measure(sys.argv[2], (int(sys.argv[3]), int(sys.argv[4])), int(sys.argv[5]))
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
