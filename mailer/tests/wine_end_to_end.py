#!/usr/bin/env python3
"""ReportMailer.exe under Wine against the real SMTP server of the tests.

Each case builds a temporary installation (the program, its settings file and
the crash files of a failed client), starts smtp_test_server.py, runs the
program through scripts/wine-run with the start code, and checks what the
server received and which files are left.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
USER = "reporter@verimonde.test"
PASSWORD = "qwertyuio"
REPORT_MAILBOX = "dump@verimonde.test"
START_CODE = "482913"
VERSION_FILE = b"filename=Verimonde.exe\npath=C:\\Verimonde\nversion=812\n"
POSITION_FILE = b"77\n3 5 10 12 0\n"
EXAMPLE_REPORT = (b"Verimonde Error Report\n"
                  b"version : 812, 77\r\n"
                  b"FrMINDEX : 3, ToMIndex : 5, MX : 10, MY : 12, BAINDEX : 0\r\n")


class Server:
    def __init__(self, folder, password=PASSWORD, reject_rcpt=""):
        self.folder = folder
        ready = os.path.join(folder, "port")
        command = [sys.executable, os.path.join(HERE, "smtp_test_server.py"),
                   "--dir", os.path.join(folder, "mail"), "--user", USER,
                   "--password", password, "--ready-file", ready, "--lifetime", "300"]
        if reject_rcpt:
            command += ["--reject-rcpt", reject_rcpt]
        self.process = subprocess.Popen(command)
        deadline = time.monotonic() + 20
        while not os.path.exists(ready):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("the SMTP test server did not start")
            time.sleep(0.05)
        with open(ready, encoding="ascii") as text:
            self.port = int(text.read())

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def mails(self):
        found = []
        n = 1
        while os.path.exists(os.path.join(self.folder, "mail", f"{n}.eml")):
            base = os.path.join(self.folder, "mail", str(n))
            with open(base + ".eml", "rb") as raw, open(base + ".json", encoding="utf-8") as info:
                mail = {"raw": raw.read(), "info": json.load(info), "attachments": []}
            k = 0
            while os.path.exists(f"{base}.att{k}"):
                with open(f"{base}.att{k}", "rb") as data:
                    mail["attachments"].append(data.read())
                k += 1
            found.append(mail)
            n += 1
        return found

    def journal(self):
        path = os.path.join(self.folder, "mail", "journal.txt")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8") as text:
            return text.read().splitlines()


def unused_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def text_part(raw):
    start = b"Content-Transfer-Encoding: quoted-printable\r\n\r\n"
    begin = raw.index(start) + len(start)
    return raw[begin:raw.index(b"\r\n\r\n--#BOUNDARY#", begin)]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


class Installation:
    def __init__(self, root, program, port):
        self.folder = os.path.join(root, "install")
        os.makedirs(self.folder)
        self.program = os.path.join(self.folder, "ReportMailer.exe")
        shutil.copyfile(program, self.program)
        settings = (f"start_code={START_CODE}\nsmtp_server=127.0.0.1\nsmtp_port={port}\n"
                    f"sender_name=From Verlog\nsender_address={USER}\n"
                    f"recipient_name=DUMP\nrecipient_address={REPORT_MAILBOX}\n"
                    f"login_user={USER}\nlogin_password={PASSWORD}\n")
        write(self.path("ReportMailer.conf"), settings.encode("ascii"))

    def path(self, relative):
        return os.path.join(self.folder, relative)

    def has(self, relative):
        return os.path.exists(self.path(relative))

    def crash_files(self, log=True, pure=False):
        data = {}
        if log:
            data["Verimonde.log"] = random.Random(812).randbytes(150 * 1024 + 1)
        if pure:
            data["Verimonde_Pure.log"] = random.Random(77).randbytes(2000)
        for name, content in data.items():
            write(self.path(name), content)
        write(self.path("PatchInfo/Patch.dat"), VERSION_FILE)
        write(self.path("Config/pd.dat"), POSITION_FILE)
        return data

    def run(self, wine_run, argument=START_CODE):
        result = subprocess.run([wine_run, self.program, argument], cwd=self.folder,
                                timeout=180, capture_output=True)
        return result.returncode


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, case, condition, what):
        if not condition:
            self.count += 1
            print(f"FAIL [{case}]: {what}")


def case_success(args, root, failures):
    server = Server(os.path.join(root, "server"))
    try:
        install = Installation(root, args.program, server.port)
        data = install.crash_files(log=True, pure=True)
        code = install.run(args.wine_run)
        mails = server.mails()
        failures.check("success", code == 0, f"exit code {code}")
        failures.check("success", len(mails) == 1, f"{len(mails)} mails")
        if mails:
            mail = mails[0]
            failures.check("success", mail["info"]["subject"] == "Verimonde", mail["info"]["subject"])
            failures.check("success", b"\r\nSubject: Verimonde\r\n" in mail["raw"], "Subject header")
            failures.check("success", re.search(
                rb"\r\nDate: (Sun|Mon|Tue|Wed|Thu|Fri|Sat), \d\d "
                rb"(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} "
                rb"\d\d:\d\d:\d\d [+-]\d{4}\r\n", mail["raw"]) is not None, "Date header")
            failures.check("success", text_part(mail["raw"]) == EXAMPLE_REPORT,
                           f"report text {text_part(mail['raw'])!r}")
            failures.check("success", mail["info"]["rcpt_tos"] == [REPORT_MAILBOX], "recipient")
            failures.check("success", mail["info"]["login"] == USER, "login")
            failures.check("success", len(mail["attachments"]) == 1
                           and mail["attachments"][0] == data["Verimonde.log"],
                           "attachment is not the log, byte for byte")
            failures.check("success", mail["info"]["attachments"][0]["filename"] == "Verimonde.log",
                           "attachment name")
        failures.check("success", server.journal().count("QUIT") == 1, "one QUIT")
        for gone in ("Verimonde.log", "Verimonde_Pure.log", "Config/pd.dat"):
            failures.check("success", not install.has(gone), f"{gone} still there")
        failures.check("success", install.has("PatchInfo/Patch.dat"), "Patch.dat deleted")
    finally:
        server.stop()


def case_pure(args, root, failures):
    server = Server(os.path.join(root, "server"))
    try:
        install = Installation(root, args.program, server.port)
        data = install.crash_files(log=False, pure=True)
        code = install.run(args.wine_run)
        mails = server.mails()
        failures.check("pure", code == 0, f"exit code {code}")
        failures.check("pure", len(mails) == 1, f"{len(mails)} mails")
        if mails:
            mail = mails[0]
            failures.check("pure", mail["info"]["subject"] == "Verimonde_Pure",
                           mail["info"]["subject"])
            failures.check("pure", text_part(mail["raw"]).startswith(
                b"Virtual Pure function Call Verimnde Error"), "report title")
            failures.check("pure", mail["attachments"] == [data["Verimonde_Pure.log"]],
                           "attachment is not the pure-call log")
        failures.check("pure", not install.has("Verimonde_Pure.log"), "log still there")
    finally:
        server.stop()


def case_refused(args, root, failures, name, password, reject, up):
    server = Server(os.path.join(root, "server"), password=password, reject_rcpt=reject)
    try:
        install = Installation(root, args.program, server.port if up else unused_port())
        install.crash_files(log=True)
        code = install.run(args.wine_run)
        failures.check(name, code == 0, f"exit code {code} (a crash?)")
        failures.check(name, server.mails() == [], "a mail arrived")
        for kept in ("Verimonde.log", "Config/pd.dat", "PatchInfo/Patch.dat"):
            failures.check(name, install.has(kept), f"{kept} was deleted")
        journal = server.journal()
        if name == "bad password":
            failures.check(name, "AUTH refused" in journal and "QUIT" in journal, str(journal))
        if name == "rejected recipient":
            failures.check(name, f"RCPT {REPORT_MAILBOX}" in journal and "DATA" not in journal,
                           str(journal))
    finally:
        server.stop()


def case_wrong_code(args, root, failures):
    server = Server(os.path.join(root, "server"))
    try:
        install = Installation(root, args.program, server.port)
        install.crash_files(log=True)
        code = install.run(args.wine_run, argument="000000")
        failures.check("wrong code", code == 0, f"exit code {code}")
        failures.check("wrong code", server.journal() == [], "the server was contacted")
        failures.check("wrong code", install.has("Verimonde.log"), "log deleted")
    finally:
        server.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--wine-run", required=True)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.wine_run = os.path.abspath(args.wine_run)

    failures = Failures()
    cases = [
        ("success", lambda root: case_success(args, root, failures)),
        ("pure", lambda root: case_pure(args, root, failures)),
        ("bad password", lambda root: case_refused(args, root, failures, "bad password",
                                                   "other-password", "", True)),
        ("rejected recipient", lambda root: case_refused(args, root, failures,
                                                         "rejected recipient", PASSWORD,
                                                         REPORT_MAILBOX, True)),
        ("server down", lambda root: case_refused(args, root, failures, "server down",
                                                  PASSWORD, "", False)),
        ("wrong code", lambda root: case_wrong_code(args, root, failures)),
    ]
    for name, run in cases:
        with tempfile.TemporaryDirectory(prefix="vm-mailer-wine-") as root:
            print(f"case: {name}", flush=True)
            run(root)
    print("all cases passed" if failures.count == 0 else f"{failures.count} checks failed")
    return 0 if failures.count == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
