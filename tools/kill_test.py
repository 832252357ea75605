#!/usr/bin/env python3
"""Kills the reference server with SIGKILL while customers send orders, again and again, and
proves with the database alone after every restart that nothing the server confirmed was
lost and nothing was left half done.

    tools/kill_test.py --server build/debug/server/zorvatoto-server [--kills 50] [--seed N]

It seeds a demonstration database (300 stock items) in a folder of its own and starts the
server on free ports. Three customers (AHMET, MEHMET and HASAN, each on his own account) log
in as the login window does and send orders over and over: empty the basket, add one to
three lines, send the order with a note that names it. At a random moment the server is
killed, then restarted, and the database is read directly:

  - PRAGMA integrity_check is ok;
  - no order line is without its order and no order without lines;
  - each order the customers sent holds exactly the lines added for it (stock item and
    quantity), appears once, and its lines have left the basket;
  - every order the server confirmed (SiparisKaydet answered true) is there.

Exit codes: 0 everything held, 1 a violation or a failure of the run (the work folder is then
kept and named), 2 bad options.
"""
import argparse
import base64
import collections
import contextlib
import http.client
import json
import os
import random
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

CUSTOMERS = ["AHMET", "MEHMET", "HASAN"]
PASSWORD = "1234"
STOCK_COUNT = 300
METHOD_PATH = "/datasnap/rest/TServerMethods1/"
# The note of an order sent by this tool: the prefix, then "<user>-<number>".
NOTE_PREFIX = "Dayanıklılık denemesi "
# How long the customers send orders before the kill, in seconds.
KILL_AFTER = (0.1, 0.6)
START_TIMEOUT = 20.0


class Failure(Exception):
    """The run cannot go on: the server did not start, or answered what it never should."""


# Errors that mean the server went away in the middle of a call (refused and reset
# connections and time-outs are OSErrors).
CONNECTION_LOST = (OSError, http.client.HTTPException)


class Client:
    """One customer's connection, speaking the protocol as the ordering client does: the
    login's BuyukGetir carries the typed name and password as Basic credentials, and the
    session cookie the answer sets goes with every later call."""

    def __init__(self, port):
        self.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        self.cookie = None

    def close(self):
        self.connection.close()

    def call(self, method, *parameters, headers=None):
        body = json.dumps({"_parameters": list(parameters)}, ensure_ascii=False).encode("utf-8")
        sent = {"Content-Type": "application/json; charset=utf-8"}
        if self.cookie:
            sent["Cookie"] = self.cookie
        sent.update(headers or {})
        self.connection.request("POST", METHOD_PATH + method, body, sent)
        response = self.connection.getresponse()
        answer = response.read()
        for value in response.headers.get_all("Set-Cookie") or []:
            pair = value.split(";", 1)[0].strip()
            if pair.startswith("oturum="):
                self.cookie = pair
        try:
            if response.status == 200:
                return json.loads(answer)["result"]
        except (ValueError, KeyError):
            pass
        raise Failure(f"{method} answered HTTP {response.status}: {answer[:300]!r}")

    def login(self, user):
        """The session record BuyukGetir answers for the user's computer."""
        credentials = base64.b64encode(f"{user}:{PASSWORD}".encode("utf-8")).decode("ascii")
        (record,) = self.call("BuyukGetir", f"DEMO-{user}", headers={"Authorization": f"Basic {credentials}"})
        if not record["fields"].get("FVarmi"):
            raise Failure(f"{user} is not registered for DEMO-{user}")
        return record


class Ledger:
    """What the customers sent and what the server confirmed, across all kills."""

    def __init__(self):
        self.lock = threading.Lock()
        self.sent = {}  # note -> sorted [(stokno, miktar)]
        self.confirmed = set()  # notes
        self.numbers = {user: 0 for user in CUSTOMERS}
        self.faults = []

    def next_note(self, user):
        with self.lock:
            self.numbers[user] += 1
            return f"{NOTE_PREFIX}{user}-{self.numbers[user]}"

    def sending(self, note, lines):
        with self.lock:
            self.sent[note] = sorted(lines)

    def confirm(self, note):
        with self.lock:
            self.confirmed.add(note)

    def fault(self, text):
        with self.lock:
            self.faults.append(text)


