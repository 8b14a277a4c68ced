"""Takes the README's picture of the Check List window from a real window:
opens LIST, presses F7 and goes down to the first finding.

    python3 tests/realinput/screenshot_check_list.py LIST OUTPUT.png
"""

import os
import subprocess
import sys

from talvexwindow import TalvexWindow
from xsession import XServer, wait_until


def main(list_path, output):
    x = XServer()
    binary = os.path.join(os.path.dirname(__file__), '../../build/app/talvex')
    window = TalvexWindow(x, binary)
    try:
        window.open_file(os.path.abspath(list_path))
        x.key('F7')
        wait_until(lambda: x.active_window_name().startswith('Check List \u2014 ') and
                   'checking' not in x.active_window_name(), 'the Check List')
        x.key('Down', 'Down')
        # With the window manager's frame, for the title's counts.
        check = x.run('xdotool', 'getactivewindow').strip()
        left, top, right, bottom = x.frame(check)
        subprocess.run(['import', '-window', 'root', '-crop',
                        '%dx%d+%d+%d' % (right - left, bottom - top, left, top), '+repage',
                        output], env=x.env, check=True)
    finally:
        window.close()
        x.stop()


if __name__ == '__main__':
    main(*sys.argv[1:3])
