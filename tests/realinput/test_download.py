"""Download Current Transponder Data as a person uses it, on a real X server:
the window from the background menu, the source typed in, Download with its
progress, Cancel, and Update Transponders offering the downloaded copy.

The program downloads only from a server this test starts on 127.0.0.1,
with a certificate from a CA made for the run. The program has no switch to
trust a CA, so it runs in a mount namespace of its own whose system store,
/etc/ssl/certs, holds that CA alone (unshare, util-linux)."""

import glob
import http.server
import os
import ssl
import subprocess
import tempfile
import threading
import time
import unittest

import meterbytes as mb
from talvexwindow import NO, TalvexWindow
# unittest runs the module set-up imported here around the script's tests.
from xsession import (ARTIFACTS, BINARY, module_server, setUpModule,  # noqa: F401
                      tearDownModule, wait_until)

CHUNK = 16 * 1024


def satellites_xml():
    """19.2E with three transponders a Universal LNB receives, and enough other
    satellites to make a file of some 300 KB, as the published ones are."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<!--',
             '\tFile created on %s' % time.strftime('%Y-%m-%dT06:00:00', time.gmtime()), '-->',
             '<satellites>', '\t<sat name="19.2E Test Astra" flags="1" position="192">']
    for frequency, polarization in ((10714, 0), (10729, 1), (11494, 0)):
        lines.append('\t\t<transponder frequency="%d000" symbol_rate="22000000" polarization="%d" '
                     'fec_inner="3" system="0" modulation="1" />' % (frequency, polarization))
    lines.append('\t</sat>')
    for s in range(1, 60):
        lines.append('\t<sat name="%d.0W Filler %d" flags="1" position="-%d">' % (s, s, s * 10))
        for t in range(40):
            lines.append('\t\t<transponder frequency="%d" symbol_rate="27500000" polarization="0" '
                         'fec_inner="3" system="0" modulation="1" />' % (10700000 + t * 20000))
        lines.append('\t</sat>')
    lines.append('</satellites>')
    return ('\n'.join(lines) + '\n').encode()


class Server:
    """HTTPS on 127.0.0.1. While held, it sends the head and a first part of the
    file, then waits; released, it sends the rest."""

    def __init__(self, folder, body):
        self.body = body
        self.release = threading.Event()
        self.requests = 0
        self.parts_sent = 0
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                server.requests += 1
                self.send_response(200)
                self.send_header('Content-Type', 'text/xml')
                self.send_header('Content-Length', str(len(server.body)))
                self.end_headers()
                try:
                    for start in range(0, len(server.body), CHUNK):
                        if start == 4 * CHUNK:
                            server.release.wait(60)
                        self.wfile.write(server.body[start:start + CHUNK])
                        self.wfile.flush()
                        server.parts_sent += 1
                except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                    pass

            def log_message(self, *args):
                pass

        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(folder, 'server.pem'),
                                os.path.join(folder, 'server.key'))
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.httpd.daemon_threads = True
        self.httpd.socket = context.wrap_socket(self.httpd.socket, server_side=True)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.release.set()
        self.httpd.shutdown()


def make_certificates(folder):
    """A CA for this run, a certificate for 127.0.0.1 it signs, and a store holding the CA."""
    def openssl(*args):
        subprocess.run(['openssl', *args], cwd=folder, check=True, capture_output=True)
    with open(os.path.join(folder, 'server.ext'), 'w') as ext:
        ext.write('subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n'
                  'extendedKeyUsage=serverAuth\n')
    ec = ['-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes']
    openssl('req', '-x509', *ec, '-keyout', 'ca.key', '-out', 'ca.pem', '-days', '2',
            '-subj', '/CN=Talvex real-input test CA')
    openssl('req', *ec, '-keyout', 'server.key', '-out', 'server.csr', '-subj', '/CN=127.0.0.1')
    openssl('x509', '-req', '-in', 'server.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key',
            '-CAcreateserial', '-out', 'server.pem', '-days', '2', '-extfile', 'server.ext')
    store = os.path.join(folder, 'store')
    os.mkdir(store)
    with open(os.path.join(folder, 'ca.pem'), 'rb') as ca, \
            open(os.path.join(store, 'talvex-test-ca.pem'), 'wb') as copy:
        copy.write(ca.read())
    openssl('rehash', store)
    return store


def can_swap_store(store):
    """Whether an unprivileged mount namespace may bind the store over the
    system's; containers often forbid user namespaces."""
    return subprocess.run(['unshare', '--mount', '--map-root-user', 'sh', '-c',
                           'mount --bind "$0" /etc/ssl/certs', store],
                          capture_output=True).returncode == 0


