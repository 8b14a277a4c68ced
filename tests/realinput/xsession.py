"""A real X server (Xvfb) with a window manager, and the talvex program on it,
driven by real X input events (xdotool, through the XTest extension). What the
window shows is read back from screenshots of the X server."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

TIMEOUT = 10.0
BINARY = os.environ.get('TALVEX_BIN', os.path.join(os.path.dirname(__file__),
                                                   '../../build/app/talvex'))
ARTIFACTS = os.environ.get('REALINPUT_ARTIFACTS')


def wait_until(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError('timed out waiting for ' + what)
        time.sleep(0.05)


class XServer:
    """Xvfb and openbox, for the length of a test run, on a screen of size pixels.
    Without a window manager no window is ever activated by one: the program's
    own focus requests decide which window has the keys."""

    def __init__(self, size='1400x900', window_manager=True):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', size + 'x24',
             '-nolisten', 'tcp'], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.display = ':' + pipe.readline().strip()
        # Copies of unsaved work go to a folder of this run, never the user's.
        self.data_home = tempfile.mkdtemp(prefix='talvex-data-')
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM='xcb',
                        XDG_DATA_HOME=self.data_home)
        self.env.pop('QT_QPA_PLATFORMTHEME', None)
        self.wm = None
        if window_manager:
            self.wm = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            wait_until(lambda: self.run('xprop', '-root', '_NET_SUPPORTING_WM_CHECK',
                                        check=False).find('window id') >= 0, 'the window manager')

    def run(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError('%s failed: %s' % (' '.join(args), result.stderr))
        return result.stdout

    def stop(self):
        shutil.rmtree(self.data_home, ignore_errors=True)
        for process in (self.wm, self.xvfb):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    # Input, as a person gives it.
    def key(self, *keys):
        self.run('xdotool', 'key', '--clearmodifiers', *keys)
        time.sleep(0.15)

    def type(self, text):
        self.run('xdotool', 'type', '--delay', '20', text)
        time.sleep(0.15)

    def click(self, x, y, button=1):
        self.run('xdotool', 'mousemove', str(x), str(y))
        time.sleep(0.05)
        self.run('xdotool', 'click', str(button))
        time.sleep(0.25)

    # What the screen shows.
    def active_window_name(self):
        if self.wm is None:
            # No window manager keeps an active window: the one with the keys
            # stands for it. With the focus on the root window (as after a
            # dialog closes), keys go to the window under the pointer.
            name = self.run('xdotool', 'getwindowfocus', 'getwindowname', check=False).strip()
            if name:
                return name
            pointer = self.run('xdotool', 'getmouselocation', '--shell', check=False)
            window = re.search(r'^WINDOW=(\d+)', pointer, re.M)
            if not window:
                return ''
            return self.run('xdotool', 'getwindowname', window.group(1), check=False).strip()
        return self.run('xdotool', 'getactivewindow', 'getwindowname', check=False).strip()

    def wait_active(self, name, timeout=TIMEOUT):
        wait_until(lambda: self.active_window_name() == name,
                   'the active window to be "%s" (it is "%s")' % (name, self.active_window_name()),
                   timeout)
        time.sleep(0.2)

    def geometry(self, window):
        info = self.run('xwininfo', '-id', str(window))
        number = lambda label: int(re.search(label + r':\s+(-?\d+)', info).group(1))
        return (number('Absolute upper-left X'), number('Absolute upper-left Y'),
                number('Width'), number('Height'))

    def frame(self, window):
        """A window's frame on the screen, title bar and borders included:
        left, top, right, bottom."""
        left, top, width, height = self.geometry(window)
        extents = self.run('xprop', '-id', str(window), '_NET_FRAME_EXTENTS')
        fl, fr, ft, fb = [int(v) for v in extents.split('=')[1].split(',')]
        return left - fl, top - ft, left + width + fr, top + height + fb

    def mapped_popups(self):
        """Override-redirect windows on screen: dropped lists and menus."""
        popups = []
        tree = self.run('xwininfo', '-root', '-children')
        for window in re.findall(r'^\s+(0x[0-9a-f]+)', tree, re.M):
            info = self.run('xwininfo', '-id', window, check=False)
            if 'Map State: IsViewable' in info and 'Override Redirect State: yes' in info:
                if int(re.search(r'Width:\s+(\d+)', info).group(1)) > 4:  # not Qt's helpers
                    popups.append(window)
        return popups

    def pixels(self, x, y, width, height):
        """The screen's RGB pixels in a rectangle, row by row."""
        data = subprocess.run(['import', '-window', 'root', '-crop',
                               '%dx%d+%d+%d' % (width, height, x, y), '-depth', '8', 'rgb:-'],
                              env=self.env, capture_output=True, check=True).stdout
        pixels = [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
        return [pixels[row * width:(row + 1) * width] for row in range(height)]

    def screenshot(self, path):
        subprocess.run(['import', '-window', 'root', path], env=self.env, check=True)


# One X server for the tests of a script: a script imports setUpModule and
# tearDownModule from here, and unittest calls them around its tests.
_module_server = None


def setUpModule():
    global _module_server
    _module_server = XServer()


def tearDownModule():
    _module_server.stop()


def module_server():
    return _module_server
