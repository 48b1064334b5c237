#!/usr/bin/python3
"""What a screen reader user hears: the release's Orca (43 on Debian 12, 48 on
Debian 13) with speech-dispatcher's dummy output.

Run inside a private D-Bus session with an X server: screen_reader.sh does both.
Starts the accessibility bus, speech-dispatcher, Orca (with a debug log, never
with --replace) and the program; types, tabs, commits, pastes a text that is no
number through the context menu and uses the fields' keys; checks what Orca
said (the "SPEECH OUTPUT" lines of its log) and reads the selections that the
keys make back over AT-SPI:
- each field's value heard whole ("255 selected.", not "25 selected."), on Tab
  and on "where am I";
- the first Tab into a field speaks its name before anything else, then its
  one short description, never its key list; F1 says the key list, the menu's
  paste first, and leaves the field's text and selection; Alt+R says the value
  converted last, unsigned and as binary64, and leaves them too;
- each commit's result heard once, and no "unselected" from the other fields;
- the same result committed twice heard twice;
- the context menu, opened with the Menu key, heard on its first item;
- a rejected text announced, its note once; typing over it reads no description;
- hexadecimal digits sent to speech one by one, long runs of zeros counted;
- Alt+1..6 select what the cells select, Alt+C copies, Alt+P unfolds the panel,
  and each key says once what it did; the fold at ten seconds is heard;
- flat review reads the button the fold shows, and the panel after Alt+P;
- a paste, and the text a commit widens in its own field, heard once;
- a decimal beyond the 64-bit range announced as out of range;
- the folded panel's contents not showing.

With BYTELOOM_READER_LOCALE set (de_DE.UTF-8), the user reads another
language: Orca and the program run under that locale, made for the run from
the system's locale sources, and a short walk checks that the fields' names
and one commit's result are heard in it, as tests/window/language_table.h
writes them.

Usage: screen_reader.py PROGRAM
Prints one line per check and "N passed, M failed"; fails on any failure.
"""

import os
import pathlib
import re
import subprocess
import sys
import time

import pyatspi

import atspi_tree
from atspi_tree import (FIELD_NAMES, HIDE_PANEL, SHOW_PANEL, WEB_ADDRESS, check, expect_equal,
                        showing, start_accessibility_bus, start_program, tally, text_of,
                        wait_until, xdotool)
from processes import Processes

