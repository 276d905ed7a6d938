#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# The real program with the real accessibility stack, played by an AT-SPI client and by key presses alone.
"""End-to-end test of the game for players without a mouse.

    tst_e2e_accessibility.py PROGRAM

Runs itself again inside a session bus of its own (dbus-run-session), with a scratch home folder. There it
starts a private X server (Xvfb) with a window manager (openbox), asks for the accessibility bus as a screen
reader does (at-spi2-core's bus launcher, activated on the session bus), and starts PROGRAM. Then, through
AT-SPI alone (pyatspi), it finds the game's window by its title and the board's 10 x 10 table, plays a whole
game by key presses (xdotool) and another through the cells' "Place spider" action, and after every move
compares every cell's name, the status, the scores and in the end the result box with an independent model
of the rules; the cells of the last move and of the spiders it turned say so in their descriptions, and each
change of a description is told. Then it opens the menu bar by keys, starts a game against the computer from
it, plays it to the end and reads the result box's line about who won. Every process it starts it stops
again by its process id.

It must run with Debian's own Python, for which python3-pyatspi is installed.
"""

import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

TITLE = " Nearest Neighbour Varnokel Game"
PLACE = "Place spider"
LAST_MOVE = "last move"
TURNED = "turned by the last move"
SCREEN = (1280, 1024)


# --- The rules, told again in plain Python --------------------------------------------------------------------


class Model:
    """The board as a 12 x 12 grid with its ring of hidden cells: '.', 'Y' or 'R'; Yellow moves first."""

    OFFSETS = (1, -1, 11, 12, 13, -11, -12, -13)

    def __init__(self):
        self.cells = ["."] * 144
        self.yellow_to_move = True
        self.moves = 0

    @staticmethod
    def playable(i):
        return 1 <= i // 12 <= 10 and 1 <= i % 12 <= 10

    def play(self, i):
        """Plays cell i; returns the cells whose spiders turned."""
        assert self.playable(i) and self.cells[i] == "."
        mover, other = ("Y", "R") if self.yellow_to_move else ("R", "Y")
        self.cells[i] = mover
        turned = [i + d for d in self.OFFSETS if self.cells[i + d] == other]
        for j in turned:
            self.cells[j] = mover
        self.yellow_to_move = not self.yellow_to_move
        self.moves += 1
        return turned

    def yellow_count(self):
        return self.cells.count("Y")

    def cell_name(self, i):
        content = {".": "empty", "Y": "yellow spider", "R": "red spider"}[self.cells[i]]
        return f"row {i // 12}, column {i % 12}, {content}"


def side(yellow):
    return "Yellow" if yellow else "Red"


def move_sentence(mover_yellow, i, turned, model):
    """The status after a move, as the issue words it."""
    colour = "red" if mover_yellow else "yellow"
    count = len(turned)
    spiders = f"no {colour} spiders" if count == 0 else f"{count} {colour} spider{'s' if count != 1 else ''}"
    text = f"{side(mover_yellow)} at row {i // 12}, column {i % 12} turned {spiders}."
    if model.moves < 100:
        return f"{text} {side(model.yellow_to_move)} to move."
    yellow = model.yellow_count()
    result = "a draw" if yellow == 50 else "Yellow wins" if yellow > 50 else "Red wins"
    return f"{text} Game over: Yellow {yellow}, Red {100 - yellow}, {result}."


def result_texts(yellow):
    if yellow == 50:
        return "The Match is A DRAW !!!", " What an INCREDIBLE MATCH !!!"
    winner = "Yellow" if yellow > 50 else "Red"
    return f"WINNER:  The {winner} Spider !!!", " and the victorious winner is ... "


def result_line(yellow):
    """The line under the result box's prompt in a game of two people: both scores, the winner's first."""
    if yellow >= 50:
        return f"Yellow {yellow} : Red {100 - yellow}."
    return f"Red {100 - yellow} : Yellow {yellow}."


