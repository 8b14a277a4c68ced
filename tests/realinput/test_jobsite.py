"""The job site with real input on a real X server: the site typed into its
dialog and kept for the next start, the Look Angles window following the
satellite a person makes current, Sort Satellites by Arc with its undo, and
the job sheet exported after clicks on cells, judged against talvex-sat's
sheet of a Save made at that moment, an open edit that the dialog ends
before it opens, and Export Job Sheet refused by a full disk.

Run alone: TALVEX_BIN=$PWD/build/app/talvex python3 tests/realinput/test_jobsite.py
"""

import os
import subprocess
import tempfile
import time
import unittest

import meterbytes as mb
import screentext
from talvexwindow import FREQ, LNB_TYPE, NAME, TalvexWindow
import test_realinput
# unittest runs the module set-up imported here around the script's tests.
from xsession import (ARTIFACTS, BINARY, module_server, setUpModule,  # noqa: F401
                      tearDownModule, wait_until)


SAT_BIN = os.environ.get('TALVEX_SAT_BIN', os.path.join(os.path.dirname(BINARY),
                                                        '../tools/talvex-sat/talvex-sat'))
# Satellite columns past those talvexwindow names.
SWITCH_TYPE, SWITCH_INPUT = 9, 11


def west(tenths):
    """The file's longitude field for a position west."""
    return 3600 - tenths


# (name, file longitude): 19.2E, 97.0W, 28.2E, 30.0W, 13.0E
SATELLITES = [(b'Astra 1', 192), (b'Galaxy', west(970)), (b'Astra 2', 282),
              (b'Hispasat', west(300)), (b'Hot Bird', 130)]