SPEECHD_CONFIG = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""
# Orca writes its debug log through a buffer; its customizations, which it
# loads at start, have the log written line by line so each utterance can be
# read as soon as it is said.
ORCA_CUSTOMIZATIONS = """\
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?[\[{]")
READER_START = "Screen reader on."
# Orca says it is on before it runs its event loop; it hears the program only
# from this line on: Orca 43's words for it, and Orca 48's.
READER_LISTENING = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")
# Orca queues each event it takes and logs when it takes it up and when it is
# done with it: while the counts differ, it is still working on what was sent.
READER_BUSY_MARKS = (("EVENT MANAGER: Queueing ", "EVENT MANAGER: Dequeued "),
                     ("vvvvv PROCESS ", "^^^^^ PROCESS "))



class Speech:
    """What Orca has said so far, read from its debug log."""

    def __init__(self, log):
        self.log = log
        self.mark = 0

    def _lines(self):
        try:
            with open(self.log, errors="replace") as lines:
                return lines.readlines()
        except FileNotFoundError:
            return []

    def all(self):
        return [m.group(1).strip() for m in map(SPOKEN.search, self._lines()) if m]

    def logged(self, *texts):
        """Whether any of texts is in the log."""
        return any(text in line for line in self._lines() for text in texts)

    def idle(self):
        """Whether Orca is done with every event it has taken."""
        log = "".join(self._lines())
        return all(log.count(taken) == log.count(done) for taken, done in READER_BUSY_MARKS)

    def since_mark(self):
        return self.all()[self.mark:]

    def step(self, action, expected, seconds=20):
        """Waits until Orca is done with what came before, runs action, waits
        until Orca has said each expected text and then falls quiet; what it
        said meanwhile. On a busy machine Orca may lag behind by seconds: the
        waits are for what it does, bounded only against a hang."""
        self.wait_idle()
        self.mark = len(self.all())
        action()
        wait_until(seconds, lambda: all(heard(text, self.since_mark()) for text in expected))
        said = self._quiet()
        self.mark += len(said)
        return said

    def wait_idle(self, limit=20):
        return wait_until(limit, self.idle)

    def _quiet(self, seconds=0.6, limit=20):
        """Waits until Orca is idle and has said nothing new for a while."""
        deadline = time.monotonic() + limit
        count, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = len(self.since_mark())
            if now != count or not self.idle():
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                break
            time.sleep(0.05)
        return self.since_mark()


def heard(text, said):
    """Whether Orca said text (a whole utterance, or a test for one)."""
    return any(text(item) for item in said) if callable(text) else text in said


def keys(*names):
    return lambda: xdotool("key", "--delay", "80", *names)


def typed(text):
    return lambda: xdotool("type", "--delay", "60", text)


def expect_heard(name, said, expected):
    for text in expected:
        check(f"{name}: heard {text!r}", text in said, f"Orca said {said}")


def expect_nothing_like(name, said, word):
    stray = [text for text in said if word in text.lower()]
    check(f"{name}: no {word!r}", not stray, f"Orca said {stray}")


def expect_once(name, said, text):
    count = sum(text in spoken for spoken in said)
    check(f"{name}: {text!r} heard once", count == 1, f"heard {count} times; Orca said {said}")


def expect_name_first(name, said, field_name):
    # Key echoes ("tab", "left shift") may come first; then the field's name.
    spoken = [text for text in said if text not in ("tab", "left shift")]
    check(f"{name}: the field's name comes first", spoken[:1] == [f"{field_name} text."],
          f"Orca said {said}")


def start_reader(processes, scratch, in_english=True):
    """Starts speech-dispatcher and Orca; what Orca says, once it listens.
    Orca says it is on in the user's language: in another, its first words count."""
    config = os.path.join(scratch, "speechd")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write(SPEECHD_CONFIG)
    socket = os.path.join(scratch, "speechd.sock")
    processes.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--config-dir", config, "--log-dir", config],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not check("speech-dispatcher", wait_until(10, lambda: os.path.exists(socket)),
                 "its socket never appeared"):
        return None
    prefs = os.path.join(scratch, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
        customizations.write(ORCA_CUSTOMIZATIONS)
    speech = Speech(os.path.join(scratch, "orca.log"))
    processes.start(["orca", "--user-prefs", prefs, "--debug-file", speech.log],
                    env=dict(os.environ, SPEECHD_ADDRESS=f"unix_socket:{socket}"),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not check("Orca speaks", wait_until(60, lambda: READER_START in speech.all() if in_english
                                            else speech.all()),
                 "Orca never said it was on"):
        return None
    if not check("Orca listens", wait_until(60, lambda: speech.logged(*READER_LISTENING)),
                 "Orca never started its event loop"):
        return None
    return speech


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], timeout=5,
                          capture_output=True, text=True).stdout


def check_fields_heard(speech):
    said = speech.step(typed("255"), ["5"])
    said = speech.step(keys("Return"),
                       ["big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"])
    expect_heard("Enter in the decimal field", said,
                 ["big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"])
    expect_nothing_like("Enter in the decimal field", said, "unselected")
    # A reader may skip a text it has just said; the user still hears the answer.
    said = speech.step(keys("Return"),
                       ["big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"])
    expect_heard("the same result committed twice", said,
                 ["big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"])

    said = speech.step(keys("Tab"), ["00000000000000FF selected."])
    expect_heard("first Tab into the big-endian field", said,
                 ["Hexadecimal, big-endian text.", "00000000000000FF selected.",
                  DESCRIPTIONS["Hexadecimal, big-endian"]])
    expect_name_first("first Tab into the big-endian field", said, "Hexadecimal, big-endian")
    expect_nothing_like("first Tab into the big-endian field", said, "alt+1")

    said = speech.step(keys("shift+Tab"), ["255 selected."])
    expect_heard("Shift+Tab back", said,
                 ["Decimal text.", "255 selected.", DESCRIPTIONS["Decimal"]])
    expect_nothing_like("Shift+Tab back", said, "shift+insert")

    speech.step(keys("Tab"), ["00000000000000FF selected."])
    said = speech.step(keys("Tab"), ["FF00000000000000 selected."])
    expect_heard("first Tab into the little-endian field", said,
                 ["Hexadecimal, little-endian text.", "FF00000000000000 selected.",
                  DESCRIPTIONS["Hexadecimal, little-endian"]])
    expect_name_first("first Tab into the little-endian field", said, "Hexadecimal, little-endian")

    speech.step(keys("shift+Tab"), ["00000000000000FF selected."])
    speech.step(typed("ab"), ["b"])
    said = speech.step(keys("Return"), ["decimal 171, little-endian A, B, then 14 zeros"])
    expect_heard("Enter in the big-endian field", said,
                 ["decimal 171, little-endian A, B, then 14 zeros"])
    expect_nothing_like("Enter in the big-endian field", said, "unselected")
    expect_once("Enter in the big-endian field: the field's widened text", said, "00000000000000ab")


