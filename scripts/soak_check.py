#!/usr/bin/env python3
"""Checks a save database on its own, without the game's code: the file's
integrity, every record's arithmetic, the chain of balances across the spin
history and the medal journal (from the history checkpoint where the logs
were trimmed, whose figures must add up), the record counters, and that the saved
balance is the newest record's balance after. With --records FILE, every
record kept in FILE by the previous check that the save still keeps must be
unchanged, and no counter may go back; FILE is then rewritten with what the
save keeps now. Prints one line; exit 0 when the save is sound, 1 when it
is not, 2 when it cannot be read. --causes prints how many journal entries
each cause has.

    scripts/soak_check.py SAVE.db [--records FILE] [--causes]
"""
import json
import sqlite3
import sys
from decimal import Decimal, ROUND_HALF_EVEN


def cents(text):
    return int((Decimal(text) * 100).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def compare_kept(spins, journal, counters, path):
    """The records the previous check saw, against what the save keeps now."""
    try:
        with open(path) as f:
            before = json.load(f)
    except FileNotFoundError:
        before = {"counters": {}, "records": {}}
    now = {"spin_history": dict(spins), "medal_journal": dict(journal)}
    for log, counter in before["counters"].items():
        if counters.get(log, 0) < counter:
            return f"{log}: the counter went back from {counter} to {counters.get(log, 0)}"
    for log, records in before["records"].items():
        kept = now[log]
        oldest = min(kept) if kept else None
        for seq, payload in records.items():
            seq = int(seq)
            if oldest is not None and seq >= oldest and kept.get(seq) != payload:
                return f"{log} record {seq} changed or went missing since the last kill"
    with open(path, "w") as f:
        json.dump({"counters": counters, "records": {log: {str(k): v for k, v in r.items()} for log, r in now.items()}}, f)
    return None


def main(path, records_file=None, causes=False):
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
    except sqlite3.Error as e:
        print(f"cannot read {path}: {e}")
        return 2
    if integrity != "ok":
        print(f"integrity check failed: {integrity}")
        return 1
    if not db.execute("SELECT count(*) FROM sqlite_schema WHERE name = 'records'").fetchone()[0]:
        print("no records table yet (the save was never written)")
        return 0
    spins = db.execute("SELECT sequence, payload FROM records WHERE log = 'spin_history' ORDER BY sequence").fetchall()
    journal = db.execute("SELECT sequence, payload FROM records WHERE log = 'medal_journal' ORDER BY sequence").fetchall()
    counters = dict(db.execute("SELECT log, last_sequence FROM record_logs").fetchall())
    for log, rows in (("spin_history", spins), ("medal_journal", journal)):
        if rows and counters.get(log) != rows[-1][0]:
            print(f"{log}: counter {counters.get(log)} is not the newest record {rows[-1][0]}")
            return 1
    links = []
    for seq, payload in spins:
        r = json.loads(payload)
        links.append(((seq, 0, 0), "spin", seq, cents(r["before"]), cents(r["stake"]), cents(r["credit"]), cents(r["after"])))
    for seq, payload in journal:
        r = json.loads(payload)
        links.append(((r["afterSpin"], 1, seq), "journal", seq, cents(r["before"]), 0, cents(r["amount"]), cents(r["after"])))
    links.sort()
    # What the logs trimmed is carried by the history checkpoint: the kept
    # records start right after it, from its balance, and its figures add up.
    checkpoint = db.execute("SELECT sequence, payload FROM records WHERE log = 'history_checkpoint'"
                            " ORDER BY sequence DESC LIMIT 1").fetchone()
    previous = None
    start = (0, 0, 0)
    if checkpoint:
        if counters.get("history_checkpoint") != checkpoint[0]:
            print(f"history_checkpoint: counter {counters.get('history_checkpoint')} is not the newest record {checkpoint[0]}")
            return 1
        c = json.loads(checkpoint[1])
        figures = (cents(c["origin"]) - cents(c["staked"]) + cents(c["won"]) + cents(c["gains"]) + cents(c["losses"])
                   + sum(cents(v) for v in c["free"].values()))
        if figures != cents(c["balance"]):
            print(f"history checkpoint {checkpoint[0]}: its figures make {figures}, its balance is {cents(c['balance'])} (cents)")
            return 1
        for log, rows, through in (("spin_history", spins, c["spinsThrough"]), ("medal_journal", journal, c["journalThrough"])):
            if rows and rows[0][0] != through + 1:
                print(f"{log}: the oldest kept record is {rows[0][0]}, the checkpoint covers records to {through}")
                return 1
        previous = ((0, 0, 0), "history checkpoint", checkpoint[0], 0, 0, 0, cents(c["balance"]))
    else:
        # Where a log has lost its oldest records, the chain starts where both are complete.
        if spins and spins[0][0] > 1:
            start = max(start, (spins[0][0], 0, 0))
        if journal and journal[0][0] > 1:
            start = max(start, next(l[0] for l in links if l[1] == "journal" and l[2] == journal[0][0]))
    for link in links:
        if link[0] < start:
            continue
        _, kind, seq, before, stake, credit, after = link
        if before - stake + credit != after:
            print(f"{kind} record {seq}: {before} - {stake} + {credit} != {after} (cents)")
            return 1
        if previous and previous[6] != before:
            print(f"{kind} record {seq}: balance before {before} does not follow {previous[1]} record {previous[2]} ({previous[6]})")
            return 1
        previous = link
    row = db.execute("SELECT type, value FROM kv WHERE key = 'have_medal_num'").fetchone()
    saved = cents(row[1]) if row and row[0] == 2 else cents("1000.00")
    if previous and previous[6] != saved:
        print(f"the saved balance {saved} is not the newest record's balance after {previous[6]} (cents)")
        return 1
    if records_file:
        changed = compare_kept(spins, journal, counters, records_file)
        if changed:
            print(changed)
            return 1
    if causes:
        counts = {}
        for _, payload in journal:
            cause = json.loads(payload)["cause"]
            counts[cause] = counts.get(cause, 0) + 1
        print("journal: " + ", ".join(f"{c} {n}" for c, n in sorted(counts.items())))
        return 0
    print(f"sound: {len(spins)} spins, {len(journal)} journal entries, balance {saved / 100:.2f}")
    return 0


if __name__ == "__main__":
    args = sys.argv[1:]
    records_file = None
    causes = False
    if "--records" in args:
        i = args.index("--records")
        if i + 1 >= len(args):
            print(__doc__)
            sys.exit(2)
        records_file = args[i + 1]
        del args[i:i + 2]
    if "--causes" in args:
        causes = True
        args.remove("--causes")
    if len(args) != 1:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(args[0], records_file, causes))
