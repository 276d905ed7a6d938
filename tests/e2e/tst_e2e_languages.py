#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# The real program in German and in Japanese on a real X server, read from the screen and by a screen reader.
"""End-to-end test of the game in the desktop's language.

    tst_e2e_languages.py PROGRAM TRANSLATIONS ARTEFACTS

Inside a session bus of its own (as tst_e2e_accessibility.py, whose X server, window manager and
accessibility bus it starts the same way), it starts PROGRAM in English, in German and in Japanese (LANGUAGE
and LANG in its environment) with a record of 99 moves, so that one click ends the game. Each time it finds
the window by its title in that language, read from TRANSLATIONS/varnokel_<language>.ts; every label and
button of the form reads as the translation file has it, its pixels differ from the English run's where its
text does, and no caption's ink reaches its control's right edge further than in English. One click on the
last empty cell opens the result box, whose title, prompt and scores read as the translation has them and
whose lines are not cut. In German every cell's name is the one the translation gives. Screenshots of the
window and the result box go to ARTEFACTS.
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import warnings
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_e2e_accessibility as a11y  # noqa: E402  the session, the waits and the process handling

PROGRAM = TRANSLATIONS = ARTEFACTS = None
SCREEN = a11y.SCREEN
TITLE = " Nearest Neighbour Varnokel Game"
LOCALES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8", "ja": "ja_JP.UTF-8"}


def record():
    """99 moves row by row, a1 to i10: j10 is left for the click that ends the game."""
    moves = [f"{'abcdefghij'[column]}{row}" for row in range(1, 11) for column in range(10)][:99]
    numbered = [f"{k + 1}. {m}" for k, m in enumerate(moves)]
    lines = [" ".join(numbered[k:k + 10]) for k in range(0, 99, 10)]
    return ("# Varnokel game record\nFormat: 1\nYellow: person\nRed: person\nResult: unfinished after 99 moves\n\n"
            + "\n".join(lines) + "\n")


class Translation:
    """The finished messages of a .ts file, by context and source; English has none and gives the source."""

    def __init__(self, language):
        self.messages = {}
        if language == "en":
            return
        for context in ElementTree.parse(os.path.join(TRANSLATIONS, f"varnokel_{language}.ts")).getroot():
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") is None and translation.text:
                    self.messages[(name, message.findtext("source"))] = translation.text

    def text(self, context, source, *values):
        text = self.messages.get((context, source), source)
        for k, value in enumerate(values, 1):
            text = text.replace(f"%{k}", value)
        return text

    def any_context(self, name):
        """Every translation of a source, whatever its context, that gives the accessible name `name` of a
        control: its access key mark taken out ("&Start Game", "ゲーム開始(&S)"), its runs of spaces one."""
        found = set()
        for (_, source), translation in self.messages.items():
            if " ".join(source.replace("&", "").split()) == " ".join(name.split()):
                found |= {translation.replace("&", ""), re.sub(r"\(&.\)", "", translation).replace("&", "")}
        return found or {name}


def screenshot():
    """The whole screen as rows of RGB bytes."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True,
                          timeout=30, check=True).stdout
    if len(data) != SCREEN[0] * SCREEN[1] * 3:
        raise AssertionError(f"a screenshot of {len(data)} bytes")
    return data


def pixels(shot, x, y, width, height):
    """The pixels of a rectangle of the screen, row by row, as (r, g, b) tuples."""
    out = []
    for row in range(max(y, 0), min(y + height, SCREEN[1])):
        start = (row * SCREEN[0] + max(x, 0)) * 3
        end = (row * SCREEN[0] + min(x + width, SCREEN[0])) * 3
        out.append([tuple(shot[k:k + 3]) for k in range(start, end, 3)])
    return out


def cut_ink(shot, extents):
    """How many pixels of ink (of colours other than the one most of the control has) stand on the edge
    where a caption that does not fit is cut: the last column for a caption of one line, the last row for
    one wrapped to several (whose lines may fill the width, as Japanese does)."""
    area = pixels(shot, extents.x, extents.y, extents.width, extents.height)
    counts = {}
    for row in area:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    if not counts:
        return 0
    background = max(counts, key=counts.get)
    inked = [any(p != background for p in row) for row in area]
    bands = sum(1 for k, ink in enumerate(inked) if ink and (k == 0 or not inked[k - 1]))
    if bands > 1:
        return sum(1 for p in area[-1] if p != background)
    return sum(1 for row in area if row and row[-1] != background)