# Key, the selection it makes in the big-endian field holding 00000000000000ab
# (start, end), as the cells select, and what the key says it did.
FIELD_KEYS = [("alt+4", (12, 16), "digits 13 to 16 of big-endian: 0 0 A, B"),
              ("alt+1", (0, 4), "digits 1 to 4 of big-endian: 4 zeros"),
              ("alt+3", (8, 12), "digits 9 to 12 of big-endian: 4 zeros"),
              ("alt+2", (4, 8), "digits 5 to 8 of big-endian: 4 zeros"),
              ("alt+6", (8, 16), "digits 9 to 16 of big-endian: 6 zeros, then A, B"),
              ("alt+5", (0, 8), "digits 1 to 8 of big-endian: 8 zeros")]


# What Tab reads after each field's name and value: one sentence, under 4 s.
DESCRIPTIONS = {"Decimal": "Signed 64-bit integer. F1 lists the keys.",
                "Hexadecimal, big-endian": "Most significant byte first. F1 lists the keys.",
                "Hexadecimal, little-endian": "Least significant byte first. F1 lists the keys."}
# The start of what F1 says in a field; a hexadecimal field's list goes on with its Alt keys.
KEYS_HEARD = "Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key"


def check_help_key(field, speech):
    before = (text_of(field), selection_range(field))
    said = speech.step(keys("F1"), [KEYS_HEARD])
    expect_once("F1 in the big-endian field", said, KEYS_HEARD)
    heard = [text for text in said if KEYS_HEARD in text]
    check("F1 names the keys of a hexadecimal field",
          any("Alt+1 to Alt+4" in text and "Alt+P" in text for text in heard),
          f"Orca said {said}")
    expect_equal("F1 leaves the text and the selection", repr(before),
                 repr((text_of(field), selection_range(field))))


# What Alt+R says in a field after 171 was converted: decimals said as numbers,
# the exponent's sign as a word.
READINGS_HEARD = ("Unsigned: 171; read as binary64: 8.45 times 10 to the power minus "
                  "322.")


def check_readings_key(field, speech):
    before = (text_of(field), selection_range(field))
    said = speech.step(keys("alt+r"), [READINGS_HEARD])
    expect_once("Alt+R in the big-endian field", said, READINGS_HEARD)
    expect_equal("Alt+R leaves the text and the selection", repr(before),
                 repr((text_of(field), selection_range(field))))


def selection_range(field):
    field.clearCache()
    text = field.queryText()
    return text.getSelection(0) if text.getNSelections() > 0 else None


def check_field_keys(tree, speech):
    field = tree.named(FIELD_NAMES[1], pyatspi.ROLE_TEXT)
    if not check("the big-endian field is on the bus", field is not None):
        return
    for key, span, heard in FIELD_KEYS:
        said = speech.step(keys(key), [heard])
        got = wait_until(10, lambda: selection_range(field) == span) and span
        check(f"{key} selects digits {span[0] + 1} to {span[1]}", got == span,
              f"selection {selection_range(field)}")
        expect_once(key, said, heard)
    copied = "copied big-endian: 14 zeros, then A, B"
    said = speech.step(keys("alt+c"), [copied])
    expect_once("Alt+C", said, copied)
    check("Alt+C copies the whole field",
          wait_until(10, lambda: clipboard() == "00000000000000ab"), f"clipboard {clipboard()!r}")
    expect_equal("the copy leaves the field as it was", "00000000000000ab", text_of(field))
    check_help_key(field, speech)
    check_readings_key(field, speech)