class JobSite(unittest.TestCase):
    def setUp(self):
        self.x = module_server()
        self.folder = tempfile.TemporaryDirectory()
        # Each test has settings and copies of unsaved work of its own.
        self.x.env['XDG_CONFIG_HOME'] = self.path('config')
        self.x.env['XDG_DATA_HOME'] = self.path('data')
        self.list_path = self.path('job.SAT')
        self.original = b''.join(
            mb.block(name, [(10700 + i, 27500, 'H')] * (i + 1), longitude=longitude)
            for i, (name, longitude) in enumerate(SATELLITES))
        with open(self.list_path, 'wb') as file:
            file.write(self.original)
        self.w = None

    def start(self):
        self.w = TalvexWindow(self.x, BINARY)
        self.w.open_file(self.list_path)

    def tearDown(self):
        if ARTIFACTS and test_realinput.RealInput._outcome_failed(self):
            self.x.screenshot(os.path.join(ARTIFACTS, self.id().split('.')[-1] + '.png'))
        if self.w:
            self.w.close()
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def background_menu(self, key):
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key(key)

    def copy_field(self):
        """The text of the field with the keys, through the X clipboard."""
        self.x.key('ctrl+a')
        self.x.key('ctrl+c')
        time.sleep(0.2)
        return self.x.run('xclip', '-o', '-selection', 'clipboard', check=False)

    def window_named(self, pattern):
        # --all: xdotool takes a window that meets any one of the conditions otherwise.
        return self.x.run('xdotool', 'search', '--all', '--onlyvisible', '--pid',
                          str(self.w.process.pid), '--name', pattern, check=False).split()

    def save(self):
        return mb.parse(self.w.save_file(self.path('saved.SAT')))

    def test_site_typed_is_kept_across_a_restart(self):
        self.start()
        self.background_menu('s')  # Job &Site...
        self.x.wait_active('Job Site')
        self.x.type('Roof')
        self.x.key('Tab')
        self.x.type('91, 0')
        self.x.key('Return')
        # Refused: the dialog stays with the coordinates selected to be typed over.
        time.sleep(0.3)
        self.assertEqual(self.x.active_window_name(), 'Job Site')
        self.x.type('51.5074N 0.1278W')
        self.x.key('Tab')
        self.x.type('1.5W')
        self.x.key('Return')
        self.x.wait_active('Talvex')
        self.w.close()
        with open(self.path('config/talvex/talvex.conf'), encoding='utf-8') as file:
            self.assertIn('51.5074N 0.1278W', file.read())

        self.start()
        self.background_menu('s')
        self.x.wait_active('Job Site')
        self.assertEqual(self.copy_field(), 'Roof')
        self.x.key('Tab')
        self.assertEqual(self.copy_field(), '51.5074N 0.1278W')
        self.x.key('Tab')
        self.assertEqual(self.copy_field(), '1.5W')
        self.x.key('Escape')
        self.x.wait_active('Talvex')

    def test_job_site_ends_an_open_edit_before_it_opens(self):
        self.start()
        self.w.click_cell(self.w.sat, 1, NAME)  # opens the name's edit box
        self.x.key('ctrl+a')
        self.x.key('Delete')
        self.background_menu('s')  # Job &Site...
        # The emptied name is refused first, over the list, and the dialog
        # comes only once the message is answered.
        self.x.wait_active('talvex')
        self.assertEqual(self.window_named('^Job Site$'), [])
        self.x.key('Return')
        self.x.wait_active('Job Site')
        self.x.key('Escape')
        self.x.wait_active('Talvex')
        names = [name for name, _ in SATELLITES]
        names[1] = b'NewSat'  # the refill of an emptied name
        self.assertEqual([s.name for s in self.save()], names)

    def test_look_angles_follow_the_current_satellite(self):
        os.makedirs(self.path('config/talvex'))
        with open(self.path('config/talvex/talvex.conf'), 'w', encoding='utf-8') as file:
            file.write('[JobSite]\nname=Roof\ncoordinates="51.5074, -0.1278"\n')
        self.start()
        self.background_menu('g')  # Look An&gles...
        wait_until(lambda: self.window_named('^Look Angles: Astra 1, 19.2E$'),
                   'the Look Angles window on the first satellite')
        # A click on another satellite in the list's window.
        self.w.click_cell(self.w.sat, 3, NAME)
        wait_until(lambda: self.window_named('^Look Angles: Hispasat, 30.0W$'),
                   'the Look Angles window to follow the click')
        # The keys: Up moves the highlight, Space makes its row current.
        self.x.key('Escape')  # the name's edit box, opened by the click
        self.x.key('Up')
        self.x.key('space')
        wait_until(lambda: self.window_named('^Look Angles: Astra 2, 28.2E$'),
                   'the Look Angles window to follow the keys')
        self.x.key('Escape')
        if ARTIFACTS:
            window = self.window_named('^Look Angles')[0]
            self.x.run('xdotool', 'windowactivate', '--sync', window)
            time.sleep(0.5)
            self.x.screenshot(os.path.join(ARTIFACTS, 'look-angles-screen.png'))

    def test_sort_by_arc_and_its_undo(self):
        self.start()
        self.w.click_cell(self.w.sat, 1, NAME, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('s')  # &Sort Satellites by Arc
        wait_until(lambda: not self.x.mapped_popups(), 'the menu to close')
        # No site: from 180.0E westward.
        sorted_names = [b'Astra 2', b'Astra 1', b'Hot Bird', b'Hispasat', b'Galaxy']
        sorted_list = self.save()
        self.assertEqual([s.name for s in sorted_list], sorted_names)
        # Each took its own transponders along.
        self.assertEqual([len(s.records) for s in sorted_list], [3, 1, 5, 4, 2])
        self.x.key('ctrl+z')
        self.assertEqual(self.w.save_file(self.path('undone.SAT')), self.original)
        self.x.key('ctrl+y')
        self.assertEqual([s.name for s in mb.parse(self.w.save_file(self.path('redone.SAT')))],
                         sorted_names)

    def export_sheet(self, path):
        """Export Job Sheet from the window's menu, through the real save dialog."""
        self.background_menu('x')  # E&xport Job Sheet...
        self.x.wait_active('Export Job Sheet')
        self.x.key('ctrl+a')
        self.x.type(path)
        self.x.key('Return')
        self.x.wait_active('Talvex')
        wait_until(lambda: os.path.exists(path), 'the job sheet to be written')
        time.sleep(0.1)
        with open(path, 'rb') as file:
            return file.read()

    def sheet_of_a_save(self):
        """talvex-sat's sheet of the list as Save writes it now."""
        saved = self.path('saved-now.SAT')
        self.w.save_file(saved)
        sheet = self.path('from-file.csv')
        subprocess.run([SAT_BIN, 'sheet', saved, '-o', sheet], check=True, env=self.x.env)
        with open(sheet, 'rb') as file:
            return file.read()

    def check_sheet_after_clicks(self, listing, clicks, row):
        """Clicks the cells of the first satellite (or of its first
        transponder), exports the sheet and compares it with talvex-sat's."""
        self.list_path = self.path('clicked.SAT')
        with open(self.list_path, 'wb') as file:
            # A second satellite: the grids measure their rows by the lines between them.
            file.write(listing + mb.block(b'Other', [(11000, 27500, 'H')] * 2, longitude=130))
        self.start()
        for grid, column in clicks:
            self.w.click_cell(self.w.tp if grid == 'tp' else self.w.sat, 0, column)
            time.sleep(0.2)
        exported = self.export_sheet(self.path('window.csv'))
        self.assertEqual(exported.decode(), self.sheet_of_a_save().decode())
        self.assertIn(row, exported.split(b'\r\n')[1])

    def test_sheet_after_switch_type_then_switch_input(self):
        # DiSEqC1.0 whose remembered DiSEqC 1.0 port is Port 8, shown as the
        # DiSEqC 1.1 port 2 its port selector names.
        head = bytearray(mb.block(b'Switched', [(10744, 22000, 'V'), (11000, 27500, 'H')]))
        head[37], head[38], head[39], head[40] = 2, 1, 8, 2
        self.check_sheet_after_clicks(
            bytes(head), [(None, SWITCH_TYPE), (None, SWITCH_INPUT)], b',DiSEqC1.0,None,')

    def test_sheet_after_a_single_oscillator_lnb_type_then_a_transponder(self):
        listing = mb.block(b'Single', [(10744, 22000, 'V'), (11000, 27500, 'H')], lo=(10000, 0))
        self.check_sheet_after_clicks(
            listing, [(None, LNB_TYPE), ('tp', FREQ)], b',Universal,9750,10600,')

    def test_export_job_sheet_to_a_full_disk_says_so(self):
        # Beside the test's folder, which tearDown removes before the disk is unmounted.
        disk = tempfile.mkdtemp()
        self.addCleanup(os.rmdir, disk)
        mounted = subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=4k', 'tmpfs', disk],
                                 capture_output=True)
        if mounted.returncode != 0:
            self.skipTest('a tmpfs cannot be mounted here: ' + mounted.stderr.decode().strip())
        self.addCleanup(subprocess.run, ['umount', '-l', disk])
        # A CSV, short enough to wait in a buffer that only the commit would have flushed.
        sheet = os.path.join(disk, 'job.csv')
        earlier = b'the sheet of the last job'
        with open(sheet, 'wb') as file:
            file.write(earlier)  # the disk's one page
        self.start()
        self.background_menu('x')  # E&xport Job Sheet...
        self.x.wait_active('Export Job Sheet')
        self.x.key('ctrl+a')
        self.x.type(sheet)
        self.x.key('Return')
        # The dialog asks before it lets a file of that name be replaced.
        wait_until(lambda: len(self.window_named('^Export Job Sheet$')) > 1,
                   'the question whether to replace the file')
        self.x.key('alt+y')
        self.x.wait_active('talvex')  # the message
        message = self.x.run('xdotool', 'getactivewindow').strip()
        lines = screentext.read_window(self.x, message, 'eng')
        self.assertEqual(screentext.missing(['No space left on device'], lines), [], lines)
        self.x.key('Return')
        self.x.wait_active('Talvex')
        with open(sheet, 'rb') as file:
            self.assertEqual(file.read(), earlier)


if __name__ == '__main__':
    unittest.main()
