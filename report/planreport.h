// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan's section of the report (projectreport.h): the
// settings and assumptions, each value named as the engineer's setting or
// with the rule it comes from; the basis; the candidate piles; the schedule;
// the totals; the plan drawn to scale on a page of its own (planpainter.h)
// with a scale bar and coordinates in metres; then each column's group in
// detail. It shows what the plan (engine/plan.h) holds and chooses nothing.

#include "engine/capacity.h"
#include "engine/plan.h"
#include "platform/language.h"
#include "report/reportlayout.h"

#include <QLocale>
#include <QSizeF>
#include <QString>

#include <vector>

class QPaintDevice;

namespace tarvik::depth {

struct PlanSectionInput {
    const PlanEvaluation* plan = nullptr;
    Settings settings;                    // the methods' settings the plan used
    QLocale locale;                       // the numbers' format
    const Catalogue* catalogue = nullptr; // the words
    const reportlayout::Fonts* fonts = nullptr;
    QPaintDevice* device = nullptr; // what the report is laid out for
    QSizeF body;                    // a page's body, in the device's units
};

// The section's blocks; with pageBreak, from a new page.
std::vector<reportlayout::Block> PlanSectionBlocks(const PlanSectionInput& input, bool pageBreak);

// The title of a report of the plan alone: "Foundation plan: design report".
QString PlanReportTitle(const Catalogue& catalogue);

// The scale of the plan's drawing on its page: the least 1, 2, 2.5 or 5
// times a power of ten, N in 1:N, at which extent (m) fits room (device
// units, dotsPerMetre on paper).
double PlanDrawingScale(const QRectF& extent, const QSizeF& room, double dotsPerMetre);

} // namespace tarvik::depth
