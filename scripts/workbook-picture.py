#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The guide's picture of the results workbook: one sheet of a workbook that
tarvik-cli wrote, read back by openpyxl and drawn as a spreadsheet shows it
(column letters, row numbers, bold cells, the frozen header rows, the sheet
tabs), as SVG for assets' svg2png.

    scripts/workbook-picture.py FILE.xlsx SHEET ROWS WIDTH OUT.svg

The columns that fit in WIDTH pixels are drawn, as a window that wide
shows them. docs/workbook.png is SP-01 of a two-borehole sample:

    tarvik-cli --lang en --pile precast --side 0.3 --structural-load 1200 \
        --method av,dq --format xlsx -o sample.xlsx sample.csv
    scripts/workbook-picture.py sample.xlsx SP-01 17 1700 workbook.svg
    tarvik_svg2png workbook.svg docs/workbook.png WIDTH HEIGHT  # the SVG's size"""

import sys
from xml.sax.saxutils import escape

import openpyxl
from openpyxl.utils import get_column_letter

CHAR = 6.6  # pixels per character of a column's width
ROW = 20
HEAD = 22  # the column letters' row, the row numbers' column
FONT = "font-family='DejaVu Sans, Liberation Sans, sans-serif' font-size='11'"


def text(cell):
    value = cell.value
    if value is None:
        return ""
    if isinstance(value, (int, float)) and cell.number_format == "0.0":
        return "%.1f" % value
    if isinstance(value, float):
        return "%.10g" % value  # as a spreadsheet shows General numbers
    return str(value)


def main():
    path, name, rows, most, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), \
        sys.argv[5]
    book = openpyxl.load_workbook(path)
    sheet = book[name]
    columns = sheet.max_column
    widths = [(sheet.column_dimensions[get_column_letter(c)].width or 8.43) * CHAR
              for c in range(1, columns + 1)]
    while len(widths) > 1 and 34 + sum(widths) > most:
        widths.pop()
    frozen = sheet[sheet.freeze_panes].row - 1 if sheet.freeze_panes else 0
    x0, width = 34, 34 + sum(widths)
    height = HEAD + rows * ROW + 30
    svg = ["<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'>" % (width, height),
           "<rect width='100%' height='100%' fill='white'/>",
           "<rect width='%d' height='%d' fill='#eeeeee'/>" % (width, HEAD),
           "<rect width='%d' height='%d' fill='#eeeeee'/>" % (x0, HEAD + rows * ROW)]
    x = x0
    for c, w in enumerate(widths, start=1):
        svg.append("<text x='%.1f' y='15' text-anchor='middle' %s fill='#444'>%s</text>" %
                   (x + w / 2, FONT, get_column_letter(c)))
        svg.append("<line x1='%.1f' y1='0' x2='%.1f' y2='%d' stroke='#d0d0d0'/>" %
                   (x, x, HEAD + rows * ROW))
        x += w
    for r in range(1, rows + 1):
        y = HEAD + (r - 1) * ROW
        svg.append("<text x='%d' y='%d' text-anchor='middle' %s fill='#444'>%d</text>" %
                   (x0 / 2, y + 14, FONT, r))
        svg.append("<line x1='0' y1='%d' x2='%.1f' y2='%d' stroke='%s' stroke-width='%d'/>" %
                   (y + ROW, width, y + ROW, "#808080" if r == frozen else "#d0d0d0",
                    2 if r == frozen else 1))
        x = x0
        for c, w in enumerate(widths, start=1):
            cell = sheet.cell(r, c)
            value = text(cell)
            if value:
                number = isinstance(cell.value, (int, float))
                anchor, tx = ("end", x + w - 4) if number else ("start", x + 4)
                weight = " font-weight='bold'" if cell.font.b else ""
                svg.append("<text x='%.1f' y='%d' text-anchor='%s' %s%s>%s</text>" %
                           (tx, y + 14, anchor, FONT, weight, escape(value)))
            x += w
    y = HEAD + rows * ROW + 4
    x = x0
    for title in book.sheetnames:
        w = len(title) * CHAR + 16
        fill = "white" if title == name else "#e4e4e4"
        svg.append("<rect x='%.1f' y='%d' width='%.1f' height='20' fill='%s' stroke='#999'/>" %
                   (x, y, w, fill))
        weight = " font-weight='bold'" if title == name else ""
        svg.append("<text x='%.1f' y='%d' %s%s>%s</text>" % (x + 8, y + 14, FONT, weight,
                                                           escape(title)))
        x += w + 2
    svg.append("</svg>")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
