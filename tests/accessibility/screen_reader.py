#!/usr/bin/python3
"""The program as a screen reader meets it, through the desktop's
accessibility bus (AT-SPI): on a virtual display of its own, with a private
session bus and accessibility bus, it finds the frame's menus by name, opens
frmParametrai from the Forms menu through the bus's action, finds a frame
caption as a grouping and the tab control's tabs by name, presses a tab
through the bus and sees its page come up.

Usage: screen_reader.py PROGRAM. Everything it starts it stops, also on
failure; every wait is bounded. A missing part (Xvfb, dbus-daemon, the
accessibility bus, pyatspi) is a failure, not a skip.
"""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time

DEADLINE = time.monotonic() + 150  # the whole run; ctest allows a little more
MENUS = ["URL", "ODBC", "Remove", "Forms"]
TABS = ["Lokalūs parametrai", "Globalūs parametrai", "Kainų formatas"]
FRAME = "Direktorijos"


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=30):
    """probe() until it gives something true; a failure naming what after the time."""
    end = min(time.monotonic() + seconds, DEADLINE)
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            raise Failure(f"not found in time: {what}")
        time.sleep(0.2)


def plain(name):
    """A name as it reads, without a mnemonic marker."""
    return (name or "").replace("&&", "\0").replace("&", "").replace("\0", "&")


class Session:
    """The virtual display, the session bus and the program, each in a
    process group of its own, so that what they start goes with them."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.TemporaryDirectory(prefix="verify-a11y-")

    def start(self, command, env=None, **options):
        process = subprocess.Popen(command, env=env, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
            try:
                os.killpg(process.pid, signal.SIGKILL)  # what the group left behind
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        self.folder.cleanup()

    def display(self):
        """Xvfb on the first free display; ':N'."""
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                    "-auth", "/dev/null"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        end = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > end:
                raise Failure("Xvfb did not start")
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read)
        return ":" + number.decode().strip()

    def session_bus(self, env):
        """A private session bus; it starts the accessibility bus when first asked."""
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        line = wait_for("the session bus's address", bus.stdout.readline, 20)
        return line.decode().strip()


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def find_all(node, test, limit=200000):
    """Every node below node (itself included) that passes test, depth first."""
    found, pending, seen = [], [node], 0
    while pending and seen < limit:
        current = pending.pop()
        seen += 1
        if current is None:
            continue
        if test(current):
            found.append(current)
        pending.extend(reversed(children(current)))
    return found


def role_of(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name_of(node):
    try:
        return plain(node.name)
    except Exception:
        return ""


def states_of(node):
    try:
        node.clearCache()
    except Exception:
        pass
    return node.getState()


def press(pyatspi, node, what):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() == "press":
            if not action.doAction(i):
                raise Failure(f"the bus refused to press {what}")
            return
    raise Failure(f"{what} has no press action, only {names}")


def adopt_orphans():
    """What the buses start is left to us when they go, so that we reap it."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def reap_orphans():
    end = time.monotonic() + 5
    while time.monotonic() < end:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.1)