class Download(unittest.TestCase):
    def setUp(self):
        self.x = module_server()
        self.folder = tempfile.TemporaryDirectory()
        self.data = self.path('data')
        self.x.env['XDG_DATA_HOME'] = self.data
        store = make_certificates(self.folder.name)
        if not can_swap_store(store):
            self.folder.cleanup()
            self.skipTest("needs user namespaces to show Talvex the test's CA as the system's")
        self.server = Server(self.folder.name, satellites_xml())
        self.address = 'https://127.0.0.1:%d/satellites.xml' % self.server.port
        # The program, seeing the test's CA as the only one the system trusts.
        wrapper = self.path('talvex-in-namespace')
        with open(wrapper, 'w') as file:
            file.write('#!/bin/sh\nexec unshare --mount --map-root-user sh -c '
                       '\'mount --bind "$0" /etc/ssl/certs && exec "$@"\' "%s" "%s" "$@"\n'
                       % (store, os.path.abspath(BINARY)))
        os.chmod(wrapper, 0o755)
        self.list_path = self.path('list.SAT')
        self.original = mb.block(b'Astra', [(10700, 27500, 'H')]) + mb.block(b'Other', [], longitude=130)
        with open(self.list_path, 'wb') as file:
            file.write(self.original)
        self.w = TalvexWindow(self.x, wrapper, [self.list_path])

    def tearDown(self):
        if ARTIFACTS and any(error for _, error in getattr(self._outcome, 'errors', [])):
            self.x.screenshot(os.path.join(ARTIFACTS, self.id().split('.')[-1] + '.png'))
        self.w.close()
        self.server.stop()
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def copies(self):
        return glob.glob(os.path.join(self.data, 'talvex', 'satellites-xml', '*.xml'))

    def bar_fill(self, window):
        """How far the window's progress bar is filled, in pixels: the length of the
        highlight's blue that at least eight rows share (a focus frame has two)."""
        x, y, width, height = self.x.geometry(window)
        runs = []
        for row in self.x.pixels(x, y, width, height):
            longest = run = 0
            for r, g, b in row:
                run = run + 1 if b > r + 60 and b > g + 20 else 0
                longest = max(longest, run)
            runs.append(longest)
        return sorted(runs, reverse=True)[7]

    def test_download_progress_cancel_and_update_from_the_copy(self):
        self.x.click(*self.w.to_screen(600, 660), button=3)
        wait_until(self.x.mapped_popups, 'the window menu')
        self.x.key('d')  # &Download Current Transponder Data...
        self.x.wait_active('Download Current Transponder Data')
        window = self.x.run('xdotool', 'getactivewindow').strip()
        empty = self.bar_fill(window)

        # The source: another address, typed in.
        self.x.key('alt+s', 'End')
        self.x.key('alt+a')
        self.x.type(self.address)
        self.x.key('alt+d')  # &Download
        # The server holds after a part of the file: the bar shows how far it came.
        wait_until(lambda: self.server.parts_sent >= 4, 'the first part of the file')
        filled = wait_until(lambda: self.bar_fill(window) > empty + 20 and self.bar_fill(window),
                            'the progress bar to fill')
        if ARTIFACTS:
            self.x.screenshot(os.path.join(ARTIFACTS, 'download-progress.png'))
        # The window answers while the download waits: Cancel, which has the focus, ends it.
        self.x.key('space')
        wait_until(lambda: self.bar_fill(window) < filled, 'the bar to empty after Cancel')
        self.assertEqual(self.copies(), [])
        self.assertTrue(self.w.alive())

        # Again, all of it this time.
        self.server.release.set()
        self.x.key('alt+d')
        wait_until(lambda: len(self.copies()) == 1, 'the downloaded copy')
        with open(self.copies()[0], 'rb') as copy:
            self.assertEqual(copy.read(), self.server.body)
        self.assertEqual(self.server.requests, 2)
        # Done, the bar is full; the part it showed while the server held was a part.
        full = wait_until(lambda: self.bar_fill(window) > filled and self.bar_fill(window),
                          'the bar to fill')
        self.assertLess(filled, full * 0.6)
        self.x.key('Escape')
        self.x.wait_active('Talvex')

        # Update offers the downloaded copy first; Enter takes it, without a file dialog.
        self.w.click_cell(self.w.sat, 0, NO, button=3)
        wait_until(self.x.mapped_popups, 'the context menu')
        self.x.key('u')  # &Update Transponders from satellites.xml...
        self.x.wait_active('talvex')
        if ARTIFACTS:
            self.x.screenshot(os.path.join(ARTIFACTS, 'download-offer.png'))
        self.x.key('Return')  # &Downloaded Copy
        self.x.wait_active('talvex')  # the report
        self.x.key('Return')
        self.x.wait_active('Talvex')
        saved = mb.parse(self.w.save_file(self.path('saved.SAT')))
        self.assertEqual([saved[0].transponder(i) for i in range(len(saved[0].records))],
                         [(10714, 22000, 'H'), (10729, 22000, 'V'), (11494, 22000, 'H')])
        self.assertEqual(self.server.requests, 2)  # nothing more went to the network


if __name__ == '__main__':
    unittest.main()
