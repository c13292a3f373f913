// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/depthreport.h"

#include "depth/governing.h"

#include "depthui/depthtext.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvik::depth {
namespace {

// A tick step of 1, 2 or 5 times a power of ten giving about `ticks` ticks.
double niceStep(double span, int ticks)
{
    if (span <= 0)
        return 1;
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= m * power)
            return m * power;
    }
    return 10 * power;
}

} // namespace

void PaintCapacityChart(QPainter& painter, const QRectF& area, const std::vector<ResultRow>& rows,
                        const Settings& settings, std::optional<double> target,
                        const QLocale& locale, const ChartColors& colors,
                        const Catalogue& catalogue)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colors.background);

    int deepest = 1;
    double maxLoad = 0;
    for (const ResultRow& r : rows) {
        deepest = std::max(deepest, r.tipDepth);
        maxLoad = std::max(maxLoad, Governing(r).allowable);
    }
    if (target)
        maxLoad = std::max(maxLoad, *target);
    const double loadStep = niceStep(maxLoad > 0 ? maxLoad : 100, 5);
    const double loadMax = std::max(loadStep, std::ceil(maxLoad / loadStep) * loadStep);
    const double depthStep = niceStep(deepest, 10) < 1 ? 1 : niceStep(deepest, 10);
    const double depthMax = std::ceil(deepest / depthStep) * depthStep;

    const QFontMetricsF fm(painter.font());
    const double line = fm.height();
    const QRectF plot = area.adjusted(fm.horizontalAdvance(QStringLiteral("000 m")) + line,
                                      3.2 * line, -line, -2.2 * line);
    auto x = [&](double load) { return plot.left() + plot.width() * load / loadMax; };
    auto y = [&](double depth) { return plot.top() + plot.height() * depth / depthMax; };

    // Grid and axes.
    painter.setPen(QPen(colors.grid, 0));
    for (double d = 0; d <= depthMax + 1e-9; d += depthStep)
        painter.drawLine(QPointF(plot.left(), y(d)), QPointF(plot.right(), y(d)));
    for (double l = 0; l <= loadMax + 1e-9; l += loadStep)
        painter.drawLine(QPointF(x(l), plot.top()), QPointF(x(l), plot.bottom()));
    painter.setPen(QPen(colors.text, 0));
    painter.drawRect(plot);
    for (double d = 0; d <= depthMax + 1e-9; d += depthStep) {
        const QRectF label(area.left(), y(d) - line / 2, plot.left() - area.left() - line / 3,
                           line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, DecimalText(d, locale));
    }
    for (double l = 0; l <= loadMax + 1e-9; l += loadStep) {
        const QRectF label(x(l) - 4 * line, plot.top() - 1.2 * line, 8 * line, line);
        painter.drawText(label, Qt::AlignCenter, DecimalText(l, locale));
    }
    painter.drawText(
        QRectF(plot.left(), area.top(), plot.width(), 1.2 * line), Qt::AlignCenter,
        catalogue.translate("tarvik::depth::DepthReport", "Governing allowable load (kN)"));
    painter.save();
    painter.translate(area.left() + 0.1 * line, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                     catalogue.translate("tarvik::depth::DepthReport", "Tip depth (m)"));
    painter.restore();

    // Target line.
    if (target && *target > 0) {
        QPen pen(colors.target, std::max(1.0, line * 0.08));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(x(*target), plot.top()), QPointF(x(*target), plot.bottom()));
    }

    // One line per method, then its marker.
    double legendX = plot.left();
    for (const MethodRow& row : MethodTable) {
        const Method method = row.method;
        if (!settings.methods.contains(method))
            continue;
        const QColor color = colors.methods.at(MethodIndex(method));
        QPainterPath path;
        bool started = false;
        for (const ResultRow& r : rows) {
            if (r.method != method)
                continue;
            const QPointF p(x(Governing(r).allowable), y(r.tipDepth));
            if (started) {
                path.lineTo(p);
            } else {
                path.moveTo(p);
                started = true;
            }
        }
        QPen pen(color, std::max(1.5, line * 0.12));
        painter.setPen(pen);
        painter.drawPath(path);
        if (target && *target > 0) {
            if (const std::optional<int> depth = DepthReaching(rows, method, *target)) {
                for (const ResultRow& r : rows) {
                    if (r.method == method && r.tipDepth == *depth) {
                        painter.setBrush(color);
                        painter.drawEllipse(QPointF(x(r.Pa), y(r.tipDepth)), line / 3, line / 3);
                        painter.setBrush(Qt::NoBrush);
                    }
                }
            }
        }
        // Legend under the plot.
        const double legendY = plot.bottom() + 1.1 * line;
        painter.drawLine(QPointF(legendX, legendY), QPointF(legendX + 2 * line, legendY));
        painter.setPen(QPen(colors.text, 0));
        const QString name = MethodName(method);
        painter.drawText(QPointF(legendX + 2.4 * line, legendY + fm.ascent() / 2 - 1), name);
        legendX += 3 * line + fm.horizontalAdvance(name) + line;
    }
    if (target && *target > 0) {
        QPen pen(colors.target, std::max(1.0, line * 0.08));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        const double legendY = plot.bottom() + 1.1 * line;
        painter.drawLine(QPointF(legendX, legendY), QPointF(legendX + 2 * line, legendY));
        painter.setPen(QPen(colors.text, 0));
        painter.drawText(QPointF(legendX + 2.4 * line, legendY + fm.ascent() / 2 - 1),
                         catalogue.translate("tarvik::depth::DepthReport", "Target %1 kN")
                             .arg(DecimalText(*target, locale)));
    }
    painter.restore();
}

} // namespace tarvik::depth
