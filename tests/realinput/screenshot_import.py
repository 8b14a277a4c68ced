"""Takes the README's picture of the satellites.xml picker from a real window:
opens LIST, asks to add satellites from XML, filters by FILTER and picks the
first two shown.

    python3 tests/realinput/screenshot_import.py LIST XML FILTER OUTPUT.png
"""

import os
import subprocess
import sys

from talvexwindow import NO, TalvexWindow
from xsession import XServer, wait_until


def main(list_path, xml_path, filter_text, output):
    x = XServer()
    binary = os.path.join(os.path.dirname(__file__), '../../build/app/talvex')
    window = TalvexWindow(x, binary)
    try:
        window.open_file(os.path.abspath(list_path))
        window.click_cell(window.sat, 1, NO, button=3)
        wait_until(x.mapped_popups, 'the context menu')
        x.key('Up', 'Return')
        x.wait_active('Open')
        x.type(os.path.abspath(xml_path))
        x.key('Return')
        x.wait_active('Add Satellites from satellites.xml')
        x.type(filter_text)
        x.key('Tab', 'Home', 'shift+Down')
        picker = x.run('xdotool', 'getactivewindow').strip()
        subprocess.run(['import', '-window', picker, output], env=x.env, check=True)
    finally:
        window.close()
        x.stop()


if __name__ == '__main__':
    main(*sys.argv[1:5])