def run(program):
    adopt_orphans()
    session = Session()
    try:
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = session.folder.name
        env["HOME"] = session.folder.name
        env["DISPLAY"] = session.display()
        env["DBUS_SESSION_BUS_ADDRESS"] = session.session_bus(env)
        env["NO_AT_BRIDGE"] = "0"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

        log = open(os.path.join(session.folder.name, "verify.log"), "w+")
        verify = session.start([program], env=env, stdout=log, stderr=subprocess.STDOUT)

        import pyatspi  # after the bus is there: it connects when loaded
        from gi.repository import Atspi
        Atspi.set_timeout(5000, 15000)
        desktop = pyatspi.Registry.getDesktop(0)

        def program_on_bus():
            if verify.poll() is not None:
                log.seek(0)
                raise Failure(f"the program ended with {verify.returncode}: {log.read()}")
            for app in children(desktop):
                try:
                    if app.get_process_id() == verify.pid:
                        return app
                except Exception:
                    continue
            return None

        app = wait_for("the program on the accessibility bus", program_on_bus, 40)
        print(f"found the program on the bus as '{app.name}'")

        # The frame's four menus, by name, on its menu bar.
        bars = wait_for("the frame's menu bar", lambda: find_all(app, lambda n: role_of(n) == "menu bar"), 20)
        menus = {name_of(item): item for item in children(bars[0])}
        for menu in MENUS:
            if menu not in menus:
                raise Failure(f"no menu '{menu}' on the menu bar, only {sorted(menus)}")
        print("menus:", ", ".join(MENUS))

        entries = find_all(menus["Forms"], lambda n: role_of(n) == "menu item" and name_of(n) == "frmParametrai")
        if not entries:
            raise Failure("no entry frmParametrai in the Forms menu")
        press(pyatspi, entries[0], "the Forms menu's frmParametrai")

        def tab_named(name):
            def probe():
                tabs = find_all(app, lambda n: role_of(n) == "page tab" and name_of(n) == name)
                return tabs[0] if tabs else None
            return probe

        tabs = {name: wait_for(f"the tab '{name}'", tab_named(name), 60) for name in TABS}
        for name, tab in tabs.items():
            parent = tab.parent
            if role_of(parent) != "page tab list":
                raise Failure(f"the tab '{name}' is not in a page tab list but in a {role_of(parent)}")
        print("tabs:", ", ".join(TABS))

        # A group box reaches the bus as a grouping; Qt's bridge gives the role
        # the name it gives every grouping.
        frames = find_all(app, lambda n: name_of(n) == FRAME and role_of(n) in ("panel", "grouping"))
        if not frames:
            named = [role_of(n) for n in find_all(app, lambda n: name_of(n) == FRAME)]
            raise Failure(f"no grouping named '{FRAME}' (named so: {named})")
        print(f"frame: '{FRAME}' as a {role_of(frames[0])}")

        local, shared = tabs[TABS[0]], tabs[TABS[1]]
        if not states_of(local).contains(pyatspi.STATE_SELECTED):
            raise Failure(f"'{TABS[0]}' is not the selected tab at the start")

        def page_named(name):
            # A page, under its tab, bears the tab's name.
            pages = find_all(app, lambda n: role_of(n) != "page tab" and name_of(n) == name)
            return pages[0] if pages else None

        local_page, shared_page = page_named(TABS[0]), page_named(TABS[1])
        if local_page is None or shared_page is None:
            listing = [(role_of(n), name_of(n)) for n in children(local.parent)]
            raise Failure(f"the pages of the outer tab control are not on the bus by name: {listing}")
        if states_of(shared_page).contains(pyatspi.STATE_SHOWING):
            raise Failure(f"the page '{TABS[1]}' shows before its tab is pressed")

        press(pyatspi, shared, f"the tab '{TABS[1]}'")
        wait_for(f"'{TABS[1]}' selected", lambda: states_of(shared).contains(pyatspi.STATE_SELECTED), 20)
        wait_for(f"the page '{TABS[1]}' showing",
                 lambda: states_of(shared_page).contains(pyatspi.STATE_SHOWING), 20)
        if states_of(local).contains(pyatspi.STATE_SELECTED):
            raise Failure(f"'{TABS[0]}' is still selected")
        if states_of(local_page).contains(pyatspi.STATE_SHOWING):
            raise Failure(f"the page '{TABS[0]}' still shows")
        print(f"pressed '{TABS[1]}' through the bus: its page shows")
        if verify.poll() is not None:
            raise Failure(f"the program ended with {verify.returncode}")
    finally:
        session.stop()
        reap_orphans()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the run took too long")))
    signal.alarm(int(DEADLINE - time.monotonic()) + 10)
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
