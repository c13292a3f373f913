// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/capacitychart.h"

#include "depth/governing.h"

#include "depthui/depthreport.h"
#include "depthui/depthtext.h"

#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace tarvik::depth {
namespace {

double niceCeiling(double value)
{
    if (value <= 0)
        return 100;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        if (value <= m * power)
            return m * power;
    }
    return 10 * power;
}

} // namespace

CapacityChartView::CapacityChartView(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("capacityChart"));
    setAccessibleName(tr("Allowable load against depth"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(280, 260);

    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    m_loadAxis = new QValueAxis;
    m_loadAxis->setTitleText(tr("Governing allowable load (kN)"));
    m_loadAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_depthAxis = new QValueAxis;
    m_depthAxis->setTitleText(tr("Tip depth (m)"));
    m_depthAxis->setReverse(true);
    m_depthAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_loadAxis, Qt::AlignTop);
    chart->addAxis(m_depthAxis, Qt::AlignLeft);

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
    m_target->setName(tr("Target load"));
    chart->addSeries(m_target);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_loadAxis);
        series->attachAxis(m_depthAxis);
    }
    // The view starts with a chart of its own and gives up ownership of it
    // when it takes this one.
    QChart* const initial = this->chart();
    setChart(chart);
    if (initial != chart)
        delete initial;
    applyPalette();
    setResults({}, Settings(), std::nullopt, 0);
}

void CapacityChartView::applyPalette()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // Method colours that read on both backgrounds; the target in red.
    const QColor target = dark ? QColor(255, 110, 110) : QColor(190, 30, 30);
    for (const MethodRow& row : MethodTable) {
        const std::size_t i = MethodIndex(row.method);
        const MethodColorRow& colors = MethodColor(row.method);
        const QColor color = QColor::fromRgb(dark ? colors.dark : colors.light);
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

void CapacityChartView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
    QChartView::changeEvent(event);
}

void CapacityChartView::setResults(const std::vector<ResultRow>& rows, const Settings& settings,
                                   std::optional<double> target, int deepest, int hold)
{
    std::vector<QList<QPointF>> points(MethodTable.size());
    double maxLoad = 0;
    for (const ResultRow& r : rows) {
        points.at(MethodIndex(r.method)).append(QPointF(Governing(r).allowable, r.tipDepth));
        maxLoad = std::max(maxLoad, Governing(r).allowable);
    }
    const bool hasTarget = target && *target > 0;
    for (const MethodRow& row : MethodTable) {
        const Method method = row.method;
        const std::size_t i = MethodIndex(method);
        const bool shown = settings.methods.contains(method);
        m_lines[i]->replace(points[i]);
        m_lines[i]->setVisible(shown);
        QList<QPointF> marker;
        if (hasTarget && shown) {
            const TargetReach reach = ReachOfTarget(rows, method, *target, hold);
            for (const QPointF& p : points[i]) {
                if (int(p.y()) == reach.first || int(p.y()) == reach.recommended)
                    marker.append(p);
            }
        }
        m_markers[i]->replace(marker);
        m_markers[i]->setVisible(!marker.isEmpty());
    }
    if (hasTarget) {
        maxLoad = std::max(maxLoad, *target);
        m_target->replace({QPointF(*target, 0), QPointF(*target, std::max(deepest, 1))});
    } else {
        m_target->clear();
    }
    m_target->setVisible(hasTarget);
    hideMarkerLegends();
    // A tick every 1, 2 or 5 times a power of ten, four to ten of them.
    const double top = niceCeiling(maxLoad * 1.05);
    const double power = std::pow(10.0, std::floor(std::log10(top)));
    double loadStep = power;
    for (double m : {0.1, 0.2, 0.5, 1.0}) {
        loadStep = m * power;
        if (top / loadStep <= 10)
            break;
    }
    m_loadAxis->setRange(0, std::ceil(top / loadStep - 1e-9) * loadStep);
    m_loadAxis->setTickType(QValueAxis::TicksDynamic);
    m_loadAxis->setTickAnchor(0);
    m_loadAxis->setTickInterval(loadStep);
    // Whole metres: a tick every 1, 2, 5 or 10 m.
    const int bottom = std::max(deepest, 1);
    int step = 1;
    for (int s : {1, 2, 5, 10, 20}) {
        step = s;
        if (bottom / s <= 10)
            break;
    }
    m_depthAxis->setRange(0, std::ceil(double(bottom) / step) * step);
    m_depthAxis->setTickType(QValueAxis::TicksDynamic);
    m_depthAxis->setTickAnchor(0);
    m_depthAxis->setTickInterval(step);
}

QList<QPointF> CapacityChartView::linePoints(Method method) const
{
    return m_lines.at(MethodIndex(method))->points();
}

QList<QPointF> CapacityChartView::markerPoints(Method method) const
{
    return m_markers.at(MethodIndex(method))->points();
}

} // namespace tarvik::depth
