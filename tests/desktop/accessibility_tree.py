#!/usr/bin/python3
"""The window as a screen reader finds it on the accessibility bus (AT-SPI).

Run inside a private D-Bus session with an X server: accessibility.sh does both.
Starts the accessibility bus and the program, walks the program's accessible
tree and checks what a screen reader user hears and can do: every field,
button and cell, the indicator and the logo have a name of their own; the
cells' actions select what a click and a double click select (read back
through the field's text selection); the indicator's name follows the field
typed in last; the panel button is named for what it does now.

Usage: accessibility_tree.py PROGRAM
Prints one line per check and "N passed, M failed"; fails on any failure.
"""

import sys

import pyatspi

from atspi_tree import (FIELD_NAMES, HIDE_PANEL, SHOW_PANEL, WEB_ADDRESS, check, expect_equal,
                        showing, start_accessibility_bus, start_program, tally, text_of,
                        wait_until, xdotool)
from processes import Processes

COPY_NAMES = [
    "Copy big-endian hexadecimal",
    "Copy big-endian selection",
    "Copy little-endian hexadecimal",
    "Copy little-endian selection",
]
CELL_NAMES = [
    f"Digits {first} to {first + 3} of the {side} field"
    for side in ("big-endian", "little-endian")
    for first in (1, 5, 9, 13)
]
LOGO_NAME = "Byteloom logo"
TYPED_DECIMAL = "Last typed: decimal"
TYPED_HEXADECIMAL = "Last typed: hexadecimal"
# The roles whose every component must be named, each name its own.
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE}

def action_names(node):
    action = node.queryAction()
    return [action.getName(index) for index in range(action.nActions)]


def do_action(node, name):
    names = action_names(node)
    if name not in names:
        return False
    return node.queryAction().doAction(names.index(name))


def selection_of(field):
    field.clearCache()
    text = field.queryText()
    if text.getNSelections() < 1:
        return None
    start, end = text.getSelection(0)
    return text.getText(start, end)


def focusable(node):
    return node.getState().contains(pyatspi.STATE_FOCUSABLE)


class NameEvents:
    """Names announced through the bus's name-changed event."""

    def __init__(self):
        self.announced = []
        pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-name")

    def _heard(self, event):
        # Qt's event carries the object, not the name: read the name it has now.
        event.source.clearCache()
        self.announced.append(event.source.name)

    def heard(self, name):
        return name in self.announced


# --- the checks ------------------------------------------------------------


def check_names(tree):
    nodes = tree.nodes()
    usable = [node for node in nodes if node.getRole() in NAMED_ROLES]
    indicator = tree.indicator()
    if indicator is not None:
        usable.append(indicator)
    unnamed = [node.getRoleName() for node in usable if not node.name]
    check("every field, button, cell, the indicator and the logo has a name", not unnamed,
          f"unnamed: {unnamed}")
    names = [node.name for node in usable]
    shared = sorted({name for name in names if names.count(name) > 1})
    check("no two share a name", not shared, f"shared: {shared}")

    for name in FIELD_NAMES:
        field = tree.named(name, pyatspi.ROLE_TEXT)
        if check(f"field '{name}'", field is not None, "not found"):
            check(f"field '{name}' tells that F1 lists its keys",
                  "F1 lists the keys" in field.description, f"description {field.description!r}")
    for name in COPY_NAMES:
        button = tree.named(name, pyatspi.ROLE_PUSH_BUTTON)
        if check(f"copy button '{name}'", button is not None, "not found"):
            check(f"copy button '{name}' stays out of the Tab chain", not focusable(button))
    for name in CELL_NAMES:
        cell = tree.named(name, pyatspi.ROLE_PUSH_BUTTON)
        if check(f"cell '{name}'", cell is not None, "not found"):
            expect_equal(f"cell '{name}' actions", ["Press", "Select half"], action_names(cell))
            check(f"cell '{name}' stays out of the Tab chain", not focusable(cell))
    check("the logo is an image named 'Byteloom logo'",
          tree.named(LOGO_NAME, pyatspi.ROLE_IMAGE) is not None)
    address = tree.named(WEB_ADDRESS, pyatspi.ROLE_LABEL)
    check("the web address is text described as one", address is not None
          and address.description == "Web address")
    check("the window is a frame named Byteloom", tree.named("Byteloom", pyatspi.ROLE_FRAME) is not None)
    for text in ("Byteloom Utilities TEL:555-0100", "Mobile:555-0199"):
        check(f"contact text '{text}' is text", tree.named(text, pyatspi.ROLE_LABEL) is not None)


