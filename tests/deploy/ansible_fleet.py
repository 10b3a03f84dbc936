#!/usr/bin/python3
"""The Ansible playbook and role of deploy/ansible, run for real.

Three workstations on this machine, reached with the local connection:
ws-ready (a page and address served on loopback, the right database
password), ws-badpass (a wrong password) and ws-refused (nothing listens at
the page's port). Each runs its report under its own host name, in a UTS
namespace of its own, since the fleet summary keeps one report per host.

    ansible_fleet.py PROGRAM PLAYBOOK WORK_DIR

PROGRAM is the built verify, WORK_DIR a folder the test may empty. The
database is the MariaDB server of the test fixture (VERIFY_TEST_MARIADB_DIR).
Exit status 77: this machine cannot give a process a host name of its own.
"""

import html
import http.server
import json
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import threading
from pathlib import Path

SKIPPED = 77
DATABASE = "verify_test"
DATABASE_USER = "verify"
DATABASE_PASSWORD = "tikras slaptažodis"  # tests/support/mariadb-server.sh
WRONG_PASSWORD = "ne tas slaptažodis"
HOSTS = ("ws-ready", "ws-badpass", "ws-refused")
FAILING = {"ws-badpass": ("odbc", "Check ODBC"), "ws-refused": ("page", "Load URL")}

faults = []


def expect(condition, fault):
    if not condition:
        faults.append(fault)
    return condition


def namespace_command():
    """unshare's options that give a process its own host name here, or None."""
    for options in (["--uts"], ["--user", "--map-root-user", "--uts"]):
        trial = subprocess.run(["unshare", *options, "hostname", "ws-trial"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        if trial.returncode == 0:
            return ["unshare", *options]
    return None


def write_wrapper(path, unshare, program):
    # The role runs verify_command with the report's arguments; the host's
    # name comes in its environment (verify_environment).
    path.write_text(
        "#!/bin/sh\n"
        "# The built program under the host name VERIFY_TEST_HOST_NAME, in a UTS namespace of its own.\n"
        f"exec {' '.join(unshare)} -- /bin/sh -c 'hostname \"$0\" && exec \"$@\"' "
        f"\"$VERIFY_TEST_HOST_NAME\" '{program}' \"$@\"\n")
    path.chmod(0o755)


def start_page_server(folder):
    (folder / "index.html").write_text(
        "<!DOCTYPE html><html><head><title>Korvel</title></head><body>Sveiki</body></html>\n")

    class QuietHandler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=str(folder), **kwargs)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), QuietHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def refused_port():
    # Bound but never listening: a connection there is refused, and no one
    # else can take the port while the socket is held.
    held = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    held.bind(("127.0.0.1", 0))
    return held


def inventory(work, wrapper, web_port, closed_port, database_port):
    web = f"http://127.0.0.1:{web_port}"
    odbc = f"{DATABASE};{DATABASE_USER};;127.0.0.1;{database_port}"

    def host(name, page, password):
        return {
            "verify_command": str(wrapper),
            "verify_environment": {"VERIFY_TEST_HOST_NAME": name, "QTWEBENGINE_DISABLE_SANDBOX": "1"},
            "verify_work_dir": str(work / "hosts" / name),
            "verify_url": f"{web}/",
            "verify_page": page,
            "verify_odbc": odbc,
            "verify_odbc_password": password,
        }

    return {"workstations": {
        "vars": {"ansible_connection": "local", "ansible_python_interpreter": "/usr/bin/python3"},
        "hosts": {
            "ws-ready": host("ws-ready", f"{web}/index.html", DATABASE_PASSWORD),
            "ws-badpass": host("ws-badpass", f"{web}/index.html", WRONG_PASSWORD),
            "ws-refused": host("ws-refused", f"http://127.0.0.1:{closed_port}/index.html", DATABASE_PASSWORD),
        }}}


def ansible_environment(work):
    # Nothing of Ansible's own outside the work folder, and no configuration
    # of this machine's in the way.
    home = work / "ansible-home"
    (home / "tmp").mkdir(parents=True)
    config = work / "ansible.cfg"
    config.write_text("[defaults]\n")
    environment = {k: v for k, v in os.environ.items() if not k.startswith("ANSIBLE_")}
    environment.update({
        "ANSIBLE_CONFIG": str(config),
        "ANSIBLE_HOME": str(home),
        "ANSIBLE_LOCAL_TEMP": str(home / "tmp"),
        "ANSIBLE_REMOTE_TEMP": str(home / "tmp"),
        "ANSIBLE_NOCOLOR": "1",
        "ANSIBLE_RETRY_FILES_ENABLED": "0",
        "ANSIBLE_STDOUT_CALLBACK": "default",
        "ANSIBLE_HOST_KEY_CHECKING": "0",
    })
    return environment


