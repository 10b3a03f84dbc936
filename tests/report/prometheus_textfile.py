#!/usr/bin/python3
"""The built program writes node_exporter's textfile while it is being read.

Usage: prometheus_textfile.py VERIFY

Runs VERIFY --report --format prometheus --output DIR/korvel_verify.prom
against a page served on 127.0.0.1, starts Debian's prometheus-node-exporter
with only the textfile collector on DIR at a free port on 127.0.0.1, and
reads /metrics: the report's series come through as the file has them, with
node_textfile_scrape_error 0. Then the program writes the file again several
times while a reader reads it in a tight loop and the exporter is scraped:
every read must be a whole report, every scrape free of errors.
"""

import functools
import http.server
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

from prometheus_client.parser import text_string_to_metric_families

PROGRAM = sys.argv[1]
FAMILIES = {
    'korvel_verify_build_info', 'korvel_verify_ready', 'korvel_verify_last_run_timestamp_seconds',
    'korvel_verify_check_success', 'korvel_verify_check_outcome', 'korvel_verify_check_duration_seconds',
}
REWRITES = 4


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def samples(text):
    """The samples of the text as {(name, sorted labels): value}."""
    return {(sample.name, tuple(sorted(sample.labels.items()))): sample.value
            for family in text_string_to_metric_families(text) for sample in family.samples}


def korvel_samples(text):
    return {key: value for key, value in samples(text).items() if key[0].startswith('korvel_verify_')}


def run_report(url, output):
    # As a timer runs it: no display, nothing that names a platform.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ('QT_QPA_PLATFORM', 'DISPLAY', 'WAYLAND_DISPLAY')}
    # The browser engine cannot keep its sandbox as root.
    environment['QTWEBENGINE_DISABLE_SANDBOX'] = '1'
    done = subprocess.run([PROGRAM, '--report', '--url', url, '--page', url, '--format', 'prometheus',
                           '--output', output], env=environment, capture_output=True, timeout=240)
    # 1 when a check of this workstation failed: the file is written all the same.
    if done.returncode not in (0, 1):
        sys.exit(f'verify ended with {done.returncode}: {done.stderr.decode(errors="replace")}')


def scrape(address):
    with urllib.request.urlopen(f'http://{address}/metrics', timeout=30) as response:
        return response.read().decode('utf-8')


def wait_for_exporter(exporter, address):
    for _ in range(300):
        if exporter.poll() is not None:
            sys.exit(f'prometheus-node-exporter ended with {exporter.returncode}')
        try:
            return scrape(address)
        except OSError:
            time.sleep(0.1)
    sys.exit('prometheus-node-exporter did not answer')


def check(condition, fault):
    if not condition:
        sys.exit(fault)


class FileReader(threading.Thread):
    """Reads the file over and over; notes every read that is not a whole report."""

    def __init__(self, path):
        super().__init__()
        self.path = path
        self.stop = threading.Event()
        self.reads = 0
        self.faults = []
        self.runs_seen = set()

    def run(self):
        last = None
        while not self.stop.is_set():
            with open(self.path, 'rb') as file:
                content = file.read()
            self.reads += 1
            # Parsing takes long: only text not read before is parsed, and
            # a cut or empty read differs from every whole one.
            if content == last:
                continue
            last = content
            text = content.decode('utf-8', errors='replace')
            fault = self.fault(text)
            if fault:
                self.faults.append(f'{fault}: {text[-200:]!r}')
            else:
                self.runs_seen.add(samples(text)[('korvel_verify_last_run_timestamp_seconds', ())])

    @staticmethod
    def fault(text):
        if not text:
            return 'empty'
        if not text.endswith('\n'):
            return 'cut short'
        try:
            found = {family.name for family in text_string_to_metric_families(text)}
        except ValueError as error:
            return f'not parsed ({error})'
        return f'families missing: {FAMILIES - found}' if not FAMILIES <= found else None


class Scraper(threading.Thread):
    """Scrapes the exporter over and over; notes every scrape with a textfile error."""

    def __init__(self, address):
        super().__init__()
        self.address = address
        self.stop = threading.Event()
        self.scrapes = 0
        self.faults = []

    def run(self):
        while not self.stop.is_set():
            try:
                text = scrape(self.address)
            except OSError as error:
                self.faults.append(f'no scrape: {error}')
                continue
            self.scrapes += 1
            # The line, not the parsed text: parsing would hold the reader back.
            if 'node_textfile_scrape_error 0\n' not in text:
                self.faults.append('node_textfile_scrape_error is not 0')


