"""The editor as a person uses it, on a real X server with real key and mouse
events. Each test starts the program, works through the real Open and Save
dialogs, and judges the bytes saved and what the window draws."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import meterbytes as mb
import screentext
from talvexwindow import (DIR, FREQ, LNB_TYPE, LONG, NAME, NO, OPEN_BUTTON, POL, SAVE_BUTTON,
                          TalvexWindow, WHITE)
# unittest runs the module set-up imported here around the script's tests.
from xsession import (ARTIFACTS, BINARY, XServer, module_server, setUpModule,  # noqa: F401
                      tearDownModule, wait_until)

LONG_NAME = b'Astra 1KR 1L 1M 1N long name!'  # 29 characters: past the typing limit of 25

SATELLITES_XML = """<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="19.2E Astra 1N/1P" flags="1" position="192">
		<transponder frequency="11494000" symbol_rate="22000000" polarization="0" fec_inner="3" system="0" modulation="1" />
	</sat>
	<sat name="13.0E Hot Bird 13F/13G" flags="1" position="130">
		<transponder frequency="11034000" symbol_rate="27500000" polarization="2" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="10992000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
</satellites>
"""


def sample_list():
    blocks = [mb.block(LONG_NAME, [(10700, 27500, 'H'), (11000, 22000, 'V')])]
    for i in range(1, 12):
        blocks.append(mb.block(b'Sat %d' % (i + 1), [(10700 + i, 27500, 'H'), (11000 + i, 22000, 'V')]))
    return b''.join(blocks)


class RealInput(unittest.TestCase):
    def setUp(self):
        self.x = module_server()
        self.folder = tempfile.TemporaryDirectory()
        # Each test has copies of unsaved work of its own.
        self.x.env['XDG_DATA_HOME'] = self.path('data')
        self.list_path = self.path('list.SAT')
        self.original = sample_list()
        with open(self.list_path, 'wb') as file:
            file.write(self.original)
        self.w = TalvexWindow(self.x, BINARY)
        self.w.open_file(self.list_path)

    def tearDown(self):
        if ARTIFACTS and self._outcome_failed():
            self.x.screenshot(os.path.join(ARTIFACTS, self.id().split('.')[-1] + '.png'))
        self.w.close()
        self.folder.cleanup()

    def _outcome_failed(self):
        result = getattr(self, '_outcome', None)
        errors = getattr(result, 'errors', []) if result else []
        return any(error for _, error in errors)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def save(self):
        return mb.parse(self.w.save_file(self.path('saved.SAT')))

    def open_list(self, name, listing):
        """Writes listing to a file of the test's own and opens it."""
        path = self.path(name)
        with open(path, 'wb') as file:
            file.write(listing)
        self.w.open_file(path)

    def assert_highlighted(self, rows):
        """The satellite rows drawn highlighted, once the window has painted."""
        try:
            wait_until(lambda: self.w.sat.highlighted_rows(12) == rows, 'the highlight', 3)
        except AssertionError:
            self.assertEqual(self.w.sat.highlighted_rows(12), rows)

    def test_open_edit_and_save(self):
        self.w.click_cell(self.w.sat, 2, NAME)
        self.x.type('Hot Bird 13E')
        self.x.key('Return')
        saved = self.save()
        original = mb.parse(self.original)
        self.assertEqual(len(saved), 12)
        self.assertEqual(saved[2].name, b'Hot Bird 13E')
        for i in (0, 1, 3, 11):
            self.assertEqual(saved[i].header, original[i].header)
            self.assertEqual(saved[i].records, original[i].records)

    def test_delete_and_backspace_edit_every_kind_of_cell(self):
        # Long: the whole text is selected; Delete empties it.
        self.w.click_cell(self.w.sat, 1, LONG)
        self.x.key('Delete')
        self.x.type('130')
        self.x.key('Return')
        # A name past the typing limit still loses characters to Delete and Backspace.
        self.w.click_cell(self.w.sat, 0, NAME)
        self.x.key('Home', 'Delete', 'End', 'BackSpace')
        self.x.key('Return')
        # A transponder frequency.
        self.w.click_cell(self.w.tp, 0, FREQ)
        self.x.key('End', 'BackSpace', 'Left', 'Delete')
        self.x.type('5')
        self.x.key('Return')
        saved = self.save()
        self.assertEqual(saved[1].longitude, 130)
        self.assertEqual(saved[0].name, LONG_NAME[1:-1])
        self.assertEqual(saved[0].transponder(0), (1075, 27500, 'H'))

    def test_escape_brings_back_the_text(self):
        self.w.click_cell(self.w.sat, 3, NAME)
        self.x.type('Typed in vain')
        self.x.key('Escape')
        self.assertTrue(self.w.alive())
        self.assertEqual(self.save()[3].name, b'Sat 4')

    def test_tab_ends_the_edit_and_moves_between_controls(self):
        self.w.click_cell(self.w.sat, 4, NAME)
        self.x.type('Tabbed')
        self.x.key('Tab')  # out of the edit, on to the Open button
        self.assert_highlighted([4])
        self.x.key('space')  # presses the button that has the focus
        self.x.wait_active('Open')
        self.x.key('Escape')
        self.x.wait_active('Talvex')
        # Back through the transponder grid to the satellite grid, and on to Open again.
        self.x.key('shift+Tab')
        self.x.key('Tab')
        self.x.key('Return')
        self.x.wait_active('Open')
        self.x.key('Escape')
        self.x.wait_active('Talvex')
        self.assertEqual(self.save()[4].name, b'Tabbed')

    def test_drop_down_shows_eleven_rows_and_picks_by_mouse(self):
        self.w.click_cell(self.w.sat, 5, LNB_TYPE)  # the drop-down opens on the cell
        self.w.click_cell(self.w.sat, 5, LNB_TYPE)  # and its list drops
        popups = wait_until(self.x.mapped_popups, 'the dropped list')
        left, top, width, height = self.x.geometry(popups[0])
        # The highlighted first choice gives the height of one row of the list.
        strip = [row[0] for row in self.x.pixels(left + 3, top, 1, height)]
        highlighted = [y for y, (r, g, b) in enumerate(strip) if b > r + 60]
        item = highlighted[-1] - highlighted[0] + 1
        self.assertAlmostEqual(height / item, 11, delta=0.6,
                               msg='%d px high for rows of %d px' % (height, item))
        # A scroll bar along the right edge: not the list's white.
        bar = [row[0] for row in self.x.pixels(left + width - 6, top + height // 2, 1, 1)]
        self.assertNotEqual(bar[0], (255, 255, 255))
        # The third row is "5150".
        self.x.click(left + width // 3, top + item * 2 + item // 2)
        self.assertEqual(self.x.mapped_popups(), [])
        saved = self.save()
        self.assertEqual((saved[5].lnb_code, saved[5].lo), (0, (5150, 0)))

    def test_drop_down_picks_by_keys(self):
        self.w.click_cell(self.w.tp, 1, POL)  # "V"
        self.x.key('Up', 'Return')
        self.w.click_cell(self.w.sat, 6, DIR)
        self.x.key('F4')  # drops the list: "W", then "E"
        wait_until(self.x.mapped_popups, 'the dropped list')
        self.x.key('Up', 'Return')
        self.assertEqual(self.x.mapped_popups(), [])
        saved = self.save()
        self.assertEqual(saved[0].transponder(1), (11000, 22000, 'H'))
        self.assertEqual(saved[6].longitude, 3600 - 192)

    def test_context_menu_inserts_and_deletes(self):
        self.w.click_cell(self.w.tp, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')  # &Delete
        self.w.click_cell(self.w.sat, 2, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('i')  # &Insert
        saved = self.save()
        original = mb.parse(self.original)
        self.assertEqual(len(saved), 13)
        self.assertEqual(saved[0].records, original[0].records[1:])
        self.assertEqual(len(saved[2].records), 0)
        self.assertEqual(saved[3].header, original[2].header)
        self.assertEqual(saved[1].name, b'Sat 2')

    def test_moves_keep_the_highlight_on_the_current_row(self):
        self.w.click_cell(self.w.sat, 3, NO)
        self.x.key('F5')
        self.assert_highlighted([2])
        self.x.key('Down', 'Down')  # the focus is on no grid: nothing moves
        time.sleep(0.3)
        self.assertEqual(self.w.sat.highlighted_rows(12), [2])
        self.x.key('Return')  # presses the unseen Move Up button
        self.assertTrue(self.w.alive())
        self.assert_highlighted([1])
        names = [s.name for s in self.save()[:5]]
        self.assertEqual(names, [LONG_NAME, b'Sat 4', b'Sat 2', b'Sat 3', b'Sat 5'])
        self.x.key('F6')
        self.x.key('Escape')  # Escape closes the window, without asking
        wait_until(lambda: not self.w.alive(), 'the window to close')

    def test_move_key_while_the_list_is_dropped(self):
        self.w.click_cell(self.w.sat, 4, DIR)
        self.x.key('Up')  # "W" in the closed drop-down
        self.x.key('F4')
        wait_until(self.x.mapped_popups, 'the dropped list')
        self.x.key('F5')
        self.assertEqual(self.x.mapped_popups(), [])
        saved = self.save()
        self.assertEqual((saved[3].name, saved[3].longitude), (b'Sat 5', 3600 - 192))
        self.assertEqual(saved[4].name, b'Sat 4')

    def test_no_current_satellite_changes_no_transponder(self):
        self.x.click(*self.w.sat.below_rows(), button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('Escape')
        self.w.click_cell(self.w.tp, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('i')
        self.w.click_cell(self.w.tp, 0, NO)
        self.x.key('F6')
        self.w.click_cell(self.w.tp, 1, FREQ)
        self.x.type('9999')
        self.x.key('Return')
        self.assertEqual(self.w.save_file(self.path('saved.SAT')), self.original)

    def test_one_row_lit_and_the_menu_keys_act_on_it(self):
        self.w.click_cell(self.w.sat, 6, NO)
        self.x.run('xdotool', 'keydown', 'ctrl')
        self.w.click_cell(self.w.sat, 6, NO)  # the row stays focused, no longer selected
        self.x.run('xdotool', 'keyup', 'ctrl')
        self.x.key('Down')
        for column in (NO, NAME, LONG, LNB_TYPE):
            wait_until(lambda: self.w.sat.highlighted_rows(12, column) == [7],
                       'row 7 alone to be lit in column %d (%s)' % (
                           column, self.w.sat.highlighted_rows(12, column)), 3)
        self.x.key('shift+F10')
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')  # &Delete: the focused row, Sat 8
        self.x.key('Down', 'Menu')  # the Menu key on Sat 10, now the eighth row
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')
        saved = self.save()
        self.assertEqual([s.name for s in saved[6:]], [b'Sat 7', b'Sat 9', b'Sat 11', b'Sat 12'])

    def test_save_replaces_a_file_without_asking(self):
        target = self.path('existing.SAT')
        with open(target, 'wb') as file:
            file.write(b'an older list')
        self.assertEqual(self.w.save_file(target), self.original)

    def test_edit_after_a_message_lands_in_its_own_cell(self):
        self.w.click_cell(self.w.sat, 8, LONG)
        self.x.key('Delete')
        self.w.click_cell(self.w.sat, 9, NAME)  # the emptied Long is refused
        self.x.wait_active('talvex')
        self.x.key('Return')
        self.x.wait_active('Talvex')
        # The click goes on to open the Name of row 9, and only there.
        self.x.type('Renamed')
        self.x.key('Return')
        saved = self.save()
        self.assertEqual(saved[8].longitude, 0)
        self.assertEqual(saved[8].name, b'Sat 9')
        self.assertEqual((saved[9].name, saved[9].longitude), (b'Renamed', 192))

    def test_add_satellites_from_a_satellites_xml(self):
        xml = self.path('satellites.xml')
        with open(xml, 'w', encoding='utf-8') as file:
            file.write(SATELLITES_XML)
        self.w.click_cell(self.w.sat, 1, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('Up', 'Up', 'Return')  # above Export: Add Satellites from satellites.xml...
        self.x.wait_active('Open')
        self.x.type(xml)
        self.x.key('Return')
        self.x.wait_active('Add Satellites from satellites.xml')
        self.x.type('hot bird')  # the filter box has the focus
        self.x.key('Tab', 'Home', 'Return')  # the first satellite shown, then Add
        self.x.wait_active('talvex')  # the report
        if ARTIFACTS:
            self.x.screenshot(os.path.join(ARTIFACTS, 'import-report.png'))
        self.x.key('Return')
        self.x.wait_active('Talvex')
        saved = self.save()
        self.assertEqual(len(saved), 13)
        self.assertEqual(saved[1].name, b'Sat 2')
        self.assertEqual((saved[2].name, saved[2].longitude), (b'Hot Bird 13F/13G', 130))
        self.assertEqual([saved[2].transponder(i) for i in range(2)],
                         [(10992, 27500, 'V'), (11034, 27500, 'H')])
        self.assertEqual(saved[3].name, b'Sat 3')

    def test_picks_survive_the_filter_and_keys_skip_hidden_entries(self):
        xml = self.path('satellites.xml')
        with open(xml, 'w', encoding='utf-8') as file:
            file.write(SATELLITES_XML)
        self.w.click_cell(self.w.sat, 1, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('Up', 'Up', 'Return')  # Add Satellites from satellites.xml...
        self.x.wait_active('Open')
        self.x.type(xml)
        self.x.key('Return')
        self.x.wait_active('Add Satellites from satellites.xml')
        self.x.type('astra')
        self.x.key('Tab', 'space')  # picks Astra, the one entry shown
        self.x.key('shift+Tab', 'ctrl+a')
        self.x.type('hot')
        # The first entry of the list is Astra, hidden now: Ctrl+Home must land on Hot Bird.
        self.x.key('Tab', 'ctrl+Home', 'ctrl+space', 'Return')
        self.x.wait_active('talvex')  # the report
        self.x.key('Return')
        self.x.wait_active('Talvex')
        saved = self.save()
        self.assertEqual(len(saved), 14)
        self.assertEqual([saved[i].name for i in (2, 3)], [b'Astra 1N/1P', b'Hot Bird 13F/13G'])

    def test_opening_a_pipe_is_refused_and_keeps_the_list(self):
        pipe = self.path('pipe.SAT')
        os.mkfifo(pipe)
        self.w.click_cell(self.w.sat, 2, NAME)
        self.x.type('Unsaved')
        self.x.key('Return')
        self.w.open_file(pipe, answered_by='talvex')  # a pipe with no writer never blocks
        self.x.key('Return')
        self.x.wait_active('Talvex')
        saved = self.save()
        self.assertEqual(len(saved), 12)
        self.assertEqual(saved[2].name, b'Unsaved')

    def test_undo_and_redo_keys(self):
        self.w.click_cell(self.w.sat, 3, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')  # &Delete: a satellite with its transponders
        self.x.key('ctrl+z')
        self.assertEqual(self.w.save_file(self.path('undone.SAT')), self.original)
        self.w.click_cell(self.w.sat, 0, NO)  # the keys work while a grid has the focus
        self.x.key('ctrl+y')
        self.assertEqual(len(mb.parse(self.w.save_file(self.path('redone.SAT')))), 11)
        self.w.click_cell(self.w.sat, 0, NO)
        self.x.key('ctrl+shift+z')  # nothing left to redo
        self.x.key('ctrl+z')
        # In an open edit box Ctrl+Z is the box's own undo of its text.
        self.w.click_cell(self.w.sat, 1, NAME)
        self.x.key('End')
        self.x.type('abc')
        self.x.key('ctrl+z', 'Return')
        saved = self.save()
        self.assertEqual(len(saved), 12)  # the last Ctrl+Z on the grid undid the delete
        self.assertEqual(saved[1].name, b'Sat 2')

    def reopen_unsaved_list(self, pick=None):
        """A new window reopens a copy of unsaved work; with several copies,
        pick is the place of the one to reopen in the list offered."""
        self.w = TalvexWindow(self.x, BINARY)
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key('r')  # &Reopen Unsaved List
        if pick is not None:
            self.x.wait_active('Reopen Unsaved List')
            self.x.key(*(['Down'] * pick + ['Return']))
        self.x.wait_active('Talvex')
        self.w.sat.pitch = None

    def end(self, window):
        window.process.kill()
        window.process.wait()

    def rename(self, row, name):
        self.w.click_cell(self.w.sat, row, NAME)
        self.x.type(name)
        self.x.key('Return')

    def test_two_runs_on_one_file_keep_a_copy_each(self):
        # The first run renames one satellite, deletes another and closes.
        self.rename(1, 'Renamed')
        self.w.click_cell(self.w.sat, 4, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')
        self.x.key('Escape')
        wait_until(lambda: not self.w.alive(), 'the window to close')
        # The second run opens the same file, renames one and is killed.
        self.w = TalvexWindow(self.x, BINARY)
        self.w.open_file(self.list_path)
        self.rename(2, 'Second run')
        time.sleep(2.5)
        self.end(self.w)
        # Both copies are offered, the newest first.
        self.reopen_unsaved_list(pick=1)
        saved = self.save()
        self.assertEqual(len(saved), 11)
        self.assertEqual((saved[1].name, saved[2].name), (b'Renamed', b'Sat 3'))
        self.end(self.w)
        self.reopen_unsaved_list()  # saved, the first run's copy is gone
        saved = self.save()
        self.assertEqual(len(saved), 12)
        self.assertEqual((saved[1].name, saved[2].name), (b'Sat 2', b'Second run'))

    def test_two_windows_on_one_file_each_keep_their_work(self):
        first = self.w
        self.rename(1, 'From the first')
        second = self.w = TalvexWindow(self.x, BINARY)
        self.w.open_file(self.list_path)
        self.rename(2, 'From the second')
        time.sleep(2.5)
        # The second window saves over the file; the first is killed.
        self.assertEqual(mb.parse(self.w.save_file(self.list_path))[2].name, b'From the second')
        self.end(first)
        self.end(second)
        self.reopen_unsaved_list()  # one copy: the first window's
        saved = self.save()
        self.assertEqual((saved[1].name, saved[2].name), (b'From the first', b'Sat 3'))

    def test_reopen_right_after_an_edit_keeps_the_edit(self):
        self.rename(1, 'Earlier')
        self.x.key('Escape')
        wait_until(lambda: not self.w.alive(), 'the window to close')
        self.w = TalvexWindow(self.x, BINARY)
        self.w.open_file(self.list_path)
        self.rename(3, 'Just typed')
        # At once: the earlier copy replaces the list on screen.
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key('Down', 'Down', 'Return')
        self.x.wait_active('Talvex')
        self.end(self.w)
        self.reopen_unsaved_list(pick=0)  # the newest: the edit made just before
        self.assertEqual(self.save()[3].name, b'Just typed')

    def test_every_close_keeps_the_text_of_an_open_edit(self):
        # SIGINT: Ctrl+C in the terminal that started the program.
        for how in ('alt+F4', 'close button', 'SIGTERM', 'SIGHUP', 'SIGINT'):
            with self.subTest(how=how):
                self.w.click_cell(self.w.sat, 2, NAME)
                self.x.type('Typed')  # no Enter: the edit box is open
                if how == 'alt+F4':
                    self.x.key('alt+F4')
                elif how == 'close button':
                    self.x.click(*self.w.close_button())
                else:
                    self.w.process.send_signal(getattr(signal, how))
                wait_until(lambda: not self.w.alive(), 'the window to close')
                with open(self.list_path, 'rb') as file:
                    self.assertEqual(file.read(), self.original)
                self.reopen_unsaved_list()
                self.assertEqual(self.save()[2].name, b'Typed')
                # Saved, the copy is gone: the next round starts from the file.
                self.w.open_file(self.list_path)

    def test_ctrl_c_meant_for_another_job_is_left_alone(self):
        # A shell starts a job in the background with Ctrl+C ignored.
        self.w.close()
        previous = signal.signal(signal.SIGINT, signal.SIG_IGN)
        try:
            self.w = TalvexWindow(self.x, BINARY, [self.list_path])
        finally:
            signal.signal(signal.SIGINT, previous)
        self.w.process.send_signal(signal.SIGINT)
        self.rename(1, 'Still here')
        self.assertEqual(self.save()[1].name, b'Still here')
        self.assertTrue(self.w.alive())

    def test_undo_puts_the_focus_on_the_grid_it_acts_on(self):
        self.w.click_cell(self.w.tp, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')  # a transponder goes
        self.w.click_cell(self.w.sat, 0, NO)  # the satellite grid takes the focus
        self.x.key('ctrl+z')  # brings the transponder back: the transponder grid acts
        # The arrows move the highlight of the grid with the keyboard focus.
        self.x.key('Down')
        wait_until(lambda: self.w.tp.highlighted_rows(2) == [1], 'the transponder highlight', 3)
        self.assertEqual(self.w.sat.highlighted_rows(2), [0])
        self.x.key('F6')  # moves the first transponder down
        self.assertEqual(self.save()[0].records[:2],
                         [mb.parse(self.original)[0].records[i] for i in (1, 0)])

    def test_undo_right_after_a_save(self):
        self.rename(1, 'Saved once')
        self.save()  # the focus is on the Save button now
        self.x.key('ctrl+z')
        self.assertEqual(self.save()[1].name, b'Sat 2')
        self.x.key('ctrl+y')
        self.assertEqual(self.save()[1].name, b'Saved once')

    def test_enter_once_too_many_loses_nothing(self):
        self.w.click_cell(self.w.sat, 1, NAME)
        self.x.type('Precious')
        self.x.key('Return')  # ends the edit
        self.x.key('Return')  # one too many: the window closes, asking nothing
        wait_until(lambda: not self.w.alive(), 'the window to close')
        self.reopen_unsaved_list()
        saved = self.save()
        self.assertEqual(saved[1].name, b'Precious')
        self.assertEqual(len(saved), 12)

    def test_killed_program_loses_at_most_two_seconds(self):
        self.w.click_cell(self.w.sat, 2, NAME)
        self.x.type('Survivor')
        self.x.key('Return')
        self.w.click_cell(self.w.sat, 5, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('d')
        time.sleep(2.5)
        self.w.process.kill()  # SIGKILL: no chance to write anything more
        self.w.process.wait()
        self.reopen_unsaved_list()
        saved = self.save()
        self.assertEqual(len(saved), 11)
        self.assertEqual(saved[2].name, b'Survivor')
        self.assertEqual(saved[5].name, b'Sat 7')

    def test_drop_down_left_open_across_reopen_stays_on_its_list(self):
        # A list whose first satellite has a Unicable LNB gets a satellite
        # inserted; the window closes and leaves the copy of that work.
        unicable = bytearray(mb.header(b'Unicable', lnb=12, lo=(10200, 0), count=1))
        unicable[48] = 2  # user band slot 3
        unicable[49:51] = (1400).to_bytes(2, 'big')
        unicable[55] = 12  # the Unicable position: unicable_B2
        first = bytes(unicable) + mb.record(11100, 27500, 'H') + self.original
        first_path = self.path('unicable.SAT')
        with open(first_path, 'wb') as file:
            file.write(first)
        self.w.open_file(first_path)
        self.w.click_cell(self.w.sat, 1, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('i')
        self.x.key('Escape')  # on the grid: the window closes
        wait_until(lambda: not self.w.alive(), 'the window to close')

        # The next window opens a list whose first satellite has a customised
        # LNB, opens the drop-down of its LNB type and, with it open, reopens
        # the copy.
        self.w = TalvexWindow(self.x, BINARY)
        customised = mb.block(b'Customised', [(11000, 27500, 'V')], lnb=3, lo=(9000, 10000))
        second_path = self.path('customised.SAT')
        with open(second_path, 'wb') as file:
            file.write(customised + self.original)
        self.w.open_file(second_path)
        self.w.click_cell(self.w.sat, 0, LNB_TYPE)
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key('r')  # &Reopen Unsaved List
        self.x.wait_active('Talvex')
        self.w.sat.pitch = None
        self.x.key('Tab')  # what would end an edit still open

        saved = self.save()
        self.assertEqual(len(saved), 14)
        self.assertEqual(saved[0].header, first[:mb.HEADER_SIZE])
        self.assertEqual([s.header for s in saved[2:]],
                         [s.header for s in mb.parse(self.original)])

    def test_undo_of_a_move_keeps_each_setting_with_its_satellite(self):
        # Alpha (MDU1, 22K OFF), then Bravo (Universal, 22K OFF).
        listing = mb.block(b'Alpha', [], lnb=4, lo=(10000, 10450)) + mb.block(b'Bravo', [])
        self.open_list('alpha-bravo.SAT', listing)
        self.w.click_cell(self.w.sat, 0, NO)
        self.x.key('F6')
        time.sleep(0.5)
        self.w.click_cell(self.w.sat, 0, NO)  # Bravo: a click sets its 22K to AUTO, no step
        self.x.key('ctrl+z')
        saved = self.save()
        self.assertEqual([s.name for s in saved], [b'Alpha', b'Bravo'])
        self.assertEqual(saved[0].header[41], 0)  # Alpha's 22K stays OFF
        self.assertEqual(saved[1].header[41], 2)  # Bravo keeps the AUTO its click set

    def test_files_on_the_command_line_open_each_in_a_window(self):
        self.w.close()
        second = mb.block(b'Second', [(11000, 27500, 'V')])
        second_path = self.path('second.SAT')
        with open(second_path, 'wb') as file:
            file.write(second)
        self.w = TalvexWindow(self.x, BINARY, [self.list_path, second_path])
        wait_until(lambda: len(self.w.windows()) == 2, 'a window for each file')
        # The window opened last is active and holds the second file.
        self.w.use_active_window()
        self.assertEqual(self.w.save_file(self.path('second-saved.SAT')), second)
        self.x.key('Escape')
        wait_until(lambda: len(self.w.windows()) == 1, 'one window to close')
        self.assertTrue(self.w.alive())
        self.x.run('xdotool', 'windowactivate', '--sync', self.w.windows()[0])
        self.x.wait_active('Talvex')
        self.w.use_active_window()
        self.assertEqual(self.w.save_file(self.path('first-saved.SAT')), self.original)
        self.x.key('Escape')  # the last window: the program ends
        wait_until(lambda: not self.w.alive(), 'the program to end')

    def copy_master_satellite(self):
        """Opens the list with a 13th satellite and copies it; its block is returned.
        A Customised LNB with its own LO values and a polarity byte that is
        neither H nor V, so a lossy copy would show."""
        source = mb.block(b'Master 19.2E', [(10714, 22000, 'H'), (11836, 27500, '\x07')],
                          lnb=3, lo=(9000, 10000))
        with open(self.list_path, 'wb') as file:
            file.write(self.original + source)
        self.w.open_file(self.list_path)
        self.w.click_cell(self.w.sat, 12, NO)
        self.x.key('ctrl+c')
        return source

    def test_copy_a_satellite_into_another_program_through_the_x_clipboard(self):
        source = self.copy_master_satellite()
        # What the model holds for the copied satellite is what its own Save writes.
        copied = mb.parse(self.w.save_file(self.path('master.SAT')))[12]

        job_path = self.path('job.SAT')
        job = [mb.block(b'Job A', [(12000, 27500, 'V')]), mb.block(b'Job B', [])]
        with open(job_path, 'wb') as file:
            file.write(b''.join(job))
        other = TalvexWindow(self.x, BINARY)
        try:
            other.open_file(job_path)
            other.click_cell(other.sat, 1, NO)
            self.x.key('ctrl+v')
            saved = mb.parse(other.save_file(self.path('job-saved.SAT')))
        finally:
            other.close()
        self.assertEqual([s.name for s in saved], [b'Job A', b'Master 19.2E', b'Job B'])
        self.assertEqual(saved[1].header, copied.header)
        self.assertEqual(saved[1].records, copied.records)
        self.assertEqual(saved[1].records, mb.parse(source)[0].records)
        self.assertEqual(saved[0].records, mb.parse(job[0])[0].records)

    def hold_clipboard_text(self, text):
        """Text alone on the X clipboard, as a text editor or a mail program puts it there."""
        holder = subprocess.Popen(['xclip', '-quiet', '-selection', 'clipboard', '-i'],
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, env=self.x.env)
        holder.stdin.write(text.encode())
        holder.stdin.close()
        self.addCleanup(lambda: (holder.terminate(), holder.wait()))
        wait_until(lambda: self.x.run('xclip', '-o', '-selection', 'clipboard', '-target',
                                      'TARGETS', check=False).split() == ['TARGETS', 'UTF8_STRING'],
                   'the text on the clipboard')

    def test_satellites_as_text_from_a_text_editor_paste_into_the_satellite_grid(self):
        source = self.copy_master_satellite()
        # The table Talvex puts on the clipboard as plain text, copied back from a text editor.
        text = wait_until(lambda: self.x.run('xclip', '-o', '-selection', 'clipboard', '-target',
                                             'UTF8_STRING', check=False), 'the copied text')
        self.assertIn('Master 19.2E', text)
        self.hold_clipboard_text(text)
        self.w.click_cell(self.w.sat, 1, NO)
        self.x.key('ctrl+v')
        self.x.wait_active('talvex')  # the box that says what the text does not hold
        self.x.key('Return')
        self.x.wait_active('Talvex')
        saved = self.save()
        self.assertEqual(len(saved), 14)
        self.assertEqual([s.name for s in saved[:3]], [LONG_NAME, b'Master 19.2E', b'Sat 2'])
        self.assertEqual(saved[1].records, mb.parse(source)[0].records)
        self.assertEqual(saved[1].header[32:37], source[32:37])  # Customised, 9000/10000

        # Text that holds no satellites: a box says why, instead of nothing at all.
        self.hold_clipboard_text('11494 H 22000\n')
        self.w.click_cell(self.w.sat, 0, NO)
        self.x.key('ctrl+v')
        self.x.wait_active('talvex')
        self.x.key('Return')
        self.x.wait_active('Talvex')
        self.assertEqual(len(self.save()), 14)

    def test_transponder_cut_paste_and_sort_by_menu_and_keys(self):
        self.w.click_cell(self.w.sat, 0, NO)
        self.w.click_cell(self.w.tp, 1, NO)
        self.x.key('shift+Delete')  # cut (11000, 22000, V)
        self.w.click_cell(self.w.sat, 3, NO)
        self.w.click_cell(self.w.tp, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('p')  # &Paste, before the first row
        self.w.click_cell(self.w.tp, 0, NO)
        self.x.key('ctrl+Insert')  # copy it again
        self.x.key('shift+Insert')  # and paste it before itself
        self.w.click_cell(self.w.tp, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('u')  # Remove D&uplicates
        self.x.wait_active('talvex')  # the box that says what changed
        self.x.key('Return')
        self.x.wait_active('Talvex')
        self.w.click_cell(self.w.tp, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('s')  # &Sort by Frequency
        self.x.wait_active('talvex')
        self.x.key('Return')
        self.x.wait_active('Talvex')
        # The current transponder, 11000 V, stays lit where the sort put it.
        wait_until(lambda: self.w.tp.highlighted_rows(3) == [1],
                   'the current transponder to be lit at its sorted row, 1', 3)
        saved = self.save()
        self.assertEqual([saved[0].transponder(i) for i in range(len(saved[0].records))],
                         [(10700, 27500, 'H')])
        self.assertEqual([saved[3].transponder(i) for i in range(len(saved[3].records))],
                         [(10703, 27500, 'H'), (11000, 22000, 'V'), (11003, 22000, 'V')])

    def test_compare_with_file_copies_and_saves_the_report(self):
        # The file lacks one transponder of the list on screen.
        other = self.path('other.SAT')
        with open(other, 'wb') as file:
            first = mb.block(LONG_NAME, [(10700, 27500, 'H'), (11000, 22000, 'V')])
            file.write(mb.block(LONG_NAME, [(10700, 27500, 'H')]) + self.original[len(first):])
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key('m')  # Co&mpare with File...
        self.x.wait_active('Compare with File')
        self.x.type(other)
        self.x.key('Return')
        self.x.wait_active('Compare with other.SAT')

        def clipboard():
            return self.x.run('xclip', '-o', '-selection', 'clipboard', check=False)

        self.x.key('ctrl+a', 'ctrl+c')
        lines = wait_until(lambda: clipboard().split('\n') if clipboard() else None, 'the copy')
        self.assertEqual(lines[0], '--- ' + other)
        self.assertIn('    transponder added: 11000 V 22000', lines)
        self.x.key('Home', 'Down', 'shift+Down', 'ctrl+c')
        wait_until(lambda: clipboard().split('\n') == lines[1:3], 'the copy of two lines')

        saved = self.path('report.txt')
        self.x.key('alt+s')  # &Save Report...
        self.w.answer_save_dialog(saved, 'Compare with other.SAT')
        wait_until(lambda: os.path.exists(saved), 'the report to be saved')
        with open(saved, encoding='utf-8') as file:
            self.assertEqual(file.read(), '\n'.join(lines) + '\n')
        self.x.key('Escape')

    def background_menu(self, key):
        """Picks an item of the window's own menu by its key."""
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key(key)

    def new_window(self):
        """New Window from the window's menu; the clicks that follow aim at the new one."""
        before = self.w.windows()
        self.background_menu('n')  # &New Window
        opened = wait_until(lambda: [w for w in self.w.windows() if w not in before],
                            'the new window')[0]
        wait_until(lambda: self.x.run('xdotool', 'getactivewindow').strip() == opened,
                   'the new window to be active')
        time.sleep(0.2)
        self.w.use_active_window()
        return opened

    def test_click_on_an_empty_part_of_a_grid_gives_it_the_keys(self):
        self.w.click_cell(self.w.sat, 3, NO)
        self.x.key('ctrl+c')
        self.new_window()
        # Its empty satellite grid takes the paste.
        self.x.click(*self.w.sat.below_rows())
        self.x.key('ctrl+v')
        # Below the transponder rows: Shift+F10 opens the grid's menu, not the window's.
        self.x.click(*self.w.tp.below_rows())
        self.x.key('shift+F10')
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('i')  # &Insert
        wait_until(lambda: not self.x.mapped_popups(), 'the menu to close')
        saved = mb.parse(self.w.save_file(self.path('new.SAT')))
        self.assertEqual([s.name for s in saved], [b'Sat 4'])
        self.assertEqual(len(saved[0].records), 3)
        self.assertEqual(saved[0].records[:2], mb.parse(self.original)[3].records)

    def assert_cascade(self, windows):
        """Each window's frame 32 pixels right of and below the one before."""
        frames = [self.x.frame(window)[:2] for window in windows]
        steps = [(b[0] - a[0], b[1] - a[1]) for a, b in zip(frames, frames[1:])]
        self.assertEqual(steps, [(32, 32)] * (len(windows) - 1), frames)

    def test_new_windows_cascade_evenly(self):
        self.assert_cascade([self.w.window, self.new_window(), self.new_window()])
        # Files named on the command line, each window opened before the last is framed.
        self.w.close()
        self.w = TalvexWindow(self.x, BINARY, [self.list_path] * 3)
        wait_until(lambda: len(self.w.windows()) == 3, 'a window for each file')
        time.sleep(0.3)
        windows = self.w.windows()
        self.assert_cascade(sorted(windows, key=lambda window: self.x.frame(window)[0]))

    def test_compare_with_a_broken_file_says_where_it_breaks(self):
        broken = self.path('broken.SAT')
        with open(broken, 'wb') as file:
            file.write(self.original[:100])
        self.background_menu('m')  # Co&mpare with File...
        self.x.wait_active('Compare with File')
        self.x.type(broken)
        self.x.key('Return')
        self.x.wait_active('talvex')  # the message, and no report window
        message = self.x.run('xdotool', 'getactivewindow').strip()
        lines = screentext.read_window(self.x, message, 'eng')
        self.assertEqual(screentext.missing(['broken at block 2: the satellite header'], lines),
                         [], lines)
        self.x.key('Return')
        self.x.wait_active('Talvex')

    def test_about_box_from_the_background_menu(self):
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key('a')
        self.x.wait_active('About Talvex')
        # The first line ends in its own label, before the label's right edge
        # (40 to 176 dialog units): a cut text runs up to that edge.
        about = self.x.run('xdotool', 'getactivewindow').strip()
        left, top, _, _ = self.x.geometry(about)
        band = self.x.pixels(left + 80, top + 20, 272, 16)
        inked = [x for row in band for x, (r, g, b) in enumerate(row) if r < 128]
        self.assertTrue(inked)
        self.assertLess(max(inked), 272 - 4)
        if ARTIFACTS:
            self.x.screenshot(os.path.join(ARTIFACTS, 'about.png'))
        self.x.key('Return')
        self.x.wait_active('Talvex')

    def test_check_list_goes_to_a_transponder_fixes_and_undoes(self):
        # A 9750/10750 LNB with 22K OFF: its transponder 2 needs LO HIGH.
        def satellite(name, lo, longitude, transponders, tone):
            head = bytearray(mb.block(name, transponders, lo=lo, longitude=longitude))
            head[41] = tone  # 22K: 0 OFF, 2 AUTO
            head[42] = 1  # power AUTO
            return bytes(head)
        faulty = (satellite(b'Astra', (9750, 10600), 192, [(11000, 27500, 'H')], 2) +
                  satellite(b'Hotbird', (9750, 10750), 130,
                            [(11000, 27500, 'V'), (12188, 27500, 'V'), (11200, 27500, 'V')], 0))
        self.open_list('faulty.SAT', faulty)
        self.w.click_cell(self.w.sat, 0, NAME)
        self.x.key('Escape')
        self.x.key('F7')
        self.x.wait_active('Check List \u2014 1 error')
        check = self.x.run('xdotool', 'getactivewindow').strip()
        left, top, width, height = self.x.geometry(check)
        # The satellite's row is current and lit; the finding is the row below it.
        column = [row[0] for row in self.x.pixels(left + 40, top, 1, height // 2)]
        lit = [y for y, (r, g, b) in enumerate(column) if b > r + 60]
        self.assertTrue(lit, 'no lit row in the Check List')
        pitch = lit[-1] - lit[0] + 1
        self.x.run('xdotool', 'mousemove', str(left + 120), str(top + lit[-1] + pitch // 2 + 1))
        time.sleep(0.05)
        self.x.run('xdotool', 'click', '--repeat', '2', '--delay', '80', '1')
        self.x.wait_active('Talvex')
        # The satellite is current with its transponders, and transponder 2 is lit.
        wait_until(lambda: self.w.tp.highlighted_rows(3) == [1], 'transponder 2 to be lit', 3)
        self.assertEqual(self.w.sat.highlighted_rows(2), [1])
        # Back in the Check List, Fix sets 22K to AUTO, and Ctrl+Z there takes it back.
        self.x.key('F7')
        self.x.wait_active('Check List \u2014 1 error')
        self.x.key('alt+f')
        self.x.wait_active('Check List \u2014 no findings')
        self.x.key('ctrl+z')
        self.x.wait_active('Check List \u2014 1 error')
        self.x.key('ctrl+y')
        self.x.wait_active('Check List \u2014 no findings')
        self.x.key('ctrl+z')
        self.x.wait_active('Check List \u2014 1 error')
        if ARTIFACTS:
            self.x.screenshot(os.path.join(ARTIFACTS, 'checklist.png'))
        self.x.key('Escape')
        self.x.wait_active('Talvex')
        self.assertEqual(self.w.save_file(self.path('saved.SAT')), faulty)


class KeyboardOnly(unittest.TestCase):
    """A whole job without the mouse, from starting the program to the bytes saved."""

    def setUp(self):
        self.x = module_server()
        self.folder = tempfile.TemporaryDirectory()
        self.list_path = os.path.join(self.folder.name, 'list.SAT')
        self.original = sample_list()
        with open(self.list_path, 'wb') as file:
            file.write(self.original)
        self.w = TalvexWindow(self.x, BINARY)

    def tearDown(self):
        if ARTIFACTS and any(error for _, error in getattr(self._outcome, 'errors', [])):
            self.x.screenshot(os.path.join(ARTIFACTS, self.id().split('.')[-1] + '.png'))
        self.w.close()
        self.folder.cleanup()

    def test_one_job_with_the_keyboard_alone(self):
        self.x.key('ctrl+o')
        self.x.wait_active('Open')
        self.x.type(self.list_path)
        self.x.key('Return')
        self.x.wait_active('Talvex')
        # From the Open button back to the satellite grid, whose first row has the focus.
        self.x.key('shift+Tab')
        self.x.key('Down', 'Down', 'space')  # the third satellite becomes current
        # LNB type: four cells to the right, its list dropped with F4, the third choice.
        self.x.key('Right', 'Right', 'Right', 'Right', 'F4')
        wait_until(self.x.mapped_popups, 'the dropped list')
        self.x.key('Down', 'Down', 'Return')
        wait_until(lambda: not self.x.mapped_popups(), 'the list to close')
        # Name: back to the second cell, F2 opens it with its text selected.
        self.x.key('Left', 'Left', 'Left', 'F2')
        self.x.type('Keyboard Sat')
        self.x.key('Return')
        # The transponder grid's menu from the Menu key: Insert goes after the last row.
        self.x.key('shift+Tab', 'Menu')
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('i')
        self.x.key('Right', 'F2')
        self.x.type('11111')
        self.x.key('Return')
        # Undo the frequency and the insert, then redo the insert alone.
        self.x.key('ctrl+z', 'ctrl+z', 'ctrl+y')
        saved_path = os.path.join(self.folder.name, 'saved.SAT')
        saved = mb.parse(self.w.save_file(saved_path, start=lambda: self.x.key('ctrl+s')))
        original = mb.parse(self.original)
        self.assertEqual(len(saved), 12)
        self.assertEqual(saved[2].name, b'Keyboard Sat')
        self.assertEqual((saved[2].lnb_code, saved[2].lo), (0, (5150, 0)))
        # Tab gave the transponder grid's first row the focus: the new one went in there.
        self.assertEqual(saved[2].records[1:], original[2].records)
        self.assertEqual(saved[2].transponder(0), (9750, 10600, 'H'))
        for i in (0, 1, 3, 11):
            self.assertEqual(saved[i].header, original[i].header)
            self.assertEqual(saved[i].records, original[i].records)


class SaveAfterADialog(unittest.TestCase):
    """Save by its button ends an open edit itself: after a dialog closes, the
    window may not be active again, and then the edit box never hears that
    the focus left it."""

    WINDOW_MANAGER = True

    @classmethod
    def setUpClass(cls):
        cls.x = XServer(window_manager=cls.WINDOW_MANAGER)

    @classmethod
    def tearDownClass(cls):
        cls.x.stop()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.x.env['XDG_DATA_HOME'] = os.path.join(self.folder.name, 'data')
        self.list_path = os.path.join(self.folder.name, 'list.SAT')
        transponders = [(10714 + 10 * i, 22000, 'H') for i in range(10)]
        with open(self.list_path, 'wb') as file:
            file.write(mb.block(b'Astra', transponders))
        self.w = TalvexWindow(self.x, BINARY)
        self.w.open_file(self.list_path)

    def tearDown(self):
        if ARTIFACTS and any(error for _, error in getattr(self._outcome, 'errors', [])):
            self.x.screenshot(os.path.join(ARTIFACTS, '%s-%s.png' % (
                type(self).__name__, self.id().split('.')[-1])))
        self.w.close()
        self.folder.cleanup()

    def test_save_button_saves_the_text_of_an_open_edit(self):
        saved_path = os.path.join(self.folder.name, 'saved.SAT')
        self.w.click_cell(self.w.tp, 7, FREQ)
        saved = mb.parse(self.w.save_file(saved_path, start=lambda: self.x.key('ctrl+s')))
        self.assertEqual(saved[0].transponder(7), (10784, 22000, 'H'))
        self.x.key('F2')
        self.x.key('ctrl+a')
        self.x.type('8')
        saved = mb.parse(self.w.save_file(saved_path))
        self.assertEqual(saved[0].transponder(7), (8, 22000, 'H'))


class SaveAfterADialogWithoutWindowManager(SaveAfterADialog):
    WINDOW_MANAGER = False


class SmallScreen(unittest.TestCase):
    """A laptop of 1366 x 768 pixels at 125 %: 1093 x 614 logical pixels."""

    SIZE = (1093, 614)
    # Where the controls sit on the window's page, in pixels.
    SAT_GRID_RIGHT_BORDER = 929
    SAT_GRID_BOTTOM_BORDER = 615
    # Where the satellite grid's rows start in the window, on the page at its top left.
    SAT_ROWS_CORNER = (7, 27)

    @classmethod
    def setUpClass(cls):
        cls.x = XServer('%dx%d' % cls.SIZE)

    @classmethod
    def tearDownClass(cls):
        cls.x.stop()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.list_path = os.path.join(self.folder.name, 'list.SAT')
        with open(self.list_path, 'wb') as file:
            file.write(sample_list())
        self.w = TalvexWindow(self.x, BINARY)

    def tearDown(self):
        if ARTIFACTS and any(error for _, error in getattr(self._outcome, 'errors', [])):
            self.x.screenshot(os.path.join(ARTIFACTS, self.id().split('.')[-1] + '.png'))
        self.w.close()
        self.folder.cleanup()

    def frame(self):
        return self.x.frame(self.w.window)

    def scroll_page_to_the_end(self):
        """Scrolls the window's page right and down with the wheel, over the hint lines."""
        left, top, width, height = self.x.geometry(self.w.window)
        self.x.run('xdotool', 'mousemove', str(left + 30), str(top + height - 40))
        for button in ('7', '5'):  # right, down
            self.x.run('xdotool', 'click', '--repeat', '20', '--delay', '20', button)
        time.sleep(0.3)

    def page_origin(self):
        """Where the page's top-left corner is on the screen, from the satellite grid's
        right and bottom borders: the last pixels past its white inside."""
        left, top, width, height = self.x.geometry(self.w.window)
        row = self.x.pixels(left, top + height - 120, width, 1)[0]
        right = next(i for i in range(1, width) if row[i] != WHITE and row[i - 1] == WHITE)
        column = [r[0] for r in self.x.pixels(left + 300, top, 1, height)]
        bottom = max(i for i in range(1, height) if column[i] != WHITE and column[i - 1] == WHITE)
        return (left + right - self.SAT_GRID_RIGHT_BORDER, top + bottom - self.SAT_GRID_BOTTOM_BORDER)

    def click_button(self, centre):
        self.scroll_page_to_the_end()
        x, y = self.page_origin()
        self.x.click(x + centre[0], y + centre[1])

    def rows_corner(self):
        """Where the satellite grid's rows start on the screen: the first white
        pixel of its inside, left of the rows and below the header."""
        left, top, width, height = self.x.geometry(self.w.window)
        row = self.x.pixels(left, top + height // 2, width, 1)[0]
        x = row.index(WHITE)
        column = [r[0] for r in self.x.pixels(left + x + 100, top, 1, height)]
        return x, column.index(WHITE)

    def test_page_opens_at_its_top_left(self):
        # The focus is on Open, out of sight: the page still opens at its top left,
        # with the grids' headers and first rows in view.
        self.assertEqual(self.rows_corner(), self.SAT_ROWS_CORNER)
        # Away and back: the focus comes back to Open without moving, and the page stays.
        other = TalvexWindow(self.x, BINARY)
        try:
            self.x.run('xdotool', 'windowactivate', '--sync', self.w.window)
            self.x.wait_active('Talvex')
            self.assertEqual(self.rows_corner(), self.SAT_ROWS_CORNER)
        finally:
            other.close()

    def test_window_fits_and_open_and_save_are_reached(self):
        left, top, right, bottom = self.frame()
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(right, self.SIZE[0])
        self.assertLessEqual(bottom, self.SIZE[1])
        self.click_button(OPEN_BUTTON)
        self.x.wait_active('Open')
        self.x.type(self.list_path)
        self.x.key('Return')
        self.x.wait_active('Talvex')
        saved_path = os.path.join(self.folder.name, 'saved.SAT')
        saved = self.w.save_file(saved_path, start=lambda: self.click_button(SAVE_BUTTON))
        self.assertEqual(saved, sample_list())

class SmallerScreen(SmallScreen):
    """A netbook's 1024 x 600 pixels."""

    SIZE = (1024, 600)


if __name__ == '__main__':
    result = unittest.main(verbosity=2, exit=False).result
    failed = len(result.failures) + len(result.errors)
    print('realinput: %d passed, %d failed' % (result.testsRun - failed, failed))
    sys.exit(1 if failed or not result.testsRun else 0)