class Choices:
    """What an order needs from the catalogue: stock items, a delivery state, a carrier."""

    def __init__(self, database):
        with contextlib.closing(sqlite3.connect(database)) as db:
            self.stock = [row[0] for row in db.execute("SELECT stokno FROM stok ORDER BY stokno")]
            (self.delivery,) = db.execute("SELECT kod FROM teslim_durumu ORDER BY kod LIMIT 1").fetchone()
            self.cargo_kind, self.carrier = db.execute(
                "SELECT kargo_turu, sirano FROM kargo ORDER BY sirano LIMIT 1").fetchone()


def send_orders(user, port, choices, ledger, rng):
    """One customer's orders until the server goes away."""
    client = Client(port)
    try:
        record = client.login(user)
        carino = record["fields"]["FCARINO"]
        giver = record["fields"]["FSirano"]
        while True:
            client.call("SepetHepsiniSil", record)
            lines = [(stokno, float(rng.randint(1, 5))) for stokno in rng.sample(choices.stock, rng.randint(1, 3))]
            for stokno, miktar in lines:
                if client.call("SepetEkle2", record, carino, stokno, "", "", miktar, 20.0, 0.0, 0.0, giver, 0, 0.0,
                               0.0, 0.0) != [1]:
                    raise Failure(f"{user}: SepetEkle2 did not add stock item {stokno}")
            note = ledger.next_note(user)
            ledger.sending(note, lines)
            if client.call("SiparisKaydet", record, carino, choices.delivery, choices.cargo_kind, note, giver,
                           choices.carrier) != [True]:
                raise Failure(f"{user}: SiparisKaydet refused the order {note}")
            ledger.confirm(note)
    except Failure as failure:
        ledger.fault(str(failure))
    except CONNECTION_LOST:
        pass  # the kill
    finally:
        client.close()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answers(port):
    client = Client(port)
    try:
        return client.call("EchoString", "ping") == ["ping"]
    except (Failure, *CONNECTION_LOST):
        return False
    finally:
        client.close()


class Server:
    """The server binary on the work folder's database, on free ports."""

    def __init__(self, binary, database, log):
        self.binary, self.database, self.log = binary, database, log
        self.process = None
        self.port = None

    def start(self):
        for _ in range(20):
            self.port = free_port()
            with open(self.log, "a") as log:
                self.process = subprocess.Popen(
                    [self.binary, "--database", self.database, "--port", str(self.port), "--web-port",
                     str(free_port())], stdout=log, stderr=subprocess.STDOUT)
            deadline = time.monotonic() + START_TIMEOUT
            while self.process.poll() is None and time.monotonic() < deadline:
                if answers(self.port):
                    return
                time.sleep(0.02)
            self.stop()  # a port taken in between, or no answer: try other ports
        raise Failure(f"the server did not start; see {self.log}")

    def kill(self):
        os.kill(self.process.pid, signal.SIGKILL)
        self.process.wait()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()


def check_tables(db):
    """The violations of the whole database: a damaged file, a line or an order on its own."""
    violations = []
    (integrity,) = db.execute("PRAGMA integrity_check").fetchone()
    if integrity != "ok":
        violations.append(f"integrity_check: {integrity}")
    (orphans,) = db.execute("SELECT count(*) FROM siparis_satir ss WHERE NOT EXISTS "
                            "(SELECT 1 FROM siparis s WHERE s.idno = ss.idno)").fetchone()
    if orphans:
        violations.append(f"{orphans} order lines without their order")
    (empty,) = db.execute("SELECT count(*) FROM siparis s WHERE NOT EXISTS "
                          "(SELECT 1 FROM siparis_satir ss WHERE ss.idno = s.idno)").fetchone()
    if empty:
        violations.append(f"{empty} orders without lines")
    return violations