# --- Processes -------------------------------------------------------------------------------------------------


def stop(process):
    """Ends a process we started, by its id, and waits for it."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=5)


def stop_pid(pid):
    """Ends a process that D-Bus started for us, by its id: it is not our child, so we watch it go."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)


def outside(program):
    """Starts the test again inside a session bus of its own, with a scratch home."""
    with tempfile.TemporaryDirectory(prefix="varnokel-a11y-") as home:
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "SESSION_MANAGER",
                            "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "NO_AT_BRIDGE")}
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=runtime,
                   XDG_CACHE_HOME=os.path.join(home, "cache"))
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                    "--inside", program], env=env)
        try:
            return session.wait(timeout=300)
        finally:
            stop(session)


# --- The test, inside the session bus -----------------------------------------------------------------------

PROGRAM = None


class Session:
    """The X server, the window manager, the accessibility bus and the game, started once for all tests."""

    def __init__(self):
        self.server = self.window_manager = self.game = None
        self.services = []

    def start(self):
        """The X server, the window manager and the accessibility bus, as a screen reader finds them."""
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
             "-noreset", "-ardelay", "30000"], stdout=subprocess.PIPE)
        display = self.server.stdout.readline().decode().strip()
        if not display.isdigit():
            raise RuntimeError("the X server tells no display")
        os.environ["DISPLAY"] = f":{display}"

        rc = os.path.join(os.environ["HOME"], "rc.xml")
        with open(rc, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">'
                    '<focus><focusNew>yes</focusNew></focus>'
                    '<keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>'
                    '</openbox_config>\n')
        self.window_manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", rc])
        wait_for(lambda: b"window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), 10,
                 "the window manager runs")

        # As a screen reader does when it starts: the accessibility bus comes up on request, and programs
        # started from now on expose themselves on it.
        from gi.repository import Gio, GLib
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 10000, None)
        self.note_service(bus, "org.a11y.Bus")
        address = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
        self.a11y_bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def start_game(self):
        """Starts the game; whoever listens to its events registers first, so the game hears of them when it
        asks, and cannot miss a listener that registers while it comes up."""
        self.game = subprocess.Popen([PROGRAM], env=dict(os.environ))

    def note_service(self, bus, name):
        """Remembers the process behind a bus name that D-Bus started for us, to stop it in the end."""
        from gi.repository import Gio, GLib
        try:
            pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
                                GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
        except GLib.Error:
            return
        if pid not in self.services:
            self.services.append(pid)

    def stop(self):
        stop(self.game)
        if getattr(self, "a11y_bus", None) is not None:
            self.note_service(self.a11y_bus, "org.a11y.atspi.Registry")
        from gi.repository import Gio
        self.note_service(Gio.bus_get_sync(Gio.BusType.SESSION, None), "ca.desrt.dconf")
        for pid in reversed(self.services):
            stop_pid(pid)
        stop(self.window_manager)
        stop(self.server)


def run(arguments):
    return subprocess.run(arguments, capture_output=True, timeout=10, check=False).stdout


