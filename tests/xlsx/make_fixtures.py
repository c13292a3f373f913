#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the spreadsheets the .xlsx reader's tests read, with openpyxl (an
independent writer), into the folder given. What openpyxl cannot write (a
formula's saved value, a DTD) is put into its XML afterwards, and the zip
bomb is written with zipfile alone.

    make_fixtures.py OUTDIR
"""
import os
import sys
import zipfile

import openpyxl

HEADER_PT = ["Furo", "Prof. (m)", "NSPT", "Descrição"]


def workbook(rows, title="Sondagem", header=HEADER_PT, top=None):
    """A workbook of one sheet: optional title rows, the header, the rows."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = title
    for line in top or []:
        sheet.append(line)
    sheet.append(header)
    for row in rows:
        sheet.append(row)
    return book


def patch(path, part, old, new):
    """Replaces text in one XML part of a zip (rewriting the zip)."""
    with zipfile.ZipFile(path) as zin:
        items = [(info, zin.read(info.filename)) for info in zin.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zout:
        for info, data in items:
            if info.filename == part:
                text = data.decode("utf-8")
                assert old in text, (part, old)
                data = text.replace(old, new, 1).encode("utf-8")
            zout.writestr(info.filename, data)


def main(out):
    os.makedirs(out, exist_ok=True)
    at = lambda name: os.path.join(out, name)

    # Portuguese headers under a merged title; the borehole's name merged down
    # its rows; numbers as numbers and as text with a decimal comma; "30/15";
    # a formula whose value is saved with it.
    book = workbook(
        [
            ["SP-01", 1, 4, "Argila siltosa, mole, cinza escura"],
            [None, 2, "6", "Argila siltosa, mole, cinza escura"],
            [None, "3,45", "=2*4", "areia silto-argilosa"],
            [None, 4, "30/15", "areia silto-argilosa"],
            ["SP-02", 1.45, 12, "argila arenosa"],
            ["SP-02", 2, 15, "argila arenosa"],
        ],
        top=[["Relatório de sondagens SPT – Obra Exemplo"], []],
    )
    sheet = book.active
    sheet.merge_cells("A1:D1")
    sheet.merge_cells("A4:A7")
    book.save(at("portuguese.xlsx"))
    patch(at("portuguese.xlsx"), "xl/worksheets/sheet1.xml", "<f>2*4</f><v></v>", "<f>2*4</f><v>8</v>")

    # The same formula without its value.
    book = workbook([["SP-01", 1, 4, "argila arenosa"], ["SP-01", 2, "=2*4", "argila arenosa"]])
    book.save(at("formula.xlsx"))

    # A merged cell in the N column.
    book = workbook([["SP-01", 1, 4, "argila arenosa"], ["SP-01", 2, None, "argila arenosa"]])
    book.active.merge_cells("C2:C3")
    book.save(at("merged.xlsx"))

    # "10/12" typed into N became a date.
    book = workbook([["SP-01", 1, 4, "argila arenosa"], ["SP-01", 2, 45, "argila arenosa"]])
    book.active["C3"].number_format = "dd/mm"
    book.save(at("date.xlsx"))

    # Two sheets of boreholes after a sheet of notes; English headers.
    book = openpyxl.Workbook()
    notes = book.active
    notes.title = "Notas"
    notes.append(["Obra Exemplo"])
    first = book.create_sheet("Furos A")
    first.append(["Borehole", "Depth", "N", "Soil"])
    first.append(["SP-01", 1, 4, "argila arenosa"])
    second = book.create_sheet("Furos B")
    second.append(["Borehole", "Depth", "N", "Soil"])
    second.append(["SP-02", 1, 9, "argila arenosa"])
    second.append(["SP-02", 2, "x", "argila arenosa"])
    book.save(at("twosheets.xlsx"))

    # The foundation plan's columns: Portuguese headers under a merged title,
    # loads as numbers and as text with a decimal comma, an empty moment, a
    # column left out. A second sheet of the same columns whose cells cannot
    # be read: a value that is no finite number, a formula without its value,
    # a load formatted as a date, a name given twice.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Pilares"
    sheet.append(["Cargas nos pilares – Obra Exemplo"])
    sheet.append(["Pilar", "X (m)", "Y (m)", "Carga (kN)", "Mx (kN.m)", "My (kN.m)", "Observação"])
    sheet.append(["P1", 0, 0, 850.5, 12, None, "canto"])
    sheet.append(["P2", "4,5", 0, "1200", None, -8.25, None])
    sheet.merge_cells("A1:G1")
    bad = book.create_sheet("Erros")
    bad.append(["column", "x_m", "y_m", "N_kN", "Hx_kN"])
    bad.append(["P1", 0, 0, 123456789, 0])
    bad.append(["P1", 1, 0, 500, "=2*4"])
    bad.append(["P3", 2, 0, 45, 0])
    bad["D4"].number_format = "dd/mm"
    book.save(at("plan_columns.xlsx"))
    patch(at("plan_columns.xlsx"), "xl/worksheets/sheet2.xml", "<v>123456789</v>", "<v>INF</v>")

    # The candidates: Portuguese headers and pile names, a size as text with
    # a decimal comma, a pile without a price.
    book = workbook(
        [
            ["Hélice contínua", "circular", 0.4, 700, 95.5],
            ["precast", "Quadrada", "0,25", 450, None],
            ["Escavada com bentonita", "círculo", 0.6, 1500, 180],
        ],
        title="Estacas",
        header=["Estaca", "Seção", "Diâmetro (m)", "Carga estrutural (kN)", "Preço (R$/m)"],
    )
    book.save(at("plan_candidates.xlsx"))

    # A document type declaration, with entities, in the sheet.
    book = workbook([["SP-01", 1, 4, "argila arenosa"]])
    book.save(at("dtd.xlsx"))
    patch(
        at("dtd.xlsx"),
        "xl/worksheets/sheet1.xml",
        "<worksheet",
        '<!DOCTYPE worksheet [<!ENTITY a "aaaaaaaaaa">'
        '<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]><worksheet',
    )

    # A zip bomb: a sheet of 256 MiB of blanks, deflated to about 256 KiB,
    # beside the parts of a good workbook.
    book = workbook([["SP-01", 1, 4, "argila arenosa"]])
    book.save(at("bomb.xlsx"))
    with zipfile.ZipFile(at("bomb.xlsx")) as zin:
        items = [(info.filename, zin.read(info.filename)) for info in zin.infolist()]
    with zipfile.ZipFile(at("bomb.xlsx"), "w", zipfile.ZIP_DEFLATED, compresslevel=9) as zout:
        for name, data in items:
            if name != "xl/worksheets/sheet1.xml":
                zout.writestr(name, data)
                continue
            with zout.open(name, "w", force_zip64=True) as part:
                part.write(data[: data.index(b"<sheetData>") + len(b"<sheetData>")])
                blanks = b" " * (1 << 20)
                for _ in range(256):
                    part.write(blanks)
                part.write(b"</sheetData></worksheet>")


if __name__ == "__main__":
    main(sys.argv[1])
