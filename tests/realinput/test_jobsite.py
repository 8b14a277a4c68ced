"""The job site with real input on a real X server: the site typed into its
dialog and kept for the next start, the Look Angles window following the
satellite a person makes current, Sort Satellites by Arc with its undo, and
Export Job Sheet refused by a full disk.

Run alone: TALVEX_BIN=$PWD/build/app/talvex python3 tests/realinput/test_jobsite.py
"""

import os
import subprocess
import tempfile
import time
import unittest

import meterbytes as mb
import screentext
from talvexwindow import NAME, TalvexWindow
import test_realinput
# unittest runs the module set-up imported here around the script's tests.
from xsession import (ARTIFACTS, BINARY, module_server, setUpModule,  # noqa: F401
                      tearDownModule, wait_until)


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
        return self.x.run('xdotool', 'search', '--onlyvisible', '--pid', str(self.w.process.pid),
                          '--name', pattern, check=False).split()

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
