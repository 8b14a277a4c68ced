"""The editor in another language on a real X server: the desktop's language
comes from the environment, and the window's menus, hints, buttons and About
box are read back from screenshots."""

import os
import sys
import tempfile
import unittest

import meterbytes as mb
import screentext
from talvexwindow import TalvexWindow
# unittest runs the module set-up imported here around the script's tests.
from xsession import (ARTIFACTS, BINARY, module_server, setUpModule,  # noqa: F401
                      tearDownModule, wait_until)


class Languages(unittest.TestCase):
    def setUp(self):
        self.x = module_server()
        self.folder = tempfile.TemporaryDirectory()
        self.list_path = os.path.join(self.folder.name, 'list.SAT')
        with open(self.list_path, 'wb') as file:
            file.write(mb.block(b'Astra', [(11494, 22000, 'H')]) +
                       mb.block(b'Hot Bird', [(11034, 27500, 'V')]))
        self.saved_env = dict(self.x.env)
        self.x.env['XDG_DATA_HOME'] = os.path.join(self.folder.name, 'data')
        self.w = None

    def tearDown(self):
        if self.w:
            self.w.close()
        self.x.env.clear()
        self.x.env.update(self.saved_env)
        self.folder.cleanup()

    def start(self, locale, language):
        self.x.env.update(LANG=locale, LANGUAGE=language)
        self.x.env.pop('LC_ALL', None)
        self.x.env.pop('LC_MESSAGES', None)
        self.w = TalvexWindow(self.x, BINARY, [self.list_path])

    def read(self, window, ocr, name, crop=None):
        lines = screentext.read_window(self.x, window, ocr, crop)
        if ARTIFACTS:
            self.x.run('import', '-window', str(window),
                       os.path.join(ARTIFACTS, '%s-%s.png' % (self.id().split('.')[-1], name)))
        return lines

    def assert_reads(self, lines, texts, where):
        self.assertEqual(screentext.missing([screentext.shown(t) for t in texts], lines), [],
                         '%s reads: %r' % (where, lines))

    def open_menu(self, x, y):
        self.x.click(x, y, button=3)
        return wait_until(self.x.mapped_popups, 'a menu')[0]

    def key_for(self, letter):
        """The key that types letter. A letter outside the US layout gets a key
        of its own before the menu opens, as a keyboard laid out for the
        language has one; a key mapped while the menu is up would come too late."""
        if letter.isascii():
            return letter
        keysym = 'U%04X' % ord(letter)
        self.x.run('xmodmap', '-e', 'keycode 254 = %s %s' % (keysym, keysym))
        return keysym

    def check_language(self, locale, language, ocr):
        tr = screentext.translations(language)
        self.start(locale, language)

        # The hints and buttons along the bottom of the window.
        bottom = self.read(self.w.window, ocr, 'bottom', '1196x52+0+620')
        self.assert_reads(bottom, [tr['1. Right-click to insert or delete the satellite/TP'],
                                   tr['2. Move up: F5, Move down:  F6'], tr['Open'],
                                   tr['Save']], 'the bottom of the window')

        # The satellite grid's menu.
        menu = self.open_menu(*self.w.sat.cell(0, 1))
        self.assert_reads(self.read(menu, ocr, 'grid-menu'),
                          [tr['&Insert'], tr['&Delete'], tr['Cu&t'], tr['&Copy'], tr['&Paste'],
                           tr['&Sort Satellites by Arc'], tr['U&ndo'], tr['&Redo']],
                          'the grid menu')
        self.x.key('Escape')
        wait_until(lambda: not self.x.mapped_popups(), 'the menu to close')

        # The window's own menu, and the About box by its translated mnemonic.
        letter = screentext.mnemonic(tr['&About Talvex...'])
        key = self.key_for(letter)
        menu = self.open_menu(*self.w.to_screen(600, 660))
        self.assert_reads(self.read(menu, ocr, 'window-menu'),
                          [tr['&About Talvex...'], tr['&Reopen Unsaved List'], tr['&New Window'],
                           tr['Co&mpare with File...'],
                           tr['&Download Current Transponder Data...'], tr['Chec&k List...'],
                           tr['Job &Site...'], tr['Look An&gles...'],
                           tr['&Print Job Sheet...'], tr['E&xport Job Sheet...']],
                          'the window menu')
        self.x.key(key)
        self.x.wait_active(tr['About Talvex'])
        about = self.x.run('xdotool', 'getactivewindow').strip()
        self.assert_reads(self.read(about, ocr, 'about'),
                          [tr['Talvek Version 1.0 (talvex.example.com)'],
                           tr['Satellite list editor for signal meters']],
                          'the About box')
        self.x.key('Return')
        self.x.wait_active('Talvex')

    def test_german(self):
        self.check_language('de_DE.UTF-8', 'de', 'deu+eng')

    def test_russian(self):
        self.check_language('ru_RU.UTF-8', 'ru', 'rus+eng')

    def test_c_locale_keeps_english(self):
        # As with gettext, a C locale for messages wins over LANGUAGE.
        self.x.env['LC_ALL'] = 'C'
        self.x.env['LANGUAGE'] = 'de'
        self.w = TalvexWindow(self.x, BINARY, [self.list_path])
        bottom = self.read(self.w.window, 'eng', 'bottom', '1196x52+0+620')
        self.assert_reads(bottom, ['1. Right-click to insert or delete the satellite/TP',
                                   'Open', 'Save'], 'the bottom of the window')


if __name__ == '__main__':
    result = unittest.main(verbosity=2, exit=False).result
    failed = len(result.failures) + len(result.errors)
    print('languages: %d passed, %d failed' % (result.testsRun - failed, failed))
    sys.exit(1 if failed or not result.testsRun else 0)
