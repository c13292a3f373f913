// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/loaddepthchart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tarvik::depth {
namespace {

// A round number at or above value: 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a
// power of ten.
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

QChart* NewLoadDepthChart(LoadDepthAxes* axes)
{
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    axes->load = new QValueAxis;
    axes->load->setLabelFormat(QStringLiteral("%.0f"));
    axes->depth = new QValueAxis;
    axes->depth->setReverse(true);
    RetranslateLoadDepthAxes(*axes);
    axes->depth->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axes->load, Qt::AlignTop);
    chart->addAxis(axes->depth, Qt::AlignLeft);
    return chart;
}

void RetranslateLoadDepthAxes(const LoadDepthAxes& axes)
{
    axes.load->setTitleText(QCoreApplication::translate("tarvik::depth::LoadDepthChart",
                                                        "Governing allowable load (kN)"));
    axes.depth->setTitleText(
        QCoreApplication::translate("tarvik::depth::LoadDepthChart", "Tip depth (m)"));
}

void SetLoadDepthChart(QChartView* view, QChart* chart)
{
    QChart* const initial = view->chart();
    view->setChart(chart);
    if (initial != chart)
        delete initial;
}

namespace {

// The fewest ticks of the steps given (1, 2, 5 times powers of ten, or
// metres) that leave room for labels of extent pixels each in length pixels:
// at most ten intervals, at least one.
double tickStep(double top, const std::vector<double>& steps, double length, double extent)
{
    const int most = length > 0 ? std::clamp(int(length / extent), 1, 10) : 10;
    for (double step : steps) {
        if (std::ceil(top / step - 1e-9) <= most)
            return step;
    }
    return steps.back();
}

} // namespace

void SetLoadDepthRanges(const LoadDepthAxes& axes, double maxLoad, int deepest, const QSizeF& plot)
{
    const double top = niceCeiling(maxLoad * 1.05);
    const double power = std::pow(10.0, std::floor(std::log10(top)));
    // A load label and a gap of two of its digits; a depth label and a gap
    // of its height.
    const QFontMetricsF loadFont(axes.load->labelsFont());
    const double loadLabel = loadFont.horizontalAdvance(QString::number(top, 'f', 0)) +
                             2 * loadFont.horizontalAdvance(QLatin1Char('0'));
    const double loadStep = tickStep(top, {0.1 * power, 0.2 * power, 0.5 * power, power, 2 * power},
                                     plot.width(), loadLabel);
    axes.load->setRange(0, std::ceil(top / loadStep - 1e-9) * loadStep);
    axes.load->setTickType(QValueAxis::TicksDynamic);
    axes.load->setTickAnchor(0);
    axes.load->setTickInterval(loadStep);
    const int bottom = std::max(deepest, 1);
    const double depthLabel = 2 * QFontMetricsF(axes.depth->labelsFont()).height();
    const double step = tickStep(bottom, {1, 2, 5, 10, 20, 50, 100}, plot.height(), depthLabel);
    axes.depth->setRange(0, std::ceil(double(bottom) / step) * step);
    axes.depth->setTickType(QValueAxis::TicksDynamic);
    axes.depth->setTickAnchor(0);
    axes.depth->setTickInterval(step);
}

// --- the legend ----------------------------------------------------------

WrappedLegend::WrappedLegend(QChartView* view) : QLabel(view), m_view(view)
{
    setObjectName(QStringLiteral("chartLegend"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::RichText);
    setAttribute(Qt::WA_TranslucentBackground); // over the chart's own background
    view->chart()->legend()->hide();
    view->installEventFilter(this);
}

void WrappedLegend::refresh()
{
    QChart* chart = m_view->chart();
    QStringList html;
    m_entries.clear();
    // The lines and areas shown, each name once (the boreholes' curves share
    // one); the markers on the lines are no entries of their own.
    for (QAbstractSeries* series : chart->series()) {
        if (!series->isVisible() || series->name().isEmpty() ||
            qobject_cast<QScatterSeries*>(series) || m_entries.contains(series->name()))
            continue;
        QColor colour;
        if (auto* area = qobject_cast<QAreaSeries*>(series))
            colour = area->brush().color();
        else if (auto* line = qobject_cast<QLineSeries*>(series))
            colour = line->pen().color();
        m_entries << series->name();
        // An entry never breaks inside; the rows break between entries.
        html << QStringLiteral("<span style=\"color:%1\">\u25A0</span>&nbsp;%2")
                    .arg(colour.name(),
                         series->name().toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
    }
    setText(html.join(QStringLiteral(" &nbsp; ")));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, chart->legend()->labelColor());
    setPalette(colours);
    place();
}

bool WrappedLegend::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void WrappedLegend::place()
{
    // Below the chart, inside the view's frame, as high as its rows.
    const int frame = m_view->frameWidth();
    const int width = m_view->width() - 2 * frame;
    const int height = text().isEmpty() ? 0 : heightForWidth(width) + 4;
    setGeometry(frame, m_view->height() - frame - height, width, height);
    setVisible(height > 0);
    raise();
    QMargins margins = m_view->chart()->margins();
    margins.setBottom(4 + height);
    m_view->chart()->setMargins(margins);
}

} // namespace tarvik::depth
