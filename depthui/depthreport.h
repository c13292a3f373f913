// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The capacity-by-depth chart of the report (projectreport.h) and the
// colours the window's chart shares with it. QtGui only.

#include "depth/capacity.h"
#include "platform/language.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace tarvik::depth {

// The colour of each method's line, one row per MethodTable row in its order:
// in the window's chart on a light and on a dark background, and in the
// report. Colours that read on both backgrounds and beside the red target.
struct MethodColorRow {
    QRgb light;
    QRgb dark;
    QRgb report;
};
inline constexpr auto MethodColors = std::to_array<MethodColorRow>({
    {qRgb(31, 95, 139), qRgb(110, 180, 240), qRgb(31, 95, 139)}, // Aoki-Velloso: blue
    {qRgb(200, 100, 0), qRgb(250, 170, 70), qRgb(217, 119, 6)},  // Décourt-Quaresma: orange
    {qRgb(30, 130, 60), qRgb(110, 200, 120), qRgb(22, 128, 61)}, // Teixeira: green
});
static_assert(MethodColors.size() == MethodTable.size(), "a colour row for each method");

inline const MethodColorRow& MethodColor(Method method)
{
    return MethodColors[MethodIndex(method)];
}

struct ChartColors {
    QColor background = Qt::white;
    QColor text = Qt::black;
    QColor grid = QColor(200, 200, 200);
    QColor target = QColor(200, 30, 30);
    // One per method, by MethodIndex.
    std::vector<QColor> methods = reportColors();

  private:
    static std::vector<QColor> reportColors()
    {
        std::vector<QColor> colors;
        for (const MethodColorRow& row : MethodColors)
            colors.push_back(QColor::fromRgb(row.report));
        return colors;
    }
};

// Allowable load (horizontal, at the top) against tip depth (vertical,
// downwards): one line per method shown, the target load as a vertical line
// and the shallowest depth each method reaches it with a marker. Numbers in
// locale, words in the catalogue's language.
void PaintCapacityChart(QPainter& painter, const QRectF& area, const std::vector<ResultRow>& rows,
                        const Settings& settings, std::optional<double> target,
                        const QLocale& locale, const ChartColors& colors = ChartColors(),
                        const Catalogue& catalogue = Catalogue::installed());

} // namespace tarvik::depth
