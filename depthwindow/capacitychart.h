// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/capacity.h"
#include "engine/governing.h"

#include <QChartView>
#include <QLocale>

#include <optional>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace tarvik::depth {

class WrappedLegend;

// Allowable load against tip depth: load across the top, depth downwards, one
// line per method (its governing allowable load), the target load as a dashed
// line and a marker where each method first reaches it and, when deeper, at
// its recommended length (engine/governing.h). Follows the palette (light or
// dark).
class CapacityChartView : public QChartView {
    Q_OBJECT

  public:
    explicit CapacityChartView(QWidget* parent = nullptr);

    void setResults(const std::vector<ResultRow>& rows, const Settings& settings,
                    std::optional<double> target, int deepest, int hold = kDefaultHoldDepth);

    // The points of a method's line (load, depth), and its marker if any.
    QList<QPointF> linePoints(Method method) const;
    QList<QPointF> markerPoints(Method method) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void applyPalette();
    // The axes' ranges and ticks for the curves and the plot's size.
    void updateRanges();
    void hideMarkerLegends();
    void retranslate();

    // One of each per method, by MethodIndex.
    std::vector<QLineSeries*> m_lines;
    std::vector<QScatterSeries*> m_markers;
    QLineSeries* m_target = nullptr;
    QValueAxis* m_loadAxis = nullptr;
    QValueAxis* m_depthAxis = nullptr;
    WrappedLegend* m_legend = nullptr;
    double m_maxLoad = 0; // of the curves shown, for the axes' ranges
    int m_deepest = 1;
};

} // namespace tarvik::depth