def main():
    with tempfile.TemporaryDirectory() as folder:
        site = os.path.join(folder, 'site')
        textfiles = os.path.join(folder, 'textfiles')
        os.mkdir(site)
        os.mkdir(textfiles)
        with open(os.path.join(site, 'index.html'), 'w', encoding='utf-8') as page:
            page.write('<!DOCTYPE html><html><head><title>Korvel</title></head><body>Korvel</body></html>\n')
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                                 functools.partial(QuietHandler, directory=site))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f'http://127.0.0.1:{server.server_address[1]}/'
        output = os.path.join(textfiles, 'korvel_verify.prom')

        before = time.time()
        run_report(url, output)
        after = time.time()
        with open(output, encoding='utf-8') as file:
            written = korvel_samples(file.read())
        check(written.get(('korvel_verify_check_success', (('check', 'url'), ('group', 'Get URL')))) == 1,
              'the Get URL check of the page on loopback did not pass')
        check(written.get(('korvel_verify_check_outcome', (('check', 'odbc'), ('outcome', 'skipped')))) == 1,
              'the ODBC check without a database line is not skipped')
        ended = written.get(('korvel_verify_last_run_timestamp_seconds', ()))
        check(ended is not None and before <= ended <= after, f'the run ended at {ended}, not in [{before}, {after}]')

        address = f'127.0.0.1:{free_port()}'
        log = open(os.path.join(folder, 'exporter.log'), 'w+', encoding='utf-8')
        exporter = subprocess.Popen(['prometheus-node-exporter', f'--web.listen-address={address}',
                                     '--collector.disable-defaults', '--collector.textfile',
                                     f'--collector.textfile.directory={textfiles}'],
                                    stdout=log, stderr=subprocess.STDOUT)
        reader = FileReader(output)
        scraper = Scraper(address)
        try:
            exposed = samples(wait_for_exporter(exporter, address))
            check(exposed.get(('node_textfile_scrape_error', ())) == 0, 'node_textfile_scrape_error is not 0')
            check(('node_textfile_mtime_seconds', (('file', output),)) in exposed
                  or ('node_textfile_mtime_seconds', (('file', 'korvel_verify.prom'),)) in exposed,
                  'the exporter does not name the file')
            exposed_korvel = {key: value for key, value in exposed.items() if key[0].startswith('korvel_verify_')}
            check(exposed_korvel == written,
                  f'the exporter shows other series than the file has: {set(exposed_korvel) ^ set(written)}')
            build = [labels for name, labels in exposed if name == 'korvel_verify_build_info']
            check(len(build) == 1 and ('version', '1.3.0') in build[0], f'build info: {build}')

            reader.start()
            scraper.start()
            for _ in range(REWRITES):
                run_report(url, output)
        finally:
            reader.stop.set()
            scraper.stop.set()
            if reader.is_alive():
                reader.join()
            if scraper.is_alive():
                scraper.join()
            exporter.terminate()
            try:
                exporter.wait(timeout=10)
            except subprocess.TimeoutExpired:
                exporter.kill()
                exporter.wait()
            server.shutdown()
            log.seek(0)
            exporter_log = log.read()
            log.close()

        check(not reader.faults, 'reads that were not a whole report:\n' + '\n'.join(reader.faults[:5]))
        check(scraper.scrapes > 0, 'the exporter was not scraped while the file was written')
        check(not scraper.faults, 'scrapes with a textfile error:\n' + '\n'.join(scraper.faults[:5])
              + '\n' + exporter_log[-2000:])
        # Every version of the file was read: the first and each rewrite.
        check(len(reader.runs_seen) == REWRITES + 1,
              f'{len(reader.runs_seen)} versions of the file read in {reader.reads} reads, not {REWRITES + 1}')
        check(os.listdir(textfiles) == ['korvel_verify.prom'], f'left in the folder: {os.listdir(textfiles)}')
        print(f'{reader.reads} reads and {scraper.scrapes} scrapes while the file was written {REWRITES} times')


if __name__ == '__main__':
    main()