def wait_for(condition, seconds, what):
    """Waits, handling the accessibility events meanwhile, until condition() holds; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for: {what}")
        time.sleep(0.002)


def pump():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Events:
    """The events a screen reader listens to, as they arrive."""

    def __init__(self):
        self.names = []  # (object, new name) of accessible-name changes
        self.described = []  # objects whose description changed
        self.focused = []  # objects that got the focus

    def start(self, pyatspi):
        self.pyatspi = pyatspi
        pyatspi.Registry.registerEventListener(self.on_name, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self.on_description, "object:property-change:accessible-description")
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_name(self, event):
        try:
            self.names.append((event.source, event.source.name))
        except Exception:  # the object may be gone already
            pass

    def on_description(self, event):
        self.described.append(event.source)

    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused.append(event.source)


class TestAccessibleGame(unittest.TestCase):
    """Ordered steps on one running game: start-up, a game by keys, a game by actions, closing."""

    session = None
    marks = {}  # the descriptions the cells' marks give them now, by cell

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            cls.session.start()
            import pyatspi
            cls.pyatspi = pyatspi
            cls.events = Events()
            cls.events.start(pyatspi)
            cls.session.start_game()
            cls.app, cls.frame = wait_for(cls.find_window, 20, "the game's window on the accessibility bus")
            cls.table = cls.find(cls.frame, pyatspi.ROLE_TABLE)
            # The table's children by index, row by row: the same objects all along.
            cls.cells = [cls.table.getChildAtIndex(k) for k in range(cls.table.childCount)]
            cls.status = cls.find(cls.frame, pyatspi.ROLE_STATUS_BAR)
            cls.labels = {c.name.split(":")[0]: c for c in cls.descendants(cls.frame)
                          if c.getRole() == pyatspi.ROLE_LABEL and c.name.endswith("score: 0")}
            cls.window = run(["xdotool", "search", "--onlyvisible", "--pid", str(cls.session.game.pid)]).split()[0]
        except BaseException:
            cls.session.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    # -- finding things

    @classmethod
    def find_window(cls):
        desktop = cls.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.getRole() == cls.pyatspi.ROLE_FRAME and window.name == TITLE:
                    return app, window
        return None

    @classmethod
    def descendants(cls, root):
        for child in root:
            if child is None:
                continue
            yield child
            yield from cls.descendants(child)

    @classmethod
    def find(cls, root, role):
        found = [c for c in cls.descendants(root) if c.getRole() == role]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} objects of role {role}")
        return found[0]

    def cell(self, i):
        return self.table.queryTable().getAccessibleAt(i // 12 - 1, i % 12 - 1)

    def alert(self):
        from gi.repository import GLib
        for window in self.app:
            try:
                if window is not None and window.getRole() == self.pyatspi.ROLE_ALERT:
                    return window
            except GLib.Error:
                pass  # a box that closed since the list was read
        return None

    # -- checks

    def check_board(self, model, sentence, marks=None):
        """Every cell's name as the model says and its description as its marks say, the status sentence, and
        the scores."""
        marks = marks or {}
        wait_for(lambda: self.status.name == sentence, 10, f"the status {sentence!r}, not {self.status.name!r}")
        names = [c.name for c in self.cells]
        expected = [model.cell_name(12 * (k // 10 + 1) + k % 10 + 1) for k in range(100)]
        self.assertEqual(names, expected)
        descriptions = [c.description for c in self.cells]
        self.assertEqual(descriptions, [marks.get(12 * (k // 10 + 1) + k % 10 + 1, "") for k in range(100)])
        self.assertEqual(self.status.description, sentence)
        scores = ("0", "0") if model.moves < 100 else (str(model.yellow_count()), str(100 - model.yellow_count()))
        self.assertEqual(self.labels["yellow score"].name, f"yellow score: {scores[0]}")
        self.assertEqual(self.labels["red score"].name, f"red score: {scores[1]}")

    def wait_for_move(self, model, i, mover_yellow, turned):
        """The window has shown the move on cell i; checks everything against the model."""
        sentence = move_sentence(mover_yellow, i, turned, model)
        # The screen reader is told: the status sends a name change with the new sentence.
        wait_for(lambda: any(s == sentence for _, s in self.events.names), 10, f"a name change to {sentence!r}")
        self.events.names.clear()
        # Each cell whose marks changed tells of its new description.
        marks = {i: LAST_MOVE, **{j: TURNED for j in turned}}
        changed = {j for j in set(marks) | set(self.marks) if marks.get(j, "") != self.marks.get(j, "")}
        wait_for(lambda: changed <= self.described_cells(), 10, f"description changes of cells {sorted(changed)}")
        self.events.described.clear()
        type(self).marks = marks
        self.check_board(model, sentence, marks)
        # A filled cell offers no action any more.
        self.assertEqual(self.cell(i).queryAction().nActions, 0)

    def answer_result_box(self, model, by_key):
        prompt, title = result_texts(model.yellow_count())
        alert = wait_for(self.alert, 10, "the result box")
        self.assertEqual(alert.name, title)
        line = result_line(model.yellow_count())
        self.assertEqual(alert.description, f"{prompt} {line}")
        labels = [c.name for c in self.descendants(alert) if c.getRole() == self.pyatspi.ROLE_LABEL]
        self.assertIn(prompt, labels)
        self.assertIn(line, labels)
        if by_key:
            # Qt's accessibility bridge holds each key until the registry has answered, and drops without
            # freeing a key whose receiver has gone by then: Return is let go only once the box it closes is
            # gone, so that its release goes to the window, which stays. (The X server repeats a held key only
            # after 30 s.)
            run(["xdotool", "keydown", "Return"])
            wait_for(lambda: self.alert() is None, 10, "the result box closes")
            run(["xdotool", "keyup", "Return"])
        else:
            buttons = [c for c in self.descendants(alert) if c.getRole() == self.pyatspi.ROLE_PUSH_BUTTON]
            self.assertEqual([b.name for b in buttons], ["OK"])
            action = buttons[0].queryAction()
            action.doAction([action.getName(k) for k in range(action.nActions)].index("Press"))
        wait_for(lambda: self.alert() is None, 10, "the result box closes")

    def described_cells(self):
        return {12 * (k // 10 + 1) + k % 10 + 1 for k, c in enumerate(self.cells) if c in self.events.described}

    def focused_cell(self):
        focused = [k for k, c in enumerate(self.cells) if c.getState().contains(self.pyatspi.STATE_FOCUSED)]
        return [12 * (k // 10 + 1) + k % 10 + 1 for k in focused]

    def keys(self, *names):
        run(["xdotool", "key", "--delay", "5", *names])

    # -- the steps, in order

    def test_1_tree_at_start(self):
        pyatspi = self.pyatspi
        self.assertEqual(self.frame.name, TITLE)
        table = self.table.queryTable()
        self.assertEqual((table.nRows, table.nColumns), (10, 10))
        self.assertEqual(self.table.name, "100 Moves Game Board")
        self.assertEqual(len(self.cells), 100)
        for k, cell in enumerate(self.cells):
            self.assertEqual(cell.getRole(), pyatspi.ROLE_TABLE_CELL)
            self.assertEqual((table.getRowAtIndex(k), table.getColumnAtIndex(k)), divmod(k, 10))
            self.assertEqual(table.getAccessibleAt(k // 10, k % 10), cell)
            extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.assertEqual((extents.width, extents.height), (48, 48))
        # The ring cells are nowhere: the only table cells in the window are the table's hundred, and
        # everything that shows has a name and a place of some size on the screen.
        cells = [c for c in self.descendants(self.frame) if c.getRole() == pyatspi.ROLE_TABLE_CELL]
        self.assertEqual(len(cells), 100)
        for c in self.descendants(self.frame):
            self.assertNotEqual(c.name, "", c.getRoleName())
            if c.getState().contains(pyatspi.STATE_SHOWING) and "Component" in pyatspi.listInterfaces(c):
                extents = c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                self.assertTrue(extents.width > 0 and extents.height > 0, c.name)
        self.assertEqual(set(self.labels), {"yellow score", "red score"})
        self.assertEqual(self.status.name, "Yellow to move.")
        texts = [c.name for c in self.descendants(self.frame)]
        self.assertIn("next to move: yellow spider", texts)
        self.assertTrue(any(t.startswith("The nearest neighbour spiders change colour") for t in texts))
        start = [c for c in self.descendants(self.frame) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual([b.name for b in start], ["Start Game"])
        self.assertTrue(start[0].getState().contains(pyatspi.STATE_FOCUSED))
        self.check_board(Model(), "Yellow to move.")

    def test_2_game_by_keys(self):
        run(["xdotool", "windowactivate", "--sync", self.window])
        # One Tab from Start Game puts the focus on the board, on row 1, column 1.
        self.events.focused.clear()
        self.keys("Tab")
        wait_for(lambda: self.focused_cell() == [13], 10, "the focus on row 1, column 1")
        wait_for(lambda: self.events.focused and self.events.focused[-1] == self.cell(13), 10,
                 "a focus event for row 1, column 1")

        model = Model()
        order = list(range(144))
        order = [i for i in order if Model.playable(i)]
        random.Random(11).shuffle(order)
        at = 13
        for move, i in enumerate(order):
            keys = []
            # By whole rows first, then within the row; the row's ends and the board's corners have keys.
            if i == 13 and at != 13:
                keys.append("ctrl+Home")
            elif i == 130 and at != 130:
                keys.append("ctrl+End")
            else:
                rows = i // 12 - at // 12
                keys += ["Down" if rows > 0 else "Up"] * abs(rows)
                column = i % 12
                if column == 1 and at % 12 != 1:
                    keys.append("Home")
                elif column == 10 and at % 12 != 10:
                    keys.append("End")
                else:
                    columns = column - at % 12
                    keys += ["Right" if columns > 0 else "Left"] * abs(columns)
            # Now and then a step against the board's edge, which stays where it is.
            if move % 9 == 4:
                edge = {1: "Up", 10: "Down"}.get(i // 12) or {1: "Left", 10: "Right"}.get(i % 12)
                if edge:
                    keys.append(edge)
            if keys:
                self.keys(*keys)
            at = i
            wait_for(lambda: self.focused_cell() == [i], 10, f"the focus on cell {i}")
            mover = model.yellow_to_move
            turned = model.play(i)
            self.keys("space" if move % 2 else "Return")
            if model.moves == 100:
                self.answer_result_box(model, by_key=True)
            self.wait_for_move(model, i, mover, turned)
            if move % 13 == 7:
                # Space on a filled cell changes nothing. The key after it is handled after it, so once the
                # focus cell has moved on, the board shows whether Space did anything.
                corner = 130 if i == 13 else 13
                self.keys("space", "ctrl+End" if corner == 130 else "ctrl+Home")
                wait_for(lambda: self.focused_cell() == [corner], 10, "the focus in the board's corner")
                at = corner
                self.check_board(model, move_sentence(mover, i, turned, model), self.marks)

        # Back to Start Game, which takes Return: a new game, and the focus cell stays where it was.
        self.keys("shift+Tab")
        wait_for(lambda: not self.focused_cell(), 10, "the focus off the board")
        self.keys("Return")
        type(self).marks = {}
        self.check_board(Model(), "New game. Yellow to move.")
        self.keys("Tab")
        wait_for(lambda: self.focused_cell() == [at], 10, "the focus back on the last focus cell")
        self.keys("shift+Tab")

    def test_3_game_by_actions(self):
        model = Model()
        order = [i for i in range(144) if Model.playable(i)]
        random.Random(7).shuffle(order)
        for i in order:
            cell = self.cell(i)
            action = cell.queryAction()
            names = [action.getName(k) for k in range(action.nActions)]
            self.assertEqual(names, [PLACE])
            mover = model.yellow_to_move
            turned = model.play(i)
            action.doAction(names.index(PLACE))
            if model.moves == 100:
                self.answer_result_box(model, by_key=False)
            self.wait_for_move(model, i, mover, turned)
        self.assertEqual(self.focused_cell(), [])

    def test_4_game_against_the_computer_from_the_menu_bar(self):
        pyatspi = self.pyatspi
        run(["xdotool", "windowactivate", "--sync", self.window])
        # Play, Opponent, The Computer Plays Red, by their mnemonics; the game before has ended, so the choice
        # waits for the next game, which the Game menu's New Game starts.
        self.keys("alt+p")
        wait_for(lambda: self.showing_menu("Play"), 10, "the Play menu open")
        self.keys("o")
        wait_for(lambda: self.showing_menu("Opponent"), 10, "the Opponent menu open")
        self.keys("r")
        wait_for(lambda: not self.showing_menu("Play"), 10, "the menus closed")
        self.keys("alt+g")
        wait_for(lambda: self.showing_menu("Game"), 10, "the Game menu open")
        self.keys("n")
        wait_for(lambda: self.status.name == "New game. Yellow to move.", 10, "a new game")

        def empty_cells():
            return [c for c in self.cells if c.name.endswith(", empty")]

        def playable():
            """The empty cells that offer the action: the person may move."""
            return [c for c in empty_cells() if c.queryAction().nActions == 1]

        alert = None
        while alert is None:
            cells = wait_for(lambda: playable() or self.alert(), 30, "the person's turn or the result")
            if not isinstance(cells, list):
                alert = cells
                break
            before = len(empty_cells())
            action = cells[0].queryAction()
            action.doAction(0)
            # The person's move, then the computer's half a second later at the earliest.
            wait_for(lambda: len(empty_cells()) <= before - 2 or self.alert(), 30, "the computer's reply")
            alert = self.alert()
        yellow = sum(1 for c in self.cells if c.name.endswith("yellow spider"))
        red = 100 - yellow
        labels = [c.name for c in self.descendants(alert) if c.getRole() == pyatspi.ROLE_LABEL]
        line = [t for t in labels if re.fullmatch(r"(Red|Yellow) \d+ : (Yellow|Red) \d+\..*", t)]
        self.assertEqual(len(line), 1, labels)
        if yellow == red:
            expected = f"Yellow 50 : Red 50. A draw against the computer (Medium)."
        elif red > yellow:
            expected = f"Red {red} : Yellow {yellow}. The computer (Medium) wins."
        else:
            expected = f"Yellow {yellow} : Red {red}. You win against the computer (Medium)."
        self.assertEqual(line[0], expected)
        self.assertIn(expected, alert.description)
        buttons = [c for c in self.descendants(alert) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        action = buttons[0].queryAction()
        action.doAction([action.getName(k) for k in range(action.nActions)].index("Press"))
        wait_for(lambda: self.alert() is None, 10, "the result box closes")

    def showing_menu(self, name):
        """True while the menu of that name is open."""
        from gi.repository import GLib
        for window in self.app:
            try:
                if window is None:
                    continue
                for c in [window, *self.descendants(window)]:
                    if (c.getRole() == self.pyatspi.ROLE_POPUP_MENU and c.name == name
                            and c.getState().contains(self.pyatspi.STATE_SHOWING)):
                        return True
            except GLib.Error:
                pass  # a menu that closed since the list was read
        return False

    def test_5_closes(self):
        run(["xdotool", "windowactivate", "--sync", self.window])
        # Alt reaches the game, F4 only the window manager, which closes the window. Alt is held a moment
        # first, so that the accessibility bridge has its answer for it before the game ends (see above).
        run(["xdotool", "keydown", "alt"])
        time.sleep(0.5)
        run(["xdotool", "key", "F4"])
        try:
            self.assertEqual(self.session.game.wait(timeout=10), 0)
        finally:
            run(["xdotool", "keyup", "alt"])


def main():
    global PROGRAM
    if len(sys.argv) == 2:
        return outside(sys.argv[1])
    if len(sys.argv) != 3 or sys.argv[1] != "--inside":
        print(__doc__, file=sys.stderr)
        return 2
    PROGRAM = sys.argv[2]
    # pyatspi calls functions of libatspi that it deprecates itself.
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    warnings.filterwarnings("ignore", category=ImportWarning)
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False, warnings=False).result
    return 0 if result.wasSuccessful() and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
