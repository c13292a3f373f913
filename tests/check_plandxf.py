#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The foundation plan's drawing read by an independent reader, ezdxf: the
sample plan (plansample.h, written by plandxf_sample) is an R2000 file in
metres whose piles, caps, column crosses and texts are on their layers at the
plan's coordinates, to the last bit; written in the C locale and, where it
exists, under pt_BR.UTF-8 (a decimal-comma locale) with the same bytes; its
texts in English and in Portuguese."""

import os
import subprocess
import sys
import tempfile

import ezdxf

SAMPLE = sys.argv[1]
FAILURES = []

# plansample.h: name, x, y, and the group (candidate, pile offsets, cap, tip)
# or None. Candidates: (shape, size).
CANDIDATES = [("circle", 0.30), ("square", 0.25)]
COLUMNS = [
    ("P1", 312456.75, 7395123.5,
     (0, [(-0.375, -0.2165), (0.375, -0.2165), (0, 0.433)], 1.35, 1.183, 12)),
    ("P2-A\u00e7\u00e3o", 312460.0, 7395123.5, (1, [(-0.375, 0), (0.375, 0)], 1.35, 0.6, 9)),
    ("P3", 312464.25, 7395120.0, None),
]
MARKER_ARM = 0.20
TEXT_HEIGHT = 0.15
LAYERS = {"COLUMNS", "CAPS", "PILES", "TEXT"}

# The texts of each column after its name, by language: the group, then the
# tip; or that no group carries it. The pile's label (PlanCandidateLabel) is
# checked for its start and size only.
TEXTS = {
    "en": {
        "P1": [("3 x Precast concrete", "0.30 m"), "tip at 12 m"],
        "P2-A\u00e7\u00e3o": [("2 x Precast concrete", "0.25 m"), "tip at 9 m"],
        "P3": ["no pile group carries this column"],
    },
    "pt_BR": {
        "P1": [("3 x Pr\u00e9-moldada de concreto", "0,30 m"), "ponta a 12 m"],
        "P2-A\u00e7\u00e3o": [("2 x Pr\u00e9-moldada de concreto", "0,25 m"), "ponta a 9 m"],
        "P3": ["nenhum grupo de estacas suporta este pilar"],
    },
}


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def rectangle(x, y, w, h):
    """The corners, as the drawing gives them: anticlockwise from the lower left."""
    return [(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y + h / 2),
            (x - w / 2, y + h / 2)]


def write(folder, name, language, env_locale):
    path = os.path.join(folder, name)
    env = dict(os.environ)
    for key in ("LANGUAGE", "LC_ALL", "LC_NUMERIC", "LANG"):
        env.pop(key, None)
    env["LC_ALL"] = env_locale
    done = subprocess.run([SAMPLE, path, language], capture_output=True, env=env, timeout=60)
    check(done.returncode == 0,
          "%s: plandxf_sample failed (%d): %s" % (name, done.returncode, done.stderr.decode()))
    return path


def by_layer(msp, kind):
    entities = {}
    for entity in msp.query(kind):
        entities.setdefault(entity.dxf.layer, []).append(entity)
    return entities


def check_geometry(msp, label):
    lines = by_layer(msp, "LINE")
    circles = by_layer(msp, "CIRCLE")
    polylines = by_layer(msp, "LWPOLYLINE")
    check(set(lines) == {"COLUMNS"}, "%s: lines on %s" % (label, sorted(lines)))
    check(set(circles) == {"PILES"}, "%s: circles on %s" % (label, sorted(circles)))
    check(set(polylines) == {"CAPS", "PILES"}, "%s: polylines on %s" % (label, sorted(polylines)))
    for entity in msp:
        check(entity.dxf.layer in LAYERS, "%s: %s on layer %s" % (label, entity.dxftype(),
                                                               entity.dxf.layer))

    want_crosses, want_circles, want_caps, want_squares = [], [], [], []
    for _, x, y, group in COLUMNS:
        want_crosses.append(((x - MARKER_ARM, y), (x + MARKER_ARM, y)))
        want_crosses.append(((x, y - MARKER_ARM), (x, y + MARKER_ARM)))
        if group is None:
            continue
        candidate, piles, cap_x, cap_y, _ = group
        shape, size = CANDIDATES[candidate]
        want_caps.append(rectangle(x, y, cap_x, cap_y))
        for dx, dy in piles:
            if shape == "circle":
                want_circles.append(((x + dx, y + dy), size / 2))
            else:
                want_squares.append(rectangle(x + dx, y + dy, size, size))

    got_crosses = [((l.dxf.start.x, l.dxf.start.y), (l.dxf.end.x, l.dxf.end.y))
                   for l in lines.get("COLUMNS", [])]
    check(sorted(got_crosses) == sorted(want_crosses),
          "%s: column crosses %s, want %s" % (label, got_crosses, want_crosses))
    got_circles = [((c.dxf.center.x, c.dxf.center.y), c.dxf.radius)
                   for c in circles.get("PILES", [])]
    check(sorted(got_circles) == sorted(want_circles),
          "%s: circular piles %s, want %s" % (label, got_circles, want_circles))

    def closed_outlines(layer):
        outlines = []
        for polyline in polylines.get(layer, []):
            check(polyline.closed, "%s: an open polyline on %s" % (label, layer))
            outlines.append([tuple(p) for p in polyline.get_points("xy")])
        return sorted(outlines)

    check(closed_outlines("CAPS") == sorted(want_caps),
          "%s: caps %s, want %s" % (label, closed_outlines("CAPS"), want_caps))
    check(closed_outlines("PILES") == sorted(want_squares),
          "%s: square piles %s, want %s" % (label, closed_outlines("PILES"), want_squares))


def check_texts(msp, language, label):
    texts = {}
    for entity in msp.query("TEXT"):
        check(entity.dxf.layer == "TEXT", "%s: a text on %s" % (label, entity.dxf.layer))
        check(entity.dxf.height == TEXT_HEIGHT, "%s: text height %r" % (label, entity.dxf.height))
        text = ezdxf.decode_dxf_unicode(entity.dxf.text)
        texts[text] = (entity.dxf.insert.x, entity.dxf.insert.y)
    for name, x, y, group in COLUMNS:
        check(name in texts, "%s: no text %r among %s" % (label, name, sorted(texts)))
        if name not in texts:
            continue
        at_x, at_y = texts.pop(name)
        # Right of the cap (or the cross), the name on top.
        right = x + (group[2] / 2 if group else MARKER_ARM)
        check(at_x > right, "%s: %s's name at x %r, left of %r" % (label, name, at_x, right))
        below = at_y
        for want in TEXTS[language][name]:
            if isinstance(want, tuple):
                found = [t for t in texts if t.startswith(want[0]) and t.endswith(want[1])]
            else:
                found = [t for t in texts if t == want]
            check(len(found) == 1, "%s: %s: no text %r among %s" % (label, name, want,
                                                                    sorted(texts)))
            if len(found) != 1:
                continue
            text_x, text_y = texts.pop(found[0])
            check(text_x == at_x and text_y < below,
                  "%s: %r at %r, not under %s's name" % (label, found[0], (text_x, text_y),
                                                         name))
            below = text_y
    check(not texts, "%s: texts left over: %s" % (label, sorted(texts)))


def check_drawing(path, language, label):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # a broken file: what the reader says of it
        FAILURES.append("%s: ezdxf cannot read it: %r" % (label, error))
        return
    check(doc.dxfversion == "AC1015", "%s: version %s" % (label, doc.dxfversion))
    check(doc.header.get("$INSUNITS") == 6, "%s: $INSUNITS %r" % (label,
                                                                 doc.header.get("$INSUNITS")))
    check(LAYERS <= {layer.dxf.name for layer in doc.layers}, "%s: layers %s" % (
        label, [layer.dxf.name for layer in doc.layers]))
    auditor = doc.audit()
    check(not auditor.has_errors, "%s: ezdxf's audit: %s" % (
        label, [error.message for error in auditor.errors]))
    msp = doc.modelspace()
    check_geometry(msp, label)
    check_texts(msp, language, label)


def has_locale(name):
    done = subprocess.run(["locale", "-a"], capture_output=True, text=True)
    wanted = name.lower().replace("-", "")
    return any(line.lower().replace("-", "") == wanted for line in done.stdout.split())


def main():
    with tempfile.TemporaryDirectory() as folder:
        english = write(folder, "en.dxf", "en", "C")
        check_drawing(english, "en", "English, C locale")
        portuguese = write(folder, "pt.dxf", "pt_BR", "C")
        check_drawing(portuguese, "pt_BR", "Portuguese, C locale")
        if has_locale("pt_BR.UTF-8"):
            for name, language, base in (("en-pt.dxf", "en", english),
                                         ("pt-pt.dxf", "pt_BR", portuguese)):
                path = write(folder, name, language, "pt_BR.UTF-8")
                with open(path, "rb") as made, open(base, "rb") as in_c:
                    check(made.read() == in_c.read(),
                          "%s under pt_BR.UTF-8: not the bytes made in the C locale" % name)
        else:
            print("check_plandxf: no pt_BR.UTF-8 locale here; its run is skipped")
    for failure in FAILURES:
        print("FAIL:", failure)
    print("check_plandxf: %d failures" % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
