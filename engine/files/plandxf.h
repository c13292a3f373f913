// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan as a drawing for the contractor's CAD: DXF R2000
// (AC1015), in metres ($INSUNITS 6), y up, in the boreholes' coordinates
// (each column where the plan gives it). Layers:
//  - COLUMNS: each column's position, a cross of two lines;
//  - CAPS: each cap, a closed polyline of capX by capY centred on its column;
//  - PILES: each pile at its column plus its offset, a circle of the
//    candidate's diameter or a closed square polyline of its side;
//  - TEXT: the column's name, its group ("3 x Precast concrete, circle
//    0.30 m") and tip depth, or that no pile group carries it.
// Texts are in the catalogue's language with its numbers; characters
// outside ASCII are written as \U+XXXX, as R2000 files carry them.

#include "engine/plan.h"
#include "platform/language.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvik::depth {

// The drawing's bytes, made by dxflib in a private temporary folder with
// numbers written with a decimal point whatever the locale. On failure
// returns nullopt and sets *reason.
std::optional<QByteArray> PlanDxfBytes(const PlanEvaluation& plan, QString* reason,
                                       const Catalogue& catalogue = Catalogue::installed());

// Writes the drawing to path whole or not at all (platform/wholefile.h). On
// failure returns false and sets *reason (without the path); any earlier
// file at path is unchanged.
bool WritePlanDxf(const PlanEvaluation& plan, const QString& path, QString* reason,
                  const Catalogue& catalogue = Catalogue::installed());

} // namespace tarvik::depth
