"""Takes the README's picture of the Look Angles window from a real window:
opens LIST with the job site at SITE (as the Job Site dialog takes it), makes
the satellite at ROW current and opens Look Angles.

    python3 tests/realinput/screenshot_look_angles.py LIST "SITE" ROW OUTPUT.png
"""

import os
import subprocess
import sys
import tempfile
import time

from talvexwindow import NAME, TalvexWindow
from xsession import XServer, wait_until


def main(list_path, site, row, output):
    x = XServer()
    config = tempfile.TemporaryDirectory()
    os.makedirs(os.path.join(config.name, 'talvex'))
    with open(os.path.join(config.name, 'talvex', 'talvex.conf'), 'w', encoding='utf-8') as file:
        file.write('[JobSite]\nname=Roof\ncoordinates="%s"\n' % site)
    x.env['XDG_CONFIG_HOME'] = config.name
    binary = os.path.join(os.path.dirname(__file__), '../../build/app/talvex')
    window = TalvexWindow(x, binary)
    try:
        window.open_file(os.path.abspath(list_path))
        window.click_cell(window.sat, int(row), NAME)
        x.key('Escape')
        x.click(*window.to_screen(600, 660), button=3)
        wait_until(x.mapped_popups, 'the window menu')
        x.key('g')  # Look An&gles...
        angles = wait_until(lambda: x.run('xdotool', 'search', '--onlyvisible', '--name',
                                          '^Look Angles', check=False).split(),
                            'the Look Angles window')[0]
        x.run('xdotool', 'windowmove', angles, '20', '20')
        x.run('xdotool', 'windowsize', angles, '760', '720')
        time.sleep(1)
        subprocess.run(['import', '-window', angles, output], env=x.env, check=True)
    finally:
        window.close()
        x.stop()
        config.cleanup()


if __name__ == '__main__':
    main(*sys.argv[1:5])
