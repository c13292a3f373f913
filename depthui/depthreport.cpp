// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/depthreport.h"

#include "depth/capacitytext.h"
#include "depth/governing.h"

#include "depth/layerflags.h"
#include "depth/projectfile.h"
#include "depth/soils.h"
#include "depthui/depthtext.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace tarvik::depth {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("tarvik::depth::DepthReport", text);
}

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

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

void PaintCapacityChart(QPainter& painter, const QRectF& area, const std::vector<ResultRow>& rows,
                        const Settings& settings, std::optional<double> target,
                        const QLocale& locale, const ChartColors& colors)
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
    painter.drawText(QRectF(plot.left(), area.top(), plot.width(), 1.2 * line), Qt::AlignCenter,
                     tr("Governing allowable load (kN)"));
    painter.save();
    painter.translate(area.left() + 0.1 * line, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                     tr("Tip depth (m)"));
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
                         tr("Target %1 kN").arg(DecimalText(*target, locale)));
    }
    painter.restore();
}

QString DepthReportHtml(const DepthReport& report)
{
    const QLocale& locale = report.locale;
    QString out;
    out += QStringLiteral("<html><body>");
    out += QStringLiteral("<h1>%1</h1>").arg(html(tr("Pile capacity by depth")));
    out +=
        QStringLiteral("<p>%1: %2<br>%3: %4<br>%5: %6</p>")
            .arg(html(tr("Project")), html(report.projectName), html(tr("Borehole")),
                 html(report.borehole.name), html(tr("Date")), report.date.toString(Qt::ISODate));
    if (!report.info.isEmpty()) {
        QStringList lines;
        if (!report.info.name.isEmpty())
            lines << html(tr("Site investigation: %1").arg(report.info.name));
        if (!report.info.client.isEmpty())
            lines << html(tr("Client: %1").arg(report.info.client));
        out += QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
    }

    out += QStringLiteral("<h2>%1</h2><p>").arg(html(tr("Pile and methods")));
    out += SettingsLines(report.pile, report.settings, locale)
               .replaceInStrings(QStringLiteral("&"), QStringLiteral("&amp;"))
               .join(QStringLiteral("<br>"));
    if (report.target)
        out += QStringLiteral("<br>") +
               html(tr("Target load: %1 kN").arg(DecimalText(*report.target, locale)));
    out += QStringLiteral("</p>");

    const QString table = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
        "collapse\">");
    out += QStringLiteral("<h2>%1</h2>").arg(html(tr("Borehole")));
    if (QStringList site = SiteLines(report.borehole.site, locale); !site.isEmpty())
        out += QStringLiteral("<p>%1</p>")
                   .arg(site.replaceInStrings(QStringLiteral("&"), QStringLiteral("&amp;"))
                            .join(QStringLiteral("<br>")));
    if (!report.inputProblem.isEmpty())
        out += QStringLiteral("<p><b>%1</b></p>").arg(html(report.inputProblem));

    // Each flag the layers carry gets a footnote number, in the order of the
    // flag table; a value carries the numbers of its own flags.
    unsigned used = 0;
    for (const Layer& layer : report.borehole.layers)
        used |= layer.flags;
    std::vector<std::pair<unsigned, int>> notes; // flag, its number
    for (const LayerFlagRow& row : LayerFlagTable)
        if (used & row.flag)
            notes.emplace_back(unsigned(row.flag), int(notes.size()) + 1);
    const auto marks = [&notes](unsigned flags) {
        QStringList numbers;
        for (const auto& [flag, number] : notes)
            if (flags & flag)
                numbers << QString::number(number);
        return numbers.isEmpty() ? QString()
                                 : QStringLiteral(" <sup>%1</sup>").arg(numbers.join(u','));
    };

    out += table;
    // A header in <thead> repeats at the top of every page the table runs onto.
    out += QStringLiteral("<thead><tr><th>%1</th><th>%2</th><th>%3</th></tr></thead>")
               .arg(html(tr("Depth (m)")), html(tr("Soil")), html(tr("N")));
    for (size_t i = 0; i < report.borehole.layers.size(); ++i) {
        const Layer& layer = report.borehole.layers[i];
        const QString soil = LayerSoilText(layer);
        const QString n = LayerNText(layer, locale);
        out += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2%3</td><td "
                              "align=\"right\">%4%5</td></tr>")
                   .arg(QString::number(i + 1), html(soil), marks(layer.flags & kSoilFlags),
                        html(n), marks(layer.flags & kNFlags));
    }
    out += QStringLiteral("</table>");
    if (!notes.empty()) {
        QStringList lines;
        for (const auto& [flag, number] : notes)
            lines << QStringLiteral("<sup>%1</sup> %2")
                         .arg(QString::number(number), html(LayerFlagSentences(flag).value(0)));
        out += QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
    }

    out += QStringLiteral("<h2>%1</h2>").arg(html(tr("Results (kN)")));
    if (!report.errorText.isEmpty())
        out += QStringLiteral("<p><b>%1</b></p>").arg(html(report.errorText));
    // Each warning the rows carry gets a letter, in the order of the warning
    // table; a row's allowable load carries the letters of its warnings.
    unsigned warned = 0;
    for (const ResultRow& r : report.rows)
        warned |= r.warnings;
    std::vector<std::pair<unsigned, QChar>> warningNotes; // warning, its letter
    for (const RowWarningRow& row : RowWarningTable)
        if (warned & row.warning)
            warningNotes.emplace_back(unsigned(row.warning),
                                      QChar(u'a' + char16_t(warningNotes.size())));
    const auto warningMarks = [&warningNotes](unsigned warnings) {
        QStringList letters;
        for (const auto& [warning, letter] : warningNotes)
            if (warnings & warning)
                letters << QString(letter);
        return letters.isEmpty() ? QString()
                                 : QStringLiteral(" <sup>%1</sup>").arg(letters.join(u','));
    };
    for (const MethodRow& row : MethodTable) {
        const Method method = row.method;
        if (!report.settings.methods.contains(method) || report.rows.empty())
            continue;
        const bool partial = row.fillsPartial;
        out += QStringLiteral("<h3>%1</h3>").arg(html(MethodName(method)));
        out += table;
        out +=
            QStringLiteral(
                "<thead><tr><th>%1</th><th>Rl</th><th>Rp</th><th>R</th><th>Pa</th>%2</tr></thead>")
                .arg(html(tr("Tip (m)")),
                     partial ? QStringLiteral("<th>%1</th>").arg(html(tr("Pa partial")))
                             : QString());
        for (const ResultRow& r : report.rows) {
            if (r.method != method)
                continue;
            QString cells = QStringLiteral("<td align=\"right\">%1</td>").arg(r.tipDepth);
            for (double v : {r.Rl, r.Rp, r.R})
                cells +=
                    QStringLiteral("<td align=\"right\">%1</td>").arg(KiloNewtonText(v, locale));
            cells += QStringLiteral("<td align=\"right\">%1%2</td>")
                         .arg(KiloNewtonText(r.Pa, locale), warningMarks(r.warnings));
            if (partial)
                cells += QStringLiteral("<td align=\"right\">%1</td>")
                             .arg(r.PaPartial ? KiloNewtonText(*r.PaPartial, locale) : QString());
            out += QStringLiteral("<tr>%1</tr>").arg(cells);
        }
        out += QStringLiteral("</table>");
    }
    if (!warningNotes.empty() && !report.rows.empty()) {
        QStringList lines;
        for (const auto& [warning, letter] : warningNotes)
            lines << QStringLiteral("<sup>%1</sup> %2")
                         .arg(QString(letter), html(RowWarningSentences(warning).value(0)));
        out += QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
    }

    out += QStringLiteral("<h2>%1</h2>").arg(html(tr("Allowable load against depth")));
    out += QStringLiteral("<p><img src=\"chart.png\" width=\"560\"></p>");
    if (report.target && !report.rows.empty())
        out += QStringLiteral("<p>%1.</p>")
                   .arg(html(TargetSentence(report.rows, report.settings, *report.target, locale)));

    out += QStringLiteral("<h2>%1</h2>").arg(html(tr("Conventions and sources")));
    for (const QString& para : ConventionLines())
        out += QStringLiteral("<p>%1</p>").arg(html(para));
    out += QStringLiteral("</body></html>");
    return out;
}

