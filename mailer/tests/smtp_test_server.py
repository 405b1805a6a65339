#!/usr/bin/env python3
"""A real SMTP server on loopback for the mailer's end-to-end tests.

Runs Debian's aiosmtpd on 127.0.0.1 with AUTH LOGIN (no TLS needed) and
stores what it receives in a folder:

  <dir>/<n>.eml      the message content as received (dot-stuffing undone)
  <dir>/<n>.json     envelope and a parse of the message by Python's email
                     package: subject, text part, attachments
  <dir>/<n>.att<k>   the k-th attachment, base64-decoded by the email package
  <dir>/journal.txt  one line per command of every session (never a password)

The mailer greets with HELO, not EHLO; aiosmtpd only offers AUTH after EHLO,
so this server treats HELO as extended for AUTH the way many production
servers do.

Options: --user/--password set the only accepted login; --reject-rcpt makes
RCPT TO of that mailbox fail with 550. When ready, the chosen port is written
to --ready-file. The server ends on SIGTERM or after --lifetime seconds.
"""
import argparse
import email
import email.policy
import json
import logging
import os
import signal
import socket
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Journal:
    def __init__(self, path):
        self._path = path
        self._lock = threading.Lock()

    def write(self, line):
        with self._lock, open(self._path, "a", encoding="utf-8") as out:
            out.write(line + "\n")


class HeloAuthSMTP(SMTP):
    """aiosmtpd's server, with AUTH allowed after HELO and a command journal."""

    journal = None

    async def smtp_HELO(self, hostname):
        self.journal.write(f"HELO {hostname}")
        await super().smtp_HELO(hostname)
        self.session.extended_smtp = True

    async def smtp_AUTH(self, arg):
        self.journal.write(f"AUTH {arg}")
        await super().smtp_AUTH(arg)

    async def smtp_QUIT(self, arg):
        self.journal.write("QUIT")
        await super().smtp_QUIT(arg)


class Handler:
    def __init__(self, folder, reject_rcpt, journal):
        self.folder = folder
        self.reject_rcpt = reject_rcpt
        self.journal = journal
        self.count = 0
        self.lock = threading.Lock()

    async def handle_MAIL(self, server, session, envelope, address, options):
        self.journal.write(f"MAIL {address}")
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        self.journal.write(f"RCPT {address}")
        if self.reject_rcpt and address == self.reject_rcpt:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.journal.write("DATA")
        with self.lock:
            self.count += 1
            number = self.count
        content = envelope.original_content
        base = os.path.join(self.folder, str(number))
        with open(base + ".eml.part", "wb") as out:
            out.write(content)
        parsed = email.message_from_bytes(content, policy=email.policy.compat32)
        info = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": (session.auth_data.login.decode("latin-1")
                      if isinstance(session.auth_data, LoginPassword) else None),
            "subject": parsed.get("Subject"),
            "from": parsed.get("From"),
            "to": parsed.get("To"),
            "content_type": parsed.get_content_type(),
            "boundary": parsed.get_boundary(),
            "attachments": [],
        }
        if parsed.is_multipart():
            parts = parsed.get_payload()
            info["text_part"] = parts[0].get_payload(decode=False) if parts else None
            for k, part in enumerate(parts[1:]):
                data = part.get_payload(decode=True) or b""
                with open(f"{base}.att{k}", "wb") as out:
                    out.write(data)
                info["attachments"].append({
                    "filename": part.get_filename(),
                    "content_type": part.get_content_type(),
                    "size": len(data),
                })
        with open(base + ".json", "w", encoding="utf-8") as out:
            json.dump(info, out)
        # The .eml appears last, so a reader that sees it sees everything.
        os.replace(base + ".eml.part", base + ".eml")
        return "250 Message accepted for delivery"


class TestController(Controller):
    def __init__(self, handler, journal, **kwargs):
        self._journal = journal
        super().__init__(handler, **kwargs)

    def factory(self):
        HeloAuthSMTP.journal = self._journal
        return HeloAuthSMTP(self.handler, **self.SMTP_kwargs)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    # aiosmtpd logs a warning about its own use of a deprecated session field
    # on every login; keep the test output to real problems.
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--reject-rcpt", default="")
    parser.add_argument("--ready-file", required=True)
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    os.makedirs(args.dir, exist_ok=True)
    journal = Journal(os.path.join(args.dir, "journal.txt"))

    def authenticator(server, session, envelope, mechanism, auth_data):
        accepted = (mechanism == "LOGIN" and isinstance(auth_data, LoginPassword)
                    and auth_data.login == args.user.encode()
                    and auth_data.password == args.password.encode())
        journal.write("AUTH accepted" if accepted else "AUTH refused")
        return AuthResult(success=accepted, auth_data=auth_data if accepted else None)

    controller = TestController(
        Handler(args.dir, args.reject_rcpt, journal), journal,
        hostname="127.0.0.1", port=free_port(),
        authenticator=authenticator, auth_require_tls=False)
    controller.start()

    tmp = args.ready_file + ".tmp"
    with open(tmp, "w", encoding="ascii") as out:
        out.write(str(controller.port))
    os.replace(tmp, args.ready_file)

    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    stop.wait(args.lifetime)
    controller.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
