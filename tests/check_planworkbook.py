#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tarvik-cli plan's workbook (--format xlsx) read by an independent reader,
openpyxl, for the plan a project file holds: the schedule sheet has the
schedule CSV's header and numbers (to 15 significant digits) and a note for a
column no candidate carries; the piles sheet has the JSON output's piles; the
totals the JSON's totals; the cost is shown with two decimals, a load with
one; header rows are frozen. Written in English and in Portuguese (the keys
of the schedule stay the CSV's), in the C locale and, where it exists, under
pt_BR.UTF-8 (a decimal-comma locale)."""

import csv
import io
import json
import math
import os
import subprocess
import sys
import tempfile

import openpyxl

CLI = sys.argv[1]
FAILURES = []
# The schedule's columns that hold text; the others hold numbers.
TEXT_KEYS = {"column", "pile", "shape", "layout"}

# The published check borehole: soil and N per metre from 1 m.
SOILS = [310, 320, 120, 120, 120, 320, 320, 320]
NS = [7, 8, 8, 7, 9, 16, 19, 25]


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def project(folder):
    """A project that holds its plan: two boreholes with coordinates, three
    columns (one with a moment, one beyond any group), two priced
    candidates, the nearest borehole."""
    layers = [{"soil": s, "n": n} for s, n in zip(SOILS, NS)]
    data = {
        "format": "tarvik-project", "version": 8,
        "pile": {"type": "precast", "shape": "circle", "size": 0.3},
        "boreholes": [
            {"name": "SP-01", "layers": layers, "site": {"x": 0, "y": 0}},
            {"name": "SP-02", "layers": layers[:6], "site": {"x": 30, "y": 0}},
        ],
        "plan": {
            "columns": [
                {"name": "P1", "x": 1, "y": 2, "N": 150, "Hx": 6},
                {"name": "P2 Ação", "x": 28, "y": 1, "N": 600, "My": 40},
                {"name": "P3", "x": 5, "y": 5, "N": 50000},
            ],
            "candidates": [
                {"pile": "precast", "shape": "circle", "size": 0.3, "structural_load": 700,
                 "price_per_m": 85.5},
                {"pile": "steel", "shape": "square", "size": 0.3, "structural_load": 1500,
                 "price_per_m": 140},
            ],
            "settings": {"cap_height": 0.8, "edge_distance": 0.25, "cap_price": 500,
                         "pile_cost": 30, "basis": "nearest", "spacing_factors": {"steel": 3}},
        },
    }
    path = os.path.join(folder, "plan.tarvik")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
    return path


def run(args, env=None):
    done = subprocess.run([CLI, "plan"] + args, capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def same_number(expected, value):
    """Equal to 15 significant digits (the workbook holds 16)."""
    return isinstance(value, (int, float)) and math.isclose(float(expected), value,
                                                           rel_tol=1e-15, abs_tol=1e-12)


def check_schedule(sheet, schedule_csv, label):
    rows = list(csv.reader(io.StringIO(schedule_csv)))
    cells = [list(r) for r in sheet.iter_rows(values_only=True)]
    check(len(rows) == len(cells), "%s: %d rows, the CSV %d" % (label, len(cells), len(rows)))
    check(cells and cells[0] == rows[0] + ["note"], "%s: header %s" % (label, cells[:1]))
    header = rows[0]
    for line, (want, got) in enumerate(zip(rows[1:], cells[1:]), start=2):
        for column, text in enumerate(want):
            value = got[column]
            where = "%s row %d %s" % (label, line, header[column])
            if text == "":
                check(value is None, "%s: %r, the CSV empty" % (where, value))
            elif header[column] not in TEXT_KEYS:
                check(same_number(text, value), "%s: %r, the CSV %s" % (where, value, text))
                shown = sheet.cell(line, column + 1).number_format
                want_shown = ("0.00" if header[column] == "cost" else
                              "0.0" if header[column].endswith("_kN") else "General")
                check(shown == want_shown, "%s: shown %s" % (where, shown))
            else:
                check(value == text, "%s: %r, the CSV %s" % (where, value, text))
        note = got[len(header)] if len(got) > len(header) else None
        if want[1] == "":  # no group: why, in the note
            check(isinstance(note, str) and "P" in want[0] and len(note) > 20,
                  "%s row %d: no note for a column without a group: %r" % (label, line, note))
    check(sheet.freeze_panes == "A2", "%s: header not frozen" % label)


def check_piles(sheet, plan, label):
    want = []
    for column in plan["columns"]:
        for number, pile in enumerate(column["piles"], start=1):
            want.append((column["column"], number, pile["x_m"], pile["y_m"], pile["load_kN"]))
    cells = [list(r) for r in sheet.iter_rows(min_row=2, values_only=True)]
    check(len(cells) == len(want), "%s: %d piles, the JSON %d" % (label, len(cells), len(want)))
    for line, (expected, got) in enumerate(zip(want, cells), start=2):
        check(got[0] == expected[0] and got[1] == expected[1],
              "%s row %d: %r, the JSON %r" % (label, line, got[:2], expected[:2]))
        for value, number in zip(got[2:5], expected[2:5]):
            check(same_number(number, value), "%s row %d: %r, the JSON %r" %
                  (label, line, got, expected))
    check(sheet.freeze_panes == "A2", "%s: header not frozen" % label)


def check_totals(sheet, plan, words, label):
    rows = {r[0]: r[1:] for r in sheet.iter_rows(values_only=True) if r[0] is not None}
    totals = plan["totals"]
    check(rows.get(words["all"], [None])[0] == totals["piles"],
          "%s: all piles %r, the JSON %d" % (label, rows.get(words["all"]), totals["piles"]))
    check(same_number(totals["cost"], rows.get(words["cost"], [None])[0]),
          "%s: cost %r, the JSON %s" % (label, rows.get(words["cost"]), totals["cost"]))
    check(same_number(totals["pile_concrete_m3"], rows.get(words["pile concrete"], [None])[0]),
          "%s: pile concrete %r" % (label, rows.get(words["pile concrete"])))
    for entry in totals["by_candidate"]:
        found = [r for r in rows.values() if len(r) > 1 and r[0] == entry["piles"]
                 and same_number(entry["metres"], r[1])]
        check(found, "%s: no row of %d piles, %s m" % (label, entry["piles"], entry["metres"]))
    sources = [r[1] for r in rows.values() if len(r) > 1 and isinstance(r[1], str)]
    check(any(words["engineer"] in s for s in sources),
          "%s: no setting is the engineer's: %r" % (label, sources))
    check(any("NBR 6122" in s for s in sources), "%s: the spacing's source" % label)
    cost_cells = [c for r in sheet.iter_rows() for c in r[1:2] if c.value == rows[words["cost"]][0]]
    check(cost_cells and cost_cells[0].number_format == "0.00", "%s: cost not shown with two "
          "decimals" % label)


LANGUAGES = {
    "en": {"sheets": ["Schedule", "Totals", "Piles"], "all": "All piles", "cost": "Cost",
           "pile concrete": "Pile concrete (m³)", "engineer": "the engineer's value",
           "no group": "no candidate carries this column"},
    "pt_BR": {"sheets": ["Schedule", "Totais", "Estacas"], "all": "Todas as estacas",
              "cost": "Custo", "pile concrete": "Concreto das estacas (m³)",
              "engineer": "valor do engenheiro", "no group": "nenhuma candidata suporta"},
}


def check_workbook(path, schedule_csv, plan, language, label):
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:  # a broken file: what the reader says of it
        FAILURES.append("%s: openpyxl cannot read it: %r" % (label, error))
        return
    words = LANGUAGES[language]
    check(book.sheetnames == words["sheets"], "%s: sheets %s" % (label, book.sheetnames))
    if book.sheetnames != words["sheets"]:
        return
    schedule, totals, piles = book.worksheets
    check_schedule(schedule, schedule_csv, label + " Schedule")
    check_piles(piles, plan, label + " Piles")
    check_totals(totals, plan, words, label + " Totals")
    notes = [r[-1] for r in schedule.iter_rows(min_row=2, values_only=True)]
    check(any(isinstance(n, str) and words["no group"] in n for n in notes),
          "%s: notes %r" % (label, notes))


def main():
    with tempfile.TemporaryDirectory() as folder:
        plan_file = project(folder)
        code, schedule_csv, err = run(["--format", "csv", plan_file])
        check(code == 1 and "P3" in err, "csv: exit %d %s" % (code, err))
        code, plan_json, err = run(["--format", "json", plan_file])
        check(code == 1, "json: exit %d %s" % (code, err))
        plan = json.loads(plan_json)
        check(len(plan["columns"]) == 3 and plan["priced"], "json: %s" % plan_json[:200])
        locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
        comma = "pt_BR.UTF-8" if "pt_br.utf8" in locales.lower() else None
        if not comma:
            print("pt_BR.UTF-8 is not installed: the decimal-comma run is skipped")
        for name in [None, comma] if comma else [None]:
            env = dict(os.environ)
            if name:
                env.update(LC_ALL=name, LC_NUMERIC=name, LANG=name)
            for language in LANGUAGES:
                label = "%s %s" % (name or "C", language)
                path = os.path.join(folder, "plan-%s-%s.xlsx" % (name or "C", language))
                code, out, err = run(["--lang", language, "--format", "xlsx", "-o", path,
                                      plan_file], env)
                check(code == 1 and out == "", "%s xlsx: exit %d %s" % (label, code, err))
                if os.path.exists(path):
                    check_workbook(path, schedule_csv, plan, language, label)
    for failure in FAILURES[:40]:
        print("FAIL", failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
