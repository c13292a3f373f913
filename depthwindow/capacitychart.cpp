// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/capacitychart.h"

#include "engine/governing.h"

#include "report/depthreport.h"
#include "report/depthtext.h"
#include "depthwindow/loaddepthchart.h"

#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace tarvik::depth {
// Series are pushed in MethodTable order, but every later lookup goes through MethodIndex, so the
// two orders have to agree for m_lines[i] and m_markers[i] to belong to one method.
CapacityChartView::CapacityChartView(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("capacityChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(280, 260);

    LoadDepthAxes axes;
    QChart* chart = NewLoadDepthChart(&axes);
    m_loadAxis = axes.load;
    m_depthAxis = axes.depth;

    for (const MethodRow& row : MethodTable) {
        auto* line = new QLineSeries;
        line->setName(MethodName(row.method));
        line->setPointsVisible(true);
        auto* markers = new QScatterSeries;
        markers->setMarkerSize(13);
        chart->addSeries(line);
        chart->addSeries(markers);
        m_lines.push_back(line);
        m_markers.push_back(markers);
    }
    m_target = new QLineSeries;
    chart->addSeries(m_target);
    // retranslate names m_target, so it can only run once the target series exists.
    retranslate();
    // Attaching needs the series to be in the chart already, so this waits until every series, the
    // target included, has been added.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_loadAxis);
        series->attachAxis(m_depthAxis);
    }
    SetLoadDepthChart(this, chart);
    // changeEvent tests m_legend before refreshing it, since it stays null until this point.
    m_legend = new WrappedLegend(this);
    // Fewer ticks when the plot has less room for their labels.
    connect(chart, &QChart::plotAreaChanged, this, &CapacityChartView::updateRanges);
    applyPalette();
    // An empty result: every method line, marker and the target hidden, the axes sized for no load
    // and a deepest tip of 0; setResults refreshes m_legend, so this has to come after the legend
    // exists.
    setResults({}, Settings(), std::nullopt, 0);
}

void CapacityChartView::applyPalette()
{
    // A window colour of lightness 40, say, picks the dark theme; 128 or more picks the light one.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // Setting a theme overwrites series colours, so the method pens and the target pen are set
    // after it.
    chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // Method colours that read on both backgrounds; the target in red.
    const QColor target = QColor::fromRgba(dark ? TargetColor.dark : TargetColor.light);
    for (const MethodRow& row : MethodTable) {
        const std::size_t i = MethodIndex(row.method);
        const MethodColorRow& colors = MethodColor(row.method);
        const QColor color = QColor::fromRgba(dark ? colors.dark : colors.light);
        m_lines[i]->setPen(QPen(color, 2));
        m_markers[i]->setColor(color);
        m_markers[i]->setBorderColor(target);
    }
    QPen pen(target, 1.5, Qt::DashLine);
    m_target->setPen(pen);
    hideMarkerLegends();
}

void CapacityChartView::hideMarkerLegends()
{
    // The markers need no legend entries of their own.
    for (QScatterSeries* markers : m_markers) {
        for (QLegendMarker* legend : chart()->legend()->markers(markers))
            legend->setVisible(false);
    }
}

void CapacityChartView::retranslate()
{
    setAccessibleName(tr("Allowable load against depth"));
    m_target->setName(tr("Target load"));
    RetranslateLoadDepthAxes({m_loadAxis, m_depthAxis});
}

void CapacityChartView::updateRanges()
{
    // Uses the stored load and depth with the plot area's current size; runs after each setResults
    // and each time the plot area changes.
    SetLoadDepthRanges({m_loadAxis, m_depthAxis}, m_maxLoad, m_deepest, chart()->plotArea().size());
}

void CapacityChartView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The palette and texts are updated first so that the legend refresh reads the new colours and
    // names; the base handler runs last.
    if (m_legend &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange))
        m_legend->refresh();
    QChartView::changeEvent(event);
}

void CapacityChartView::setResults(const std::vector<ResultRow>& rows, const Settings& settings,
                                   std::optional<double> target, int deepest, int hold)
{
    // The report draws the same curves and marks (depthreport.h).
    const std::vector<MethodCurve> curves = MethodCurves(rows, settings, target, hold);
    double maxLoad = 0;
    for (const MethodRow& row : MethodTable) {
        const std::size_t i = MethodIndex(row.method);
        const auto curve = std::find_if(curves.begin(), curves.end(), [&row](const MethodCurve& c) {
            return c.method == row.method;
        });
        // curve is dereferenced only when drawn is true, here and in the marker visibility test
        // below.
        const bool drawn = curve != curves.end();
        m_lines[i]->replace(drawn ? QList<QPointF>(curve->points.begin(), curve->points.end())
                                  : QList<QPointF>());
        m_lines[i]->setVisible(drawn);
        m_markers[i]->replace(drawn ? QList<QPointF>(curve->marked.begin(), curve->marked.end())
                                    : QList<QPointF>());
        m_markers[i]->setVisible(drawn && !curve->marked.empty());
        // Hidden lines have just been emptied, so only drawn curves can raise maxLoad.
        for (const QPointF& p : m_lines[i]->points())
            maxLoad = std::max(maxLoad, p.x());
    }
    // A target of 0 or less counts as none. With 850 and deepest 20 the dashed line runs from
    // (850, 0) to (850, 20); a deepest of 0 is raised to 1 so the line still has length.
    const bool hasTarget = target && *target > 0;
    if (hasTarget) {
        maxLoad = std::max(maxLoad, *target);
        m_target->replace({QPointF(*target, 0), QPointF(*target, std::max(deepest, 1))});
    } else {
        m_target->clear();
    }
    m_target->setVisible(hasTarget);
    hideMarkerLegends();
    // Kept so that a later plotAreaChanged can redo the ranges without the rows.
    m_maxLoad = maxLoad;
    m_deepest = deepest;
    updateRanges();
    m_legend->refresh();
}

QList<QPointF> CapacityChartView::linePoints(Method method) const
{
    // at() checks the index MethodIndex gives against the vector.
    return m_lines.at(MethodIndex(method))->points();
}

QList<QPointF> CapacityChartView::markerPoints(Method method) const
{
    return m_markers.at(MethodIndex(method))->points();
}

} // namespace tarvik::depth
