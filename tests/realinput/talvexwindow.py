"""The talvex main window on a real X server, seen from outside: where its
controls and cells are on the screen, and what it draws there."""

import os
import subprocess
import time

from xsession import wait_until

# Where the controls sit in the window, in pixels (two per dialog unit).
OPEN_BUTTON = (916 + 47, 626 + 19)
SAVE_BUTTON = (1060 + 47, 626 + 19)
SAT_GRID = (6, 8, 924, 608)
TP_GRID = (934, 8, 256, 608)
SAT_COLUMN_WIDTHS = [30, 210, 45, 40, 105, 82, 88, 58, 58, 95, 0, 92]
TP_COLUMN_WIDTHS = [30, 90, 44, 90]

# Satellite columns.
NO, NAME, LONG, DIR, LNB_TYPE, LO_LOW, LO_HIGH = range(7)
# Transponder columns.
TP_NO, FREQ, POL, SR = range(4)

WHITE = (255, 255, 255)
GRID_LINE = (199, 199, 199)


class Grid:
    def __init__(self, window, frame, widths):
        self.window = window
        self.frame = frame
        self.widths = widths
        self.first_row_top = None
        self.pitch = None

    def _measure(self):
        # The horizontal grid lines below the rows give the row pitch; the
        # first row starts one pitch above the first line.
        x, y = self.window.to_screen(self.frame[0] + 1 + 24, self.frame[1])
        column = [row[0] for row in self.window.x.pixels(x, y, 1, self.frame[3])]
        lines = [i for i, pixel in enumerate(column) if pixel == GRID_LINE]
        if len(lines) < 2:
            raise AssertionError('no rows to measure in the grid')
        self.pitch = lines[1] - lines[0]
        self.first_row_top = lines[0] - self.pitch + 1

    def cell(self, row, column):
        """The screen point at the middle of a cell."""
        if self.pitch is None:
            self._measure()
        left = self.frame[0] + 1 + sum(self.widths[:column])
        top = self.frame[1] + self.first_row_top + row * self.pitch
        return self.window.to_screen(left + self.widths[column] // 2, top + self.pitch // 2)

    def below_rows(self):
        return self.window.to_screen(self.frame[0] + 40, self.frame[1] + self.frame[3] - 6)

    def highlighted_rows(self, count, column=None):
        """Rows among the first count drawn in the highlight colour: in the No
        column, or below the text of another column."""
        if self.pitch is None:
            self._measure()
        left = 24 if column is None else sum(self.widths[:column]) + self.widths[column] // 2
        below_text = self.pitch // 2 if column is None else self.pitch - 3
        x, y = self.window.to_screen(self.frame[0] + 1 + left, self.frame[1])
        pixels = [row[0] for row in self.window.x.pixels(x, y, 1, self.frame[3])]
        rows = []
        for row in range(count):
            r, g, b = pixels[self.first_row_top + row * self.pitch + below_text]
            if b > r + 60:
                rows.append(row)
        return rows


class TalvexWindow:
    def __init__(self, x, binary, files=()):
        self.x = x
        self.process = subprocess.Popen([binary, *files], env=x.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_until(self._find_window, 'the Talvex window')
        x.wait_active('Talvex')
        self.origin = x.geometry(self.window)[:2]
        self.sat = Grid(self, SAT_GRID, SAT_COLUMN_WIDTHS)
        self.tp = Grid(self, TP_GRID, TP_COLUMN_WIDTHS)

    def _find_window(self):
        found = self.x.run('xdotool', 'search', '--all', '--onlyvisible', '--pid', str(self.process.pid),
                           '--name', '^Talvex$', check=False).split()
        return found[0] if found else None

    def windows(self):
        """Every main window the program shows."""
        return self.x.run('xdotool', 'search', '--all', '--onlyvisible', '--pid', str(self.process.pid),
                          '--name', '^Talvex$', check=False).split()

    def use_active_window(self):
        """Aims the clicks that follow at the active one of the program's windows."""
        self.window = self.x.run('xdotool', 'getactivewindow').strip()
        self.origin = self.x.geometry(self.window)[:2]
        self.sat.pitch = self.tp.pitch = None

    def to_screen(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def alive(self):
        return self.process.poll() is None

    def close(self):
        if self.alive():
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def close_button(self):
        """The close button at the right end of the window manager's title bar."""
        extents = self.x.run('xprop', '-id', str(self.window), '_NET_FRAME_EXTENTS')
        left, right, top, _ = [int(n) for n in extents.split('=')[1].split(',')]
        x, y, width, _ = self.x.geometry(self.window)
        return x + width + right - 12, y - top // 2

    def click_cell(self, grid, row, column, button=1):
        self.x.click(*grid.cell(row, column), button=button)

    def open_file(self, path, answered_by='Talvex'):
        """Open through the real file dialog, typing the path into it. The
        window that becomes active then is the main window, or the message
        box (captioned 'talvex') that refuses the file."""
        self.x.click(*self.to_screen(*OPEN_BUTTON))
        self.x.wait_active('Open')
        self.x.type(path)
        self.x.key('Return')
        self.x.wait_active(answered_by)
        self.sat.pitch = self.tp.pitch = None

    def answer_save_dialog(self, path, answered_by):
        """Types path into the real save dialog that is opening and waits for
        the window answered_by to become active again."""
        self.x.wait_active('Save As')
        self.x.key('ctrl+a')
        self.x.type(path)
        self.x.key('Return')
        self.x.wait_active(answered_by)

    def save_file(self, path, start=None):
        """Save through the real file dialog, opened by start (the Save button
        when none is given); returns the bytes written."""
        before = os.stat(path).st_mtime_ns if os.path.exists(path) else None
        if start:
            start()
        else:
            self.x.click(*self.to_screen(*SAVE_BUTTON))
        self.answer_save_dialog(path, 'Talvex')
        wait_until(lambda: os.path.exists(path) and os.stat(path).st_mtime_ns != before,
                   'the file to be saved')
        time.sleep(0.1)
        with open(path, 'rb') as file:
            return file.read()