class Run:
    """One start of the game in one language, with what was read of it."""

    def __init__(self, session, language, home):
        self.session, self.language = session, language
        self.translation = Translation(language)
        path = os.path.join(home, "ninety-nine.varnokel")
        with open(path, "w", encoding="utf-8") as f:
            f.write(record())
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        env.update(LANGUAGE=language, LANG=LOCALES[language])
        session.game = subprocess.Popen([PROGRAM, path], env=env)
        self.title = self.translation.text("GameWindow", TITLE)
        self.app, self.frame = a11y.wait_for(self.find_window, 30, f"the window {self.title!r}")
        self.window = a11y.run(["xdotool", "search", "--onlyvisible", "--pid", str(session.game.pid)]).split()[0]
        a11y.run(["xdotool", "mousemove", "1", "1"])

    def find_window(self):
        for app in a11y.pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.getRole() == a11y.pyatspi.ROLE_FRAME and window.name == self.title:
                    return app, window
        return None

    def controls(self):
        """The form's labels and buttons that show, with their names and places on the screen."""
        pyatspi = a11y.pyatspi
        found = []
        for c in TestLanguages.descendants(self.frame):
            if c.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and c.getState().contains(
                    pyatspi.STATE_SHOWING):
                found.append((c.name, c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
        return found

    def stop(self):
        a11y.stop(self.session.game)
        self.session.game = None


class TestLanguages(unittest.TestCase):
    session = None
    english = None

    @classmethod
    def setUpClass(cls):
        cls.session = a11y.Session()
        cls.home = tempfile.mkdtemp(prefix="varnokel-languages-")
        try:
            cls.session.start()
            import pyatspi
            a11y.pyatspi = pyatspi
            # The same listener the accessibility test registers, so that the game exposes itself.
            a11y.Events().start(pyatspi)
            run = Run(cls.session, "en", cls.home)
            try:
                cls.english = cls.read(run)
            finally:
                run.stop()
        except BaseException:
            cls.session.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    @staticmethod
    def descendants(root):
        for child in root:
            if child is None:
                continue
            yield child
            yield from TestLanguages.descendants(child)

    @classmethod
    def read(cls, run):
        """The form's controls and a screenshot once the window shows the record's last position."""
        a11y.wait_for(lambda: sum(1 for c in cls.cells(run) if c.name) == 100, 20, "the board's cells")
        a11y.run(["xdotool", "windowactivate", "--sync", run.window])
        subprocess.run(["import", "-window", run.window, os.path.join(ARTEFACTS, f"window-{run.language}.png")],
                       timeout=30, check=True)
        board = [c for c in cls.descendants(run.frame) if c.getRole() == a11y.pyatspi.ROLE_TABLE][0]
        return {"controls": run.controls(), "shot": screenshot(),
                "board": board.queryComponent().getExtents(a11y.pyatspi.DESKTOP_COORDS)}

    @staticmethod
    def cells(run):
        table = [c for c in TestLanguages.descendants(run.frame) if c.getRole() == a11y.pyatspi.ROLE_TABLE]
        return [table[0].getChildAtIndex(k) for k in range(table[0].childCount)] if table else []

    def play_in(self, language):
        run = Run(self.session, language, self.home)
        try:
            self.check_game(run)
        finally:
            run.stop()

    def check_game(self, run):
        shown = self.read(run)
        english = self.english
        self.assertEqual(len(shown["controls"]), len(english["controls"]))
        changed = 0
        for (name, extents), (english_name, english_extents) in zip(shown["controls"], english["controls"]):
            # The form stands where it did, below a menu bar whose height follows its font.
            self.assertEqual((extents.x - shown["board"].x, extents.y - shown["board"].y, extents.width,
                              extents.height),
                             (english_extents.x - english["board"].x, english_extents.y - english["board"].y,
                              english_extents.width, english_extents.height), english_name)
            wanted = {" ".join(w.split()) for w in run.translation.any_context(english_name)}
            if english_name.endswith(": 0") or english_name.isdigit():
                continue  # a score, named with its value
            self.assertIn(name, wanted, english_name)
            if name == english_name:
                continue
            # The translated caption shows where the English one did, and runs out of its control no more.
            area = pixels(shown["shot"], extents.x, extents.y, extents.width, extents.height)
            english_area = pixels(english["shot"], english_extents.x, english_extents.y, extents.width, extents.height)
            self.assertNotEqual(area, english_area, f"{name!r} looks as {english_name!r} does")
            changed += 1
            self.assertLessEqual(cut_ink(shown["shot"], extents),
                                 cut_ink(english["shot"], english_extents),
                                 f"{name!r} is cut at the edge of its control")
        # The title, the start button and the rules, each translated.
        self.assertGreaterEqual(changed, 3)

        # One click on the last empty cell ends the game.
        cells = self.cells(run)
        last = cells[99].queryComponent().getExtents(a11y.pyatspi.DESKTOP_COORDS)
        a11y.run(["xdotool", "mousemove", str(last.x + last.width // 2), str(last.y + last.height // 2), "click", "1"])
        a11y.run(["xdotool", "mousemove", "1", "1"])
        alert = a11y.wait_for(lambda: self.alert(run), 20, "the result box")
        t = run.translation
        self.assertEqual(alert.name, t.text("Texts", " and the victorious winner is ... "))
        prompt = t.text("Texts", "WINNER:  The Red Spider !!!")
        scores = t.text("Texts", "Red %1 : Yellow %2.", "60", "40")
        labels = [c for c in self.descendants(alert) if c.getRole() == a11y.pyatspi.ROLE_LABEL and c.name]
        self.assertIn(prompt, [c.name for c in labels])
        self.assertIn(scores, [c.name for c in labels])
        boxes = a11y.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.session.game.pid)]).split()
        box = [w for w in boxes if w != run.window]
        self.assertTrue(box, "the result box is a window of its own")
        a11y.wait_for(lambda: all(c.queryComponent().getExtents(a11y.pyatspi.DESKTOP_COORDS).width > 0
                                  for c in labels), 10, "the result box laid out")
        a11y.run(["xdotool", "windowactivate", "--sync", box[-1]])
        subprocess.run(["import", "-window", box[-1], os.path.join(ARTEFACTS, f"result-{run.language}.png")],
                       timeout=30, check=True)
        shot = screenshot()
        for label in labels:
            extents = label.queryComponent().getExtents(a11y.pyatspi.DESKTOP_COORDS)
            if label.name:
                self.assertEqual(cut_ink(shot, extents), 0, f"{label.name!r} is cut at its right edge")
        if run.language == "de":
            self.check_cell_names(run, cells)

    def alert(self, run):
        from gi.repository import GLib
        for window in run.app:
            try:
                if window is not None and window.getRole() == a11y.pyatspi.ROLE_ALERT:
                    return window
            except GLib.Error:
                pass
        return None

    def check_cell_names(self, run, cells):
        """Every cell as a screen reader reads it: the German words of the translation, the last one Red's."""
        t = run.translation
        names = [c.name for c in cells]
        words = {t.text("Texts", w) for w in ("empty", "yellow spider", "red spider")}
        self.assertNotIn("empty", words)
        for k, name in enumerate(names):
            row, column = k // 10 + 1, k % 10 + 1
            head = t.text("Texts", "row %1, column %2, %3", str(row), str(column), "")
            self.assertTrue(name.startswith(head), f"{name!r} is not {head!r}...")
            self.assertIn(name[len(head):], words, name)
        self.assertEqual(names[99], t.text("Texts", "row %1, column %2, %3", "10", "10", t.text("Texts", "red spider")))

    def test_german(self):
        self.play_in("de")

    def test_japanese(self):
        self.play_in("ja")


def outside(arguments):
    """Starts the test again inside a session bus of its own, with a scratch home, as the accessibility test
    does."""
    with tempfile.TemporaryDirectory(prefix="varnokel-languages-") as home:
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "SESSION_MANAGER",
                            "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "NO_AT_BRIDGE")}
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=runtime,
                   XDG_CACHE_HOME=os.path.join(home, "cache"))
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                    "--inside", *arguments], env=env)
        try:
            return session.wait(timeout=300)
        finally:
            a11y.stop(session)


def main():
    global PROGRAM, TRANSLATIONS, ARTEFACTS
    if len(sys.argv) == 4:
        os.makedirs(sys.argv[3], exist_ok=True)
        return outside(sys.argv[1:])
    if len(sys.argv) != 5 or sys.argv[1] != "--inside":
        print(__doc__, file=sys.stderr)
        return 2
    PROGRAM, TRANSLATIONS, ARTEFACTS = sys.argv[2:5]
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    warnings.filterwarnings("ignore", category=ImportWarning)
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False, warnings=False).result
    return 0 if result.wasSuccessful() and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