def check_indicator_follows_typing(tree, events):
    indicator = tree.indicator()
    if not check("the indicator is on the bus", indicator is not None, "no node described as such"):
        return
    expect_equal("indicator before the first key", "", indicator.name)

    xdotool("type", "--delay", "30", "255")
    xdotool("key", "Return")
    named = wait_until(5, lambda: tree.indicator().name == TYPED_DECIMAL)
    expect_equal("indicator after typing in the decimal field", TYPED_DECIMAL, tree.indicator().name)
    check("the indicator's new name is announced", named and wait_until(5, lambda: events.heard(TYPED_DECIMAL)))
    hex_field = tree.named(FIELD_NAMES[1], pyatspi.ROLE_TEXT)
    expect_equal("Enter converted 255", "00000000000000FF", wait_until(5, lambda: text_of(hex_field)))

    xdotool("key", "Tab")
    xdotool("type", "--delay", "30", "a")
    wait_until(5, lambda: tree.indicator().name == TYPED_HEXADECIMAL)
    expect_equal("indicator after typing in a hexadecimal field", TYPED_HEXADECIMAL,
                 tree.indicator().name)
    check("that name is announced too", wait_until(5, lambda: events.heard(TYPED_HEXADECIMAL)))
    xdotool("key", "Return")
    # "a" widened to 16 digits in front: 000000000000000a. The cell checks that
    # follow need this commit done.
    check("Enter converted the hexadecimal a to 10",
          wait_until(5, lambda: text_of(tree.named(FIELD_NAMES[0], pyatspi.ROLE_TEXT)) == "10"),
          "the decimal field did not read 10 within 5 s")


# Cell, action, field, selected text; the fields hold 000000000000000a and
# 0A00000000000000.
CELL_ACTIONS = [
    (CELL_NAMES[3], "Press", FIELD_NAMES[1], "000a"),
    (CELL_NAMES[0], "Press", FIELD_NAMES[1], "0000"),
    (CELL_NAMES[2], "Select half", FIELD_NAMES[1], "0000000a"),
    (CELL_NAMES[4], "Press", FIELD_NAMES[2], "0A00"),
    (CELL_NAMES[5], "Select half", FIELD_NAMES[2], "0A000000"),
]


def check_cell_actions(tree):
    for cell_name, action, field_name, selected in CELL_ACTIONS:
        cell = tree.named(cell_name, pyatspi.ROLE_PUSH_BUTTON)
        field = tree.named(field_name, pyatspi.ROLE_TEXT)
        if cell is None or field is None:
            check(f"{action} on '{cell_name}'", False, "cell or field not found")
            continue
        do_action(cell, action)
        wait_until(5, lambda: selection_of(field) == selected)
        expect_equal(f"{action} on '{cell_name}' selects in '{field_name}'", selected,
                     selection_of(field))


def check_panel_button(tree):
    # Hidden until the panel folds ten seconds after start, and already named for what it will do.
    button = wait_until(15, lambda: (lambda node: node if showing(node) else None)(
        tree.named(SHOW_PANEL, pyatspi.ROLE_PUSH_BUTTON)))
    if not check("after the fold the panel button shows, named 'Show contact panel'",
                 button is not None, "no such button showing"):
        return
    do_action(button, "Press")
    hidden = wait_until(5, lambda: tree.named(HIDE_PANEL, pyatspi.ROLE_PUSH_BUTTON))
    check("pressed, it is named 'Hide contact panel'", hidden is not None)
    if hidden is not None:
        do_action(hidden, "Press")
        check("pressed again, 'Show contact panel'",
              wait_until(5, lambda: tree.named(SHOW_PANEL, pyatspi.ROLE_PUSH_BUTTON)) is not None)


def run(program, processes):
    if not start_accessibility_bus(processes):
        return
    tree = start_program(program, processes)
    if tree is None:
        return
    events = NameEvents()
    decimal = wait_until(10, lambda: tree.named(FIELD_NAMES[0], pyatspi.ROLE_TEXT))
    check("the decimal field has the focus",
          decimal is not None and wait_until(5, lambda: decimal.getState().contains(pyatspi.STATE_FOCUSED)))

    check_indicator_follows_typing(tree, events)
    check_names(tree)
    check_cell_actions(tree)
    check_panel_button(tree)


def main():
    program = sys.argv[1]
    with Processes() as processes:
        try:
            run(program, processes)
        except Exception as error:  # a broken bus or tool is a failure, not a crash
            check("the walk ran to its end", False, repr(error))
    return tally()


if __name__ == "__main__":
    sys.exit(main())