def check_rejection(tree, speech):
    # The copied 16 hexadecimal digits are no decimal number. Orca takes
    # Insert for itself, so the paste goes through the context menu.
    speech.step(keys("shift+Tab"), ["171 selected."])
    # Orca's "where am I": the value whole, and no selection the window does not show.
    said = speech.step(keys("KP_Enter"), ["171 selected."])
    expect_heard("where am I", said, ["Decimal text.", "171 selected."])
    # The menu opens on its first item that can be chosen: Cut, as 171 is selected.
    def opening(text):
        return text.startswith("Cut")
    said = speech.step(keys("Menu"), [opening])
    check("the Menu key: the menu's opening is heard", heard(opening, said), f"Orca said {said}")
    said = speech.step(keys("p"), ["00000000000000ab."])
    expect_once("the paste", said, "00000000000000ab")
    decimal = tree.named(FIELD_NAMES[0], pyatspi.ROLE_TEXT)
    check("the context menu pasted",
          wait_until(10, lambda: text_of(decimal) == "00000000000000ab"), repr(text_of(decimal)))
    rejected = "The text is not a decimal number. The value is 0."
    said = speech.step(keys("Return"), [rejected])
    expect_heard("Enter on a text that is no number", said, [rejected])
    expect_once("Enter on a text that is no number", said, "The text is not a decimal number.")
    # Typing clears the mark; that change is nothing to read out.
    said = speech.step(typed("1"), ["1"])
    expect_nothing_like("typing over the rejected text", said, "not a decimal number")
    expect_nothing_like("typing over the rejected text", said, "signed 64-bit integer")
    # Digits beyond the 64-bit range are a number too large, not no number.
    speech.step(typed("9223372036854775808"), ["8"])
    out_of_range = ("The number is out of range: a decimal number lies from -9223372036854775808"
                    " to 9223372036854775807, a hexadecimal one has up to 16 digits."
                    " The value is 0.")
    said = speech.step(keys("Return"), [out_of_range])
    expect_once("Enter on a number beyond the range", said, "out of range")
    expect_nothing_like("Enter on a number beyond the range", said, "not a decimal number")


def reviewed_lines(speech, above):
    """What Orca's flat review reads of the window's last line and the given
    number of lines above it; flat review is left again afterwards. Orca reads
    each line before it says that it leaves, however far a busy machine puts
    it behind the keys, so all it said up to then counts."""
    speech.wait_idle()
    start = len(speech.all())
    speech.step(keys("Insert+KP_Page_Up"), [])
    for _ in range(above):
        speech.step(keys("KP_Home"), [])
    speech.step(keys("KP_Subtract"), ["Leaving flat review."])
    return speech.all()[start:]


def check_panel(tree, speech):
    address = tree.named(WEB_ADDRESS, pyatspi.ROLE_LABEL)
    check("the web address is text", address is not None)
    button = wait_until(30, lambda: (lambda node: node if showing(node) else None)(
        tree.named(SHOW_PANEL, pyatspi.ROLE_PUSH_BUTTON)))
    if not check("the panel folds", button is not None):
        return
    check("the fold is heard", wait_until(10, lambda: "contact panel folded" in speech.all()),
          f"Orca said {speech.all()}")
    address = tree.named(WEB_ADDRESS, pyatspi.ROLE_LABEL)
    check("the folded panel's web address is not showing", not showing(address))
    lines = reviewed_lines(speech, 0)
    check("flat review reads the button the fold shows", any(SHOW_PANEL in line for line in lines),
          f"Orca read {lines}")
    said = speech.step(keys("alt+p"), ["contact panel unfolded"])
    expect_once("Alt+P", said, "contact panel unfolded")
    check("Alt+P unfolds the panel",
          wait_until(10, lambda: showing(tree.named(WEB_ADDRESS, pyatspi.ROLE_LABEL))))
    # The panel's five lines, then the line with its button.
    lines = reviewed_lines(speech, 5)
    for text in (WEB_ADDRESS, HIDE_PANEL):
        check(f"flat review reads {text!r} after the unfold", any(text in line for line in lines),
              f"Orca read {lines}")


