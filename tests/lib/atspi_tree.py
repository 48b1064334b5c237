"""What the tests that walk the program over the accessibility bus (AT-SPI)
share: the report (one line per check and the closing tally), waits that
dispatch the bus's events, the program's accessible tree and the names in it,
and the start of the accessibility bus and of the program.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

FIELD_NAMES = ["Decimal", "Hexadecimal, big-endian", "Hexadecimal, little-endian"]
WEB_ADDRESS = "byteloom.example.org"
INDICATOR_DESCRIPTION = "Which field was typed in last"
SHOW_PANEL = "Show contact panel"
HIDE_PANEL = "Hide contact panel"

passed = 0
failed = 0


def check(name, ok, why=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok - {name}")
    else:
        failed += 1
        print(f"FAIL - {name}: {why}")
    sys.stdout.flush()
    return ok


def expect_equal(name, expected, actual):
    return check(name, expected == actual, f"expected {expected!r}, got {actual!r}")


def tally():
    """Prints the tally; the exit status: a run with no check passed fails too."""
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(seconds, condition):
    """Polls condition, dispatching bus events between tries; its last value."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events()
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def name_has_owner(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                          Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "Byteloom":
            return application
    return None


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


class Tree:
    """The application's accessible tree, read afresh on each look-up."""

    def __init__(self, application):
        self.application = application

    def nodes(self):
        self.application.clearCache()
        return list(walk(self.application))

    def named(self, name, role=None):
        for node in self.nodes():
            if node.name == name and (role is None or node.getRole() == role):
                return node
        return None

    def indicator(self):
        for node in self.nodes():
            if node.description == INDICATOR_DESCRIPTION:
                return node
        return None


def text_of(field):
    field.clearCache()
    return field.queryText().getText(0, -1)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10, stdout=subprocess.DEVNULL)


def start_accessibility_bus(processes):
    """Starts the private accessibility bus; whether it came up."""
    # Quiet: it reports its own end as a failure when stopped.
    processes.start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    return check("accessibility bus", wait_until(10, lambda: name_has_owner("org.a11y.Bus")),
                 "org.a11y.Bus never appeared")


def start_program(program, processes):
    """Starts the program with its accessibility on, activates its window; its tree or None."""
    environment = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
    for variable in ("WAYLAND_DISPLAY", "QT_IM_MODULE", "XMODIFIERS"):
        environment.pop(variable, None)
    processes.start([program], env=environment)
    application = wait_until(20, find_application)
    if not check("the program is on the accessibility bus", application is not None):
        return None
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Byteloom$"],
                            check=True, timeout=20, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", window)
    return Tree(application)
