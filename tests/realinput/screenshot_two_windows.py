"""Takes the README's picture of a job list built from a master list: two
editors side by side on a real X server, the third satellite of the master
copied with Ctrl+C and pasted into the job list with Ctrl+V.

    python3 tests/realinput/screenshot_two_windows.py OUTPUT.png
"""

import os
import sys
import tempfile
import time

import meterbytes as mb
from talvexwindow import NO, TalvexWindow
from xsession import XServer

MASTER = [
    (b'Astra 1KR/1L/1M/1N', 192, [(10714, 22000, 'H'), (10729, 22000, 'V'), (10744, 22000, 'H'),
                                 (10758, 22000, 'V'), (10773, 22000, 'H'), (10788, 22000, 'V'),
                                 (10803, 22000, 'H'), (10818, 22000, 'V')]),
    (b'Hot Bird 13F/13G', 130, [(10719, 27500, 'V'), (10758, 27500, 'V'), (10775, 29900, 'H'),
                                (10834, 27500, 'V'), (10853, 29900, 'H'), (10873, 27500, 'V')]),
    (b'Astra 2E/2F/2G', 282, [(10714, 22000, 'H'), (10729, 22000, 'V'), (10743, 22000, 'H'),
                              (10758, 22000, 'V'), (10773, 22000, 'H'), (10788, 22000, 'V'),
                              (10803, 22000, 'H'), (10818, 22000, 'V'), (10832, 22000, 'H')]),
    (b'Eutelsat 7B', 70, [(10721, 27500, 'H'), (10804, 30000, 'V'), (10845, 30000, 'V')]),
    (b'Astra 3B', 235, [(11747, 27500, 'H'), (11778, 27500, 'V'), (11856, 27500, 'H')]),
    (b'Thor 5/6/7', 3592, [(10717, 24500, 'H'), (10747, 24500, 'H'), (10778, 24500, 'H')]),
    (b'Eutelsat 16A', 160, [(10845, 30000, 'H'), (10970, 30000, 'H'), (11283, 30000, 'V')]),
    (b'Hispasat 30W-6', 3300, [(10730, 27500, 'V'), (10770, 27500, 'V'), (10890, 27500, 'H')]),
]
JOB = [MASTER[0], MASTER[1]]


def write_list(path, satellites):
    with open(path, 'wb') as file:
        for name, longitude, transponders in satellites:
            file.write(mb.block(name, transponders, longitude=longitude))


def bring_up(x, window, other):
    """Shows one of the two windows alone, active, and aims the clicks at it."""
    x.run('xdotool', 'windowminimize', '--sync', other.window)
    x.run('xdotool', 'windowactivate', '--sync', window.window)
    time.sleep(0.5)
    window.origin = x.geometry(window.window)[:2]
    window.sat.pitch = window.tp.pitch = None


def main(output):
    folder = tempfile.mkdtemp(prefix='talvex-shot-')
    master_path = os.path.join(folder, 'master.SAT')
    job_path = os.path.join(folder, 'job-roof-27.SAT')
    write_list(master_path, MASTER)
    write_list(job_path, JOB)
    x = XServer('1400x900')
    binary = os.path.join(os.path.dirname(__file__), '../../build/app/talvex')
    master = TalvexWindow(x, binary, [master_path])
    job = None
    try:
        job = TalvexWindow(x, binary, [job_path])
        bring_up(x, master, job)
        master.click_cell(master.sat, 2, NO)
        x.key('ctrl+c')
        bring_up(x, job, master)
        job.click_cell(job.sat, 1, NO)
        x.key('ctrl+v')
        time.sleep(0.5)
        job.sat.pitch = None
        job.click_cell(job.sat, 1, NO)
        time.sleep(0.5)
        # Each window whole, side by side, at half size.
        shots = []
        for name, window, other in (('master', master, job), ('job', job, master)):
            bring_up(x, window, other)
            shot = os.path.join(folder, name + '.png')
            x.run('import', '-window', window.window, shot)
            shots.append(shot)
        x.run('convert', shots[0], shots[1], '-background', 'white', '-splice', '16x0',
              '+append', '-resize', '50%', output)
    except Exception:
        x.screenshot(output + '.failed.png')
        raise
    finally:
        if job:
            job.close()
        master.close()
        x.stop()


if __name__ == '__main__':
    main(os.path.abspath(sys.argv[1]))