def check_little_endian_commit(speech):
    speech.step(keys("shift+Tab"), ["Hexadecimal, little-endian text."])
    speech.step(typed("cd"), ["d"])
    result = "decimal 205, big-endian 14 zeros, then C D"
    said = speech.step(keys("Return"), [result])
    expect_once("Enter in the little-endian field", said, result)
    expect_once("Enter in the little-endian field: the field's widened text", said,
                "cd00000000000000")


LANGUAGE_TABLE = pathlib.Path(__file__).resolve().parents[1] / "window" / "language_table.h"


def c_literals(source):
    """The text of the C string literals in source, joined as the compiler joins them."""
    return "".join(re.sub(r'\\(["\\])', r"\1", literal)
                   for literal in re.findall(r'"((?:[^"\\]|\\.)*)"', source))


def language_row(locale):
    """The fields' names and the commit of 255 in decimal, as the language
    table's row for the locale's language says them."""
    table = LANGUAGE_TABLE.read_text(encoding="utf-8")
    name = locale.split(".")[0]
    for language in (name, name.split("_")[0]):
        row = re.search(r'\.language = "%s",(.*?)\}(,\n\s*//|,?\n\};)' % re.escape(language),
                        table, re.S)
        if row:
            names = re.search(r"\.fieldNames = \{(.*?)\}", row.group(1), re.S).group(1)
            commit = re.search(r"\.decimalCommit = (.*?),\n", row.group(1), re.S).group(1)
            return re.findall(r'"([^"]*)"', names), c_literals(commit)
    return None


def make_locale(locale, scratch):
    """Makes the locale for this run from the system's sources and has every
    process started from here on take it, as on a system that has it."""
    locales = os.path.join(scratch, "locales")
    os.makedirs(locales)
    language, charset = locale.split(".")
    made = subprocess.run(["localedef", "-i", language, "-f", charset,
                           os.path.join(locales, locale)], capture_output=True, text=True)
    if not check(f"the locale {locale} is made", made.returncode in (0, 1),
                 made.stderr.strip()):  # 1: made, with warnings
        return False
    os.environ.update(LOCPATH=locales, LANG=locale, LANGUAGE="", LC_ALL="", LC_MESSAGES="")
    return True


def run_in_language(program, processes, scratch, locale):
    row = language_row(locale)
    if not check(f"the language table has a row for {locale}", row is not None):
        return
    names, commit = row
    if not make_locale(locale, scratch) or not start_accessibility_bus(processes):
        return
    speech = start_reader(processes, scratch, in_english=False)
    if speech is None:
        return
    if start_program(program, processes) is None:
        return
    check(f"the first field is heard by its name, {names[0]!r}",
          wait_until(30, lambda: any(names[0] in text for text in speech.all())),
          f"Orca said {speech.all()}")
    speech.step(typed("255"), ["5"])
    said = speech.step(keys("Return"), [commit])
    expect_once("Enter in the decimal field", said, commit)
    said = speech.step(keys("Tab"), [lambda text: names[1] in text])
    check(f"Tab: the big-endian field is heard by its name, {names[1]!r}",
          any(names[1] in text for text in said), f"Orca said {said}")


def run(program, processes, scratch):
    if not start_accessibility_bus(processes):
        return
    speech = start_reader(processes, scratch)
    if speech is None:
        return
    tree = start_program(program, processes)
    if tree is None:
        return
    check("the window's first field is heard",
          wait_until(30, lambda: "Decimal text." in speech.all()), f"Orca said {speech.all()}")
    check_fields_heard(speech)
    check_field_keys(tree, speech)
    check_rejection(tree, speech)
    check_panel(tree, speech)
    check_little_endian_commit(speech)


def main():
    program = sys.argv[1]
    scratch = os.environ["XDG_RUNTIME_DIR"]
    with Processes() as processes:
        try:
            locale = os.environ.get("BYTELOOM_READER_LOCALE")
            if locale:
                run_in_language(program, processes, scratch, locale)
            else:
                run(program, processes, scratch)
        except Exception as error:  # a broken bus or tool is a failure, not a crash
            check("the run went to its end", False, repr(error))
    if atspi_tree.failed:
        print("--- what Orca said:")
        for text in Speech(os.path.join(scratch, "orca.log")).all():
            print(f"    {text}")
    return tally()


if __name__ == "__main__":
    sys.exit(main())
