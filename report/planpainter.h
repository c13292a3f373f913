// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan (engine/plan.h) drawn to scale: each column's cap, its
// piles and its marker, with their labels. One painter for the report's plan
// page and the window's plan view, QtGui only. The plan is in metres, x to
// the east and y up, in the boreholes' coordinates; a QTransform maps it to
// the device (y down). Shapes are drawn to scale; pens, markers and texts in
// device units, legible at any zoom.

#include "engine/plan.h"
#include "platform/language.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <optional>

class QPainter;
class QPalette;

namespace tarvik::depth {

// What the plan covers, in metres: every cap, pile and column marker (a
// cross of kPlanMarkerArm each side of the column). left() and right() are
// the least and the largest x, top() and bottom() the least and the largest
// y. Null (QRectF()) for a plan without columns.
QRectF PlanExtent(const PlanEvaluation& plan);

// The column's marker: a cross this far (m) each side of its position, as
// the plan's drawing for CAD draws it.
inline constexpr double kPlanMarkerArm = 0.20;

// The transform from plan metres (y up) to device coordinates (y down) that
// fits extent into area less margin (device units) on every side, centred,
// with one scale for x and y. A caller zooms and pans on top of it in device
// coordinates: PlanFitTransform(...) * QTransform(zoom, 0, 0, zoom, dx, dy).
// A point or line extent is fitted as a square of its largest side, at least
// 1 m.
QTransform PlanFitTransform(const QRectF& extent, const QRectF& area, double margin);
QTransform PlanFitTransform(const PlanEvaluation& plan, const QRectF& area, double margin);

// The transform of scale device units per metre that puts the plan's point
// centre (m) at the device point at.
QTransform PlanTransform(QPointF centre, double scale, QPointF at);

// The device units per metre of such a transform (after any zoom).
double PlanScale(const QTransform& metresToDevice);

// The colours of the plan: on paper by default.
struct PlanColors {
    QColor ink = Qt::black;                 // caps, markers, texts
    QColor pile = QColor(31, 95, 139);      // piles' outline and fill
    QColor unplaced = QColor(200, 30, 30);  // a column no group carries: its marker and texts
    QColor selection = QColor(230, 150, 0); // the selected column's cap and marker
    QColor grid = QColor(170, 170, 170);    // the frame, ticks and grid
    QColor background = Qt::white;          // under the scale bar's open segments
};

// The colours on a window's palette: its text and base, its highlight for
// the selection; piles and the unplaced red that read on a light or a dark
// base.
PlanColors PlanColorsFor(const QPalette& palette);

struct PlanPaintOptions {
    PlanColors colors;
    // The labels' words and numbers.
    Catalogue catalogue = Catalogue::installed();
    bool names = true;           // each column's name beside its cap
    bool groupLabels = true;     // and under it the group ("3 × Ø 0.30 m") and "tip 12 m"
    std::optional<int> selected; // a column (index into the plan's columns) highlighted
    // The drawing's frame on the device. When valid, the plan is clipped to
    // it; with scaleBar, a scale bar in metres stands inside its lower
    // right corner; with coordinates, its left and bottom edges carry ticks
    // and labels of y and x in metres, with a faint grid.
    QRectF frame;
    bool scaleBar = false;
    bool coordinates = false;
};

// Paints the plan: caps as outlines, piles as circles of their diameter or
// squares of their side, filled, to scale; each column's marker, a cross; a
// column no group carries in the unplaced colour with its name; the
// selected column's cap and marker highlighted; then the labels in the
// painter's font, beside each cap (right, left, below or above: the first
// place clear of every cap and of the labels before, inside the frame when
// there is one; where none is, the name alone; where nothing is clear, the
// name to the right). The painter's state is restored.
void PaintPlan(QPainter& painter, const PlanEvaluation& plan, const QTransform& metresToDevice,
               const PlanPaintOptions& options = PlanPaintOptions());

// The labels PaintPlan writes beside a column's cap, from the top, as the
// options choose: its name; its group ("3 × Ø 0.30 m") and tip ("tip 12 m"),
// or "no pile group".
QStringList PlanColumnLabels(const PlanEvaluation& plan, const PlanColumnResult& result,
                             const PlanPaintOptions& options);

// The column (index into the plan's columns) at a point of the plan (m): one
// whose cap contains it, or whose position is within tolerance (m); the one
// whose position is nearest when several are. nullopt when none.
std::optional<int> PlanColumnAt(const PlanEvaluation& plan, QPointF metres, double toleranceMetres);

// The length of a scale bar of about span metres: 1, 2 or 5 times a power of
// ten, at most span.
double PlanScaleBarLength(double span);

} // namespace tarvik::depth