def run_playbook(arguments, work, environment):
    completed = subprocess.run(["ansible-playbook", *arguments], cwd=work, env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    return completed.returncode, completed.stdout


def recap(output):
    """host -> {"ok": n, "failed": n, ...} from the PLAY RECAP."""
    counts = {}
    for line in output.split("PLAY RECAP", 1)[-1].splitlines():
        match = re.match(r"^(\S+)\s+:\s+(.*)$", line)
        if match:
            counts[match.group(1)] = {k: int(v) for k, v in re.findall(r"(\w+)=(\d+)", match.group(2))}
    return counts


def task_results(output, task):
    """The lines that a task printed, for every host."""
    match = re.search(r"^TASK \[[^\]]*" + re.escape(task) + r"\] \**\n(.*?)(?=^TASK |^PLAY |\Z)",
                      output, re.M | re.S)
    return match.group(1) if match else ""


def result_after(text, start):
    """The JSON result that Ansible printed from text[start] on."""
    return json.JSONDecoder().raw_decode(text, start)[0]


def failures(output):
    """host -> the result of its failed task."""
    return {match.group(1): result_after(output, match.end())
            for match in re.finditer(r"^fatal: \[([^\]]+)\]: FAILED! => ", output, re.M)}


def shown_summary(output):
    """The summary table as the playbook shows it, one text."""
    body = task_results(output, "Show the summary")
    match = re.search(r"^ok: \[localhost\] => ", body, re.M)
    return "\n".join(result_after(body, match.end())["msg"]) if match else ""


def plain(text):
    return " ".join(html.unescape(re.sub(r"<[^>]+>", " ", text)).split())


def check_reports(reports):
    present = sorted(p.name for p in reports.glob("*.json"))
    expect(present == sorted(f"{h}.json" for h in HOSTS), f"reports/ holds {present}")
    fetched = {}
    for name in HOSTS:
        path = reports / f"{name}.json"
        if not path.exists():
            continue
        report = json.loads(path.read_text())
        fetched[name] = report
        checks = {c["id"]: c for c in report["checks"]}
        expect(report["host"] == name, f"{name}: the report names the host {report['host']!r}")
        expect(report["passed"] == (name == "ws-ready"), f"{name}: passed is {report['passed']}")
        expect(checks["odbc"]["status"] == ("failed" if name == "ws-badpass" else "passed"),
               f"{name}: Check ODBC {checks['odbc']['status']}: {checks['odbc']['message']}")
        expect(checks["page"]["status"] == ("failed" if name == "ws-refused" else "passed"),
               f"{name}: Load URL {checks['page']['status']}: {checks['page']['message']}")
    return fetched


def check_summary(what, text, fetched):
    """Each failure's check, then its fix, then its host, with no other failure between them."""
    text = " ".join(text.split())
    for name, (check_id, group) in FAILING.items():
        if name not in fetched:
            continue
        fix = " ".join(next(c for c in fetched[name]["checks"] if c["id"] == check_id)["fix"].split())
        other = next(g for n, (_, g) in FAILING.items() if n != name)
        check_at = text.find(group)
        fix_at = text.find(fix, check_at) if check_at >= 0 else -1
        host_at = text.find(name, fix_at) if fix_at >= 0 else -1
        expect(check_at >= 0, f"the summary {what} does not name {group}, failed on {name}")
        expect(fix_at >= 0, f"the summary {what} lacks the fix of {group} after it: {fix!r}")
        expect(host_at >= 0 and other not in text[check_at:host_at],
               f"the summary {what} does not name {name} under the fix of {group}")


def main():
    program, playbook, work = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    unshare = namespace_command()
    if unshare is None:
        print("SKIP: neither `unshare --uts` nor `unshare --user --map-root-user --uts` can give a process "
              "a host name of its own here, and the three workstations need one each.")
        return SKIPPED
    database_port = int((Path(os.environ["VERIFY_TEST_MARIADB_DIR"]) / "port").read_text())

    shutil.rmtree(work, ignore_errors=True)
    (work / "site").mkdir(parents=True)
    (work / "bin").mkdir()
    wrapper = work / "bin" / "verify-in-own-host"
    write_wrapper(wrapper, unshare, program)
    server = start_page_server(work / "site")
    closed = refused_port()
    inventory_file = work / "inventory.yml"  # JSON is YAML too
    inventory_file.write_text(json.dumps(
        inventory(work, wrapper, server.server_address[1], closed.getsockname()[1], database_port), indent=2))
    reports = work / "reports"
    extra = json.dumps({"verify_deb": "", "verify_reports_dir": str(reports),
                        "verify_controller_command": str(program)})
    environment = ansible_environment(work)

    status, output = run_playbook(["-i", str(inventory_file), "--syntax-check", str(playbook)], work, environment)
    expect(status == 0 and "WARNING" not in output, f"--syntax-check: status {status}\n{output}")

    # --diff would show the password file's content but for no_log.
    status, output = run_playbook(["-i", str(inventory_file), "--diff", "-e", extra, str(playbook)],
                                  work, environment)
    print(output)
    expect(status != 0, "the playbook succeeded although two workstations failed")
    counts = recap(output)
    failed = sorted(h for h, c in counts.items() if c.get("failed", 0) > 0)
    expect(failed == ["ws-badpass", "ws-refused"], f"failed in the recap: {failed}")
    expect(set(counts) == {*HOSTS, "localhost"}, f"hosts in the recap: {sorted(counts)}")
    expect(DATABASE_PASSWORD not in output and WRONG_PASSWORD not in output, "a password is in the output")
    for name in HOSTS:
        password_file = work / "hosts" / name / "odbc-password"
        expect(password_file.exists() and stat.S_IMODE(password_file.stat().st_mode) == 0o600,
               f"{name}: no password file of mode 0600")

    failed_tasks = failures(output)
    for name, (check_id, group) in FAILING.items():
        message = failed_tasks.get(name, {}).get("msg", "")
        expect(f"{check_id} ({group}" in message, f"{name}'s failure does not name {group}: {message!r}")
        other = next(g for n, (_, g) in FAILING.items() if n != name)
        expect(other not in message, f"{name}'s failure names {other}, which passed there: {message!r}")

    fetched = check_reports(reports)
    page = reports / "summary.html"
    if expect(page.exists(), "no summary.html"):
        check_summary("page", plain(page.read_text()), fetched)
    check_summary("table", shown_summary(output), fetched)

    # Every workstation of a run failed, one of them with no report at all
    # (a usage error, exit status 2: a page that is not http or https): the
    # summary is still written, and what was already in place is left as it was.
    usage_inventory = work / "usage-error.yml"
    usage_host = inventory(work, wrapper, server.server_address[1], closed.getsockname()[1], database_port)
    usage_host = dict(usage_host["workstations"]["hosts"]["ws-ready"], verify_work_dir=str(work / "hosts" / "ws-usage"),
                      verify_page=f"ftp://127.0.0.1:{server.server_address[1]}/index.html")
    usage_inventory.write_text(json.dumps({"workstations": {"hosts": {"ws-usage": usage_host}}}))
    page.unlink(missing_ok=True)
    status, output = run_playbook(["-i", str(inventory_file), "-i", str(usage_inventory), "-e", extra,
                                   "--limit", "ws-badpass,ws-refused,ws-usage,localhost", str(playbook)],
                                  work, environment)
    print(output)
    counts = recap(output)
    expect(status != 0 and sorted(h for h, c in counts.items() if c.get("failed", 0) > 0)
           == ["ws-badpass", "ws-refused", "ws-usage"], f"every workstation failed: status {status}, recap {counts}")
    expect(failures(output).get("ws-usage", {}).get("rc") == 2
           and "ws-usage" in task_results(output, "Run the workstation report")
           and not (reports / "ws-usage.json").exists(), "ws-usage did not fail at its report's exit status 2")
    expect(page.exists(), "no summary.html when every workstation failed")
    check_summary("table, every workstation failed,", shown_summary(output), fetched)
    for task in ("Make the report's folder", "Place the database password"):
        results = task_results(output, task)
        expect(all(f"ok: [{name}]" in results for name in FAILING),
               f"{task!r} again is not just ok:\n{results}")

    server.shutdown()
    closed.close()
    for fault in faults:
        print(f"FAIL: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