def check_sent_orders(db, ledger):
    """The violations of the orders the customers sent, and how many of them are stored."""
    sent_only = (NOTE_PREFIX + "%",)
    lines = collections.defaultdict(list)
    for idno, stokno, miktar in db.execute("SELECT ss.idno, ss.stokno, ss.miktar FROM siparis_satir ss "
                                           "JOIN siparis s ON s.idno = ss.idno WHERE s.aciklama LIKE ?", sent_only):
        lines[idno].append((stokno, miktar))
    in_basket = dict(db.execute("SELECT ss.idno, count(*) FROM siparis_satir ss JOIN siparis s ON s.idno = ss.idno "
                                "JOIN sepet b ON b.sirano = ss.sepet_sirano WHERE s.aciklama LIKE ? "
                                "GROUP BY ss.idno", sent_only))
    violations = []
    found = {}
    with ledger.lock:
        for idno, note in db.execute("SELECT idno, aciklama FROM siparis WHERE aciklama LIKE ?", sent_only):
            expected = ledger.sent.get(note)
            if note in found:
                violations.append(f"order {idno}: '{note}' is also order {found[note]}")
            found[note] = idno
            if expected is None:
                violations.append(f"order {idno}: '{note}' was never sent")
            elif sorted(lines[idno]) != expected:
                violations.append(f"order {idno}: '{note}' holds {sorted(lines[idno])}, sent with {expected}")
            if idno in in_basket:
                violations.append(f"order {idno}: '{note}': {in_basket[idno]} of its lines still in the basket")
        violations += [f"confirmed order '{note}' is missing" for note in sorted(ledger.confirmed - found.keys())]
    return violations, len(found)


def check(database, ledger):
    """The violations the database shows, read with SQLite alone, and how many of the sent
    orders are stored."""
    with contextlib.closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as db:
        violations, stored = check_sent_orders(db, ledger)
        return check_tables(db) + violations, stored


def run(binary, kills, rng, work):
    database = os.path.join(work, "demo.db")
    log = os.path.join(work, "server.log")
    seeded = subprocess.run([binary, "--database", database, "--seed-demo", str(STOCK_COUNT)], capture_output=True,
                            text=True)
    if seeded.returncode != 0:
        raise Failure(f"seeding failed: {seeded.stderr.strip()}")
    choices = Choices(database)
    ledger = Ledger()
    server = Server(binary, database, log)
    server.start()
    violations = []
    stored = 0
    try:
        for kill in range(1, kills + 1):
            customers = [threading.Thread(target=send_orders,
                                          args=(user, server.port, choices, ledger, random.Random(rng.random())))
                         for user in CUSTOMERS]
            for customer in customers:
                customer.start()
            time.sleep(rng.uniform(*KILL_AFTER))
            server.kill()
            for customer in customers:
                customer.join()
            server.start()
            found, stored = check(database, ledger)
            violations += [f"after kill {kill}: {text}" for text in found]
            if ledger.faults or found:
                break
            if kill % 10 == 0:
                print(f"kill test: {kill} kills, {len(ledger.confirmed)} orders confirmed", flush=True)
    finally:
        server.stop()
    unconfirmed = len(ledger.sent) - len(ledger.confirmed)
    print(f"kill test: {kill} kills, {len(ledger.sent)} orders sent, {len(ledger.confirmed)} confirmed, "
          f"{unconfirmed} cut by a kill ({stored - len(ledger.confirmed)} of them stored, the others not at all)")
    return ledger.faults + violations


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", required=True, help="the zorvatoto-server binary")
    parser.add_argument("--kills", type=int, default=50, help="how many times to kill the server (default 50)")
    parser.add_argument("--seed", type=int, help="seed of the random choices (the kill moments depend on timing too)")
    options = parser.parse_args()
    if options.kills < 1:
        parser.error("--kills must be at least 1")
    seed = options.seed if options.seed is not None else random.randrange(1 << 32)
    work = tempfile.mkdtemp(prefix="zorvat-kill-")
    try:
        problems = run(os.path.abspath(options.server), options.kills, random.Random(seed), work)
    except Failure as failure:
        problems = [str(failure)]
    if problems:
        for problem in problems:
            print(f"kill test: {problem}", file=sys.stderr)
        print(f"kill test: FAILED (seed {seed}); the database and the server's log are in {work}", file=sys.stderr)
        return 1
    shutil.rmtree(work)
    print(f"kill test: passed (seed {seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
