// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QSizeF>

class QChart;
class QChartView;
class QValueAxis;

namespace tarvik::depth {

// The two axes of a chart of allowable load against tip depth.
struct LoadDepthAxes {
    QValueAxis* load = nullptr;  // on top, kN
    QValueAxis* depth = nullptr; // on the left, downwards, m
};

// A new chart with those axes, its legend at the bottom.
QChart* NewLoadDepthChart(LoadDepthAxes* axes);

// The axes' titles in the installed language.
void RetranslateLoadDepthAxes(const LoadDepthAxes& axes);

// Gives the view the chart, deleting the one a view starts with.
void SetLoadDepthChart(QChartView* view, QChart* chart);

// The axes' ranges and ticks: the load from 0 to a round number above
// maxLoad, a tick every 1, 2 or 5 times a power of ten; the depth in whole
// metres from 0 to deepest, a tick every 1, 2, 5, 10 or 20 m. At most ten
// ticks each, and fewer when the plot (its size in pixels; empty: not laid
// out yet) has no room for their labels in the axes' font.
void SetLoadDepthRanges(const LoadDepthAxes& axes, double maxLoad, int deepest,
                        const QSizeF& plot = QSizeF());

// The legend of a chart view's shown series below its plot, in as many rows
// as its width needs: no entry is cut short (Qt Charts' own legend, which it
// hides, keeps one row and elides). Follows the chart's theme.
class WrappedLegend : public QLabel {
    Q_OBJECT

  public:
    explicit WrappedLegend(QChartView* view);

    // Writes the entries again from the series (after a change of them).
    void refresh();
    // The entries' texts, in order.
    QStringList entries() const { return m_entries; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();

    QChartView* m_view;
    QStringList m_entries;
};

} // namespace tarvik::depth