bool WriteDepthReportPdf(const DepthReport& report, const QString& path, QString* errorText)
{
    auto fail = [&](const QString& reason) {
        if (errorText)
            *errorText =
                tr("Could not write %1: %2").arg(QFileInfo(path).absoluteFilePath(), reason);
        return false;
    };
    // The PDF is composed in memory, then written whole: a failed write leaves
    // any earlier file as it was.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(tr("Pile capacity by depth: %1").arg(report.borehole.name));
        writer.setCreator(QStringLiteral("Tarvik"));

        QImage chart(1600, 1200, QImage::Format_RGB32);
        chart.fill(Qt::white);
        {
            QPainter painter(&chart);
            QFont font = painter.font();
            font.setPixelSize(30);
            painter.setFont(font);
            PaintCapacityChart(painter, QRectF(0, 0, chart.width(), chart.height()), report.rows,
                               report.settings, report.target, report.locale);
        }

        QTextDocument document;
        QFont font = document.defaultFont();
        font.setPointSizeF(9);
        document.setDefaultFont(font);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")),
                             chart);
        document.setHtml(DepthReportHtml(report));
        document.print(&writer);
    }
    buffer.close();
    QString reason;
    if (!WriteWholeFile(path, pdf, &reason))
        return fail(reason);
    return true;
}

} // namespace tarvik::depth
