#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tarvik-cli's workbook (--format xlsx) read by an independent reader,
openpyxl: the same numbers as the CSV output (results and --site) to 15
significant digits, the sheet names, the governing load in bold, the frozen
header rows; written in the C locale and, where it exists, under pt_BR.UTF-8
(a decimal-comma locale)."""

import csv
import io
import math
import os
import subprocess
import sys
import tempfile

import openpyxl

CLI = sys.argv[1]
PILE = ["--pile", "bored", "--diameter", "0.45", "--structural-load", "700", "--fs", "2.3"]
NAMES = ["SP-01", "A borehole: name [far] longer than 31 chars", "sp-01"]
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def fixture(folder):
    lines = ["borehole,depth,n,soil"]
    for b, name in enumerate(NAMES):
        for depth in range(1, 11):
            n = (depth * 7 + b * 3) % 23 + 3
            soil = [100, 120, 320, 210][(depth + b) % 4]
            lines.append('"%s",%d,%d,%d' % (name, depth, n, soil))
    path = os.path.join(folder, "logs.csv")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


def run(args, env=None):
    done = subprocess.run([CLI] + args, capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def same_number(text, value):
    """Equal to 15 significant digits (the workbook holds 16)."""
    return isinstance(value, (int, float)) and math.isclose(float(text), value, rel_tol=1e-15)


def compare(sheet, csv_text, label):
    rows = list(csv.reader(io.StringIO(csv_text)))
    cells = [list(r) for r in sheet.iter_rows(values_only=True)]
    check(len(rows) == len(cells), "%s: %d rows, the CSV %d" % (label, len(cells), len(rows)))
    check(cells and cells[0] == rows[0], "%s: header %s" % (label, cells[:1]))
    for line, (want, got) in enumerate(zip(rows[1:], cells[1:]), start=2):
        for column, (text, value) in enumerate(zip(want, got)):
            where = "%s row %d column %d" % (label, line, column + 1)
            if text == "":
                check(value is None, "%s: %r, the CSV empty" % (where, value))
            elif text[0].isdigit():
                check(same_number(text, value), "%s: %r, the CSV %s" % (where, value, text))
            else:
                check(value == text, "%s: %r, the CSV %s" % (where, value, text))


def check_workbook(path, results_csv, site_csv, label):
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:  # a broken file: what the reader says of it
        FAILURES.append("%s: openpyxl cannot read it: %r" % (label, error))
        return
    want = ["Results", "SP-01", "A borehole_ name _far_ longer t", "sp-01 (2)", "Site",
            "Pile and settings"]
    check(book.sheetnames == want, "%s: sheets %s" % (label, book.sheetnames))
    if book.sheetnames != want:
        return
    compare(book["Results"], results_csv, label + " Results")
    compare(book["Site"], site_csv, label + " Site")
    check(book["Results"].freeze_panes == "A2", label + ": Results header not frozen")
    check(book["Site"].freeze_panes == "A2", label + ": Site header not frozen")
    # Each borehole sheet: the log, then the results; the governing
    # criterion's allowable load in bold, and no other number.
    by_key = {"global": 14, "partial": 15, "bored_limit": 16, "structural": 17}
    results = list(csv.DictReader(io.StringIO(results_csv)))
    for name, sheet in zip(NAMES, book.worksheets[1:4]):
        check(sheet.freeze_panes == "A3", "%s %s: headers not frozen" % (label, sheet.title))
        check(sheet.cell(1, 1).value == "Log as read" and sheet.cell(1, 9).value == "Results",
              "%s %s: titles" % (label, sheet.title))
        mine = [r for r in results if r["borehole"] == name]
        check(sheet.max_row == 2 + max(10, len(mine)), "%s %s: rows" % (label, sheet.title))
        bolds = 0
        for i, row in enumerate(mine):
            r = 3 + i
            check(sheet.cell(r, 10).value == int(row["tip_depth_m"]), "%s %s: tip" % (label, name))
            check(same_number(row["Pa_governing_kN"], sheet.cell(r, 18).value),
                  "%s %s row %d: governing" % (label, name, r))
            for column in range(10, 19):
                bold = bool(sheet.cell(r, column).font.b)
                governs = column == by_key[row["governing_criterion"]]
                check(bold == governs, "%s %s row %d column %d: bold %s" %
                      (label, name, r, column, bold))
                bolds += bold
        check(bolds == len(mine), "%s %s: %d bold cells" % (label, name, bolds))
        check([sheet.cell(3 + d, 1).value for d in range(10)] == list(range(1, 11)),
              "%s %s: log depths" % (label, name))
    pile = dict(book["Pile and settings"].iter_rows(min_row=2, values_only=True))
    check(pile.get("Diameter (m)") == 0.45 and pile.get("Factor of safety FS") == 2.3,
          "%s: pile sheet %s" % (label, pile))


def main():
    with tempfile.TemporaryDirectory() as folder:
        logs = fixture(folder)
        code, results_csv, err = run(PILE + ["--format", "csv", logs])
        check(code == 0, "csv: exit %d %s" % (code, err))
        code, site_csv, err = run(PILE + ["--site", "--format", "csv", logs])
        check(code == 0, "site csv: exit %d %s" % (code, err))
        locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
        comma = "pt_BR.UTF-8" if "pt_br.utf8" in locales.lower() else None
        if not comma:
            print("pt_BR.UTF-8 is not installed: the decimal-comma run is skipped")
        for name in [None, comma] if comma else [None]:
            env = dict(os.environ)
            if name:
                env.update(LC_ALL=name, LC_NUMERIC=name, LANG=name)
            label = name or "C"
            path = os.path.join(folder, "results-%s.xlsx" % label)
            code, out, err = run(PILE + ["--lang", "en", "--format", "xlsx", "-o", path, logs],
                                 env)
            check(code == 0 and out == "", "%s xlsx: exit %d %s" % (label, code, err))
            if os.path.exists(path):
                check_workbook(path, results_csv, site_csv, label)
    for failure in FAILURES[:40]:
        print("FAIL", failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
