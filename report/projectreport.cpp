// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/projectreport.h"

#include "engine/capacitytext.h"
#include "engine/layerflags.h"
#include "engine/sources.h"
#include "platform/wholefile.h"
#include "report/depthreport.h"
#include "report/depthtext.h"
#include "report/planreport.h"
#include "report/reportlayout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>

namespace tarvik::depth {
namespace {

using namespace Qt::StringLiterals;
using namespace reportlayout;

// Every text of the report, built once per report from the catalogue of its
// language (whatever language the application speaks); the depth texts it
// shows are asked of the same catalogue.
struct ReportTexts {
    // Kept so that texts looked up later (gap reasons, conventions, source uses) come from the
    // same language as these.
    Catalogue catalogue;
    QString documentTitle;
    // The title block's field labels. They are filled from TitleBlockWord by ProjectInfo member,
    // so other places that label the same fields use the same words.
    QString project, client, jobNumber, siteAddress, engineer, creaRegistration, artNumber, checker,
        revision, date; // the title block's words (TitleBlockWord)
    QString signature, nameAndDate;
    QString runningHeader; // %1 project, %2 job number
    QString pageOfPages;   // %1 of %2
    QString summary, targetLine, noTarget, holdLine;
    QString borehole, firstReached, recommended, governingLoad, method, criterion;
    QString siteRow, notReached, warnings, noWarnings;
    QString namedWarning; // %1 boreholes, %2 what they share
    QString leftOutWarning, criterionWarning, siteMissing;
    QString noBoreholeComputed, siteGaveNoValues; // why siteMissing
    QString reachDiffers;
    QString siteHeading, siteIntro, tip, n, rMean, rMin, xi1, xi2, rk, pa, rd, governing;
    QString siteChart, siteChartLegendSite, siteChartLegendBand, siteChartLegendBoreholes;
    QString boreholeHeading, log, depth, description, soil, nBlows, flags, flagLegend, results,
        soilAtTip, rl, rp, r, paGlobal, paPartial, paBored, paStructural, chart;
    QString methodHeading; // %1 borehole, %2 method: a method without a table
    QString noRows;        // %1 method
    QString conventions, symbols, sources;
    // Indexed by int(criterion), so every criterion's value must lie within the table's size.
    QString criterionNames[GoverningCriterionTable.size()];
};

// Each text is looked up once, with %1 and %2 left open for the builder to fill when it knows the
// values.
ReportTexts ReportTextsFor(const Catalogue& c)
{
    ReportTexts t;
    t.catalogue = c;
    t.documentTitle =
        c.translate("tarvik::depth::ProjectReport", "Pile capacity by depth: design report");
    t.project = TitleBlockWord(&ProjectInfo::name, c);
    t.client = TitleBlockWord(&ProjectInfo::client, c);
    t.jobNumber = TitleBlockWord(&ProjectInfo::jobNumber, c);
    t.siteAddress = TitleBlockWord(&ProjectInfo::siteAddress, c);
    t.engineer = TitleBlockWord(&ProjectInfo::engineer, c);
    t.creaRegistration = TitleBlockWord(&ProjectInfo::creaRegistration, c);
    t.artNumber = TitleBlockWord(&ProjectInfo::artNumber, c);
    t.checker = TitleBlockWord(&ProjectInfo::checker, c);
    t.revision = TitleBlockWord(&ProjectInfo::revision, c);
    t.date = TitleBlockWord(&ProjectInfo::date, c);
    t.signature = c.translate("tarvik::depth::ProjectReport", "Signature");
    // Used under each signature line: %1 is the word "Signature", %2 is the engineer's or the
    // checker's label.
    t.nameAndDate = c.translate("tarvik::depth::ProjectReport", "%1: %2");
    t.runningHeader = c.translate("tarvik::depth::ProjectReport", "%1 · Job %2");
    t.pageOfPages = c.translate("tarvik::depth::ProjectReport", "Page %1 of %2");
    t.summary = c.translate("tarvik::depth::ProjectReport", "Summary");
    t.targetLine = c.translate("tarvik::depth::ProjectReport", "Target load: %1 kN");
    t.noTarget = c.translate("tarvik::depth::ProjectReport",
                             "No target load is set: no length is recommended.");
    // %1 is the hold depth in metres.
    t.holdLine = c.translate(
        "tarvik::depth::ProjectReport",
        "The recommended length is the shortest tip depth at which the governing allowable "
        "load reaches the target and stays at or above it for every deeper tip down to %1 m "
        "below (or the end of the log). A borehole's governing load at a depth is the "
        "smallest of its methods'; the site's is the smallest over the methods of its "
        "characteristic values (the safe side).");
    t.borehole = c.translate("tarvik::depth::ProjectReport", "Borehole");
    t.firstReached = c.translate("tarvik::depth::ProjectReport", "First reached (m)");
    t.recommended = c.translate("tarvik::depth::ProjectReport", "Recommended length (m)");
    t.governingLoad = c.translate("tarvik::depth::ProjectReport", "Governing allowable load (kN)");
    t.method = c.translate("tarvik::depth::ProjectReport", "Method");
    t.criterion = c.translate("tarvik::depth::ProjectReport", "Criterion");
    t.siteRow = c.translate("tarvik::depth::ProjectReport", "Site (boreholes: %1)");
    t.notReached = c.translate("tarvik::depth::ProjectReport", "not reached");
    t.warnings = c.translate("tarvik::depth::ProjectReport", "Warnings");
    t.noWarnings = c.translate("tarvik::depth::ProjectReport", "None.");
    t.namedWarning = c.translate("tarvik::depth::ProjectReport", "%1: %2");
    t.leftOutWarning =
        c.translate("tarvik::depth::ProjectReport", "Borehole %1 is left out of this report: %2");
    t.criterionWarning =
        c.translate("tarvik::depth::ProjectReport",
                    "at the recommended length the governing criterion is %1 (%2).");
    t.siteMissing = c.translate("tarvik::depth::ProjectReport",
                                "The site's characteristic values are not computed: %1");
    t.reachDiffers = c.translate("tarvik::depth::ProjectReport",
                                 "the target is first reached at %1 m but the governing load falls "
                                 "below it again deeper; %2 m is recommended.");
    t.siteHeading = c.translate("tarvik::depth::ProjectReport", "Site: characteristic values");
    // %1 is the number of boreholes in the site computation, %2 the partial factor written into
    // the Rc,d formula.
    t.siteIntro = c.translate(
        "tarvik::depth::ProjectReport",
        "For each method and tip depth, from the %1 boreholes computed: n boreholes reach "
        "the depth; Rc,k = min(R mean / ξ1, R min / ξ2) with ξ1 and ξ2 of NBR 6122 for n; "
        "Pa = Rc,k / FS; Rc,d = Rc,k / %2. The other criteria apply to the characteristic "
        "shaft and point values the same way; the smallest governs. Loads in kN.");
    t.tip = c.translate("tarvik::depth::ProjectReport", "Tip (m)");
    t.n = c.translate("tarvik::depth::ProjectReport", "n");
    t.rMean = c.translate("tarvik::depth::ProjectReport", "R mean");
    t.rMin = c.translate("tarvik::depth::ProjectReport", "R min");
    t.xi1 = c.translate("tarvik::depth::ProjectReport", "ξ1");
    t.xi2 = c.translate("tarvik::depth::ProjectReport", "ξ2");
    t.rk = c.translate("tarvik::depth::ProjectReport", "Rc,k");
    t.pa = c.translate("tarvik::depth::ProjectReport", "Rc,k/FS");
    t.rd = c.translate("tarvik::depth::ProjectReport", "Rc,d");
    t.governing = c.translate("tarvik::depth::ProjectReport", "Governing");
    t.siteChart =
        c.translate("tarvik::depth::ProjectReport", "Site: governing allowable load against depth");
    t.siteChartLegendSite = c.translate("tarvik::depth::ProjectReport", "Site (characteristic)");
    t.siteChartLegendBand = c.translate("tarvik::depth::ProjectReport", "Borehole range");
    t.siteChartLegendBoreholes = c.translate("tarvik::depth::ProjectReport", "Boreholes");
    t.boreholeHeading = c.translate("tarvik::depth::ProjectReport", "Borehole %1");
    t.log = c.translate("tarvik::depth::ProjectReport", "%1: log as read");
    t.depth = c.translate("tarvik::depth::ProjectReport", "Depth (m)");
    t.description = c.translate("tarvik::depth::ProjectReport", "Description in the log");
    t.soil = c.translate("tarvik::depth::ProjectReport", "Soil used");
    t.nBlows = c.translate("tarvik::depth::ProjectReport", "N");
    t.flags = c.translate("tarvik::depth::ProjectReport", "How read");
    t.flagLegend = c.translate("tarvik::depth::ProjectReport", "%1: %2.");
    t.results = c.translate("tarvik::depth::ProjectReport", "%1: %2 (kN)");
    t.soilAtTip = c.translate("tarvik::depth::ProjectReport", "Soil at tip");
    t.rl = c.translate("tarvik::depth::ProjectReport", "Rl");
    t.rp = c.translate("tarvik::depth::ProjectReport", "Rp");
    t.r = c.translate("tarvik::depth::ProjectReport", "R");
    t.chart =
        c.translate("tarvik::depth::ProjectReport", "%1: governing allowable load against depth");
    t.methodHeading = c.translate("tarvik::depth::ProjectReport", "%1: %2");
    t.noRows = c.translate("tarvik::depth::ProjectReport", "%1: no row at any tip depth.");
    t.conventions = c.translate("tarvik::depth::ProjectReport", "Conventions and sources");
    t.symbols = c.translate("tarvik::depth::ProjectReport",
                            "Symbols: Rl shaft friction, Rp point resistance, R = Rp + Rl ultimate "
                            "capacity, Pa allowable load, FS factor of safety, Rc,k characteristic "
                            "resistance, Rc,d design resistance, γm partial factor of the "
                            "resistance, ξ1 and ξ2 factors for the number of boreholes.");
    t.sources = c.translate("tarvik::depth::ProjectReport", "Sources");
    t.noBoreholeComputed =
        c.translate("tarvik::depth::ProjectReport", "no borehole could be computed.");
    t.siteGaveNoValues = c.translate("tarvik::depth::ProjectReport",
                                     "the site's computation gave no values for these boreholes.");
    // The criteria's words of the criterion table, as every table names them.
    for (const GoverningCriterionRow& row : GoverningCriterionTable)
        t.criterionNames[int(row.criterion)] = GoverningCriterionWord(row.criterion, c);
    // The columns of the criteria, by the same names.
    t.paGlobal = t.criterionNames[int(GoverningCriterion::GlobalFactor)];
    t.paPartial = t.criterionNames[int(GoverningCriterion::PartialFactors)];
    t.paBored = t.criterionNames[int(GoverningCriterion::BoredLimit)];
    t.paStructural = t.criterionNames[int(GoverningCriterion::Structural)];
    return t;
}

// ---------------------------------------------------------------------------
// Content.

QString numberText(double value, const QLocale& locale, int decimals)
{
    // Fixed-point text in the report's locale, used for the factors ξ1 and ξ2.
    return locale.toString(value, 'f', decimals);
}

// The site's chart: its governing curve, each borehole's governing curve
// faintly and the band between the smallest and largest borehole values.
void PaintSiteChart(QPainter& painter, const QRectF& area, const ProjectReport& report,
                    const ReportTexts& t)
{
    const ChartColors colors;
    LoadDepthChart chart;
    chart.loadTitle = t.governingLoad;
    chart.depthTitle = t.depth;
    // Keyed by integer tip depth. std::map keeps depths sorted, so the band's low and high edges
    // come out in increasing depth.
    std::map<int, std::pair<double, double>> band; // depth: min, max
    for (const std::vector<DepthLoad>& curve : report.siteCurves) {
        LoadDepthChart::Curve& drawn = chart.curves.emplace_back(
            LoadDepthChart::Curve{t.siteChartLegendBoreholes, colors.boreholeCurve, 0.05, {}});
        for (const DepthLoad& g : curve) {
            drawn.points.emplace_back(g.load, g.tipDepth);
            // The first load at a depth sets both ends of the band; later ones widen it. Loads
            // 300, 250 and 340 at 8 m leave the band at 8 m from 250 to 340.
            const auto it = band.try_emplace(g.tipDepth, g.load, g.load).first;
            it->second = {std::min(it->second.first, g.load), std::max(it->second.second, g.load)};
        }
    }
    if (!band.empty()) {
        LoadDepthChart::Band& range = chart.bands.emplace_back(
            LoadDepthChart::Band{t.siteChartLegendBand, colors.boreholeBand, {}, {}});
        for (const auto& [depth, loads] : band) {
            range.low.emplace_back(loads.first, depth);
            range.high.emplace_back(loads.second, depth);
        }
    }
    // The site curve is added after the borehole curves, with a heavier 0.14 line.
    LoadDepthChart::Curve& site = chart.curves.emplace_back(
        LoadDepthChart::Curve{t.siteChartLegendSite, colors.siteCurve, 0.14, {}});
    // report.site is dereferenced here; the chart is only added by siteSection after it has
    // checked that site data exists.
    for (const SiteGoverning& g : report.site->governing)
        site.points.emplace_back(g.load, g.tipDepth);
    // A target line is drawn only for a positive target.
    if (report.target && *report.target > 0) {
        chart.target = report.target;
        chart.targetLegend = t.targetLine.arg(DecimalText(*report.target, report.locale));
    }
    PaintLoadDepthChart(painter, area, chart, report.locale, colors);
}

// Turns a ProjectReport into the ordered list of blocks that Paginate places on pages. Some
// painters capture this or pointers into the report and texts, so the builder, report and texts
// must outlive painting, as they do in ProjectReportPdf.
class ReportBuilder {
  public:
    ReportBuilder(const ProjectReport& report, const ReportTexts& texts, const Fonts& fonts,
                  QPaintDevice* device, const QSizeF& body)
        : r(report), t(texts), m_fonts(fonts), m_device(device), m_width(body.width()), m_body(body)
    {
    }

    std::vector<Block> build()
    {
        // A plan-only report has no site or borehole sections, and its plan section starts right
        // after the title block without a page break. The full report puts the plan after a break,
        // and both end with the sources.
        if (r.planOnly && r.plan) {
            add(Block::Title, t.documentTitle);
            titleBlock();
            planSection(false);
        } else {
            titlePage();
            siteSection();
            for (const ReportBorehole& b : r.boreholes)
                boreholeSection(b);
            if (r.plan)
                planSection(true);
        }
        sourcesSection();
        return std::move(m_blocks);
    }

    // Falls back to the project's own name when the title block gives none.
    QString projectTitle() const { return r.info.name.isEmpty() ? r.projectName : r.info.name; }

  private:
    void add(Block::Kind kind, const QString& text)
    {
        Block b;
        b.kind = kind;
        b.text = text;
        m_blocks.push_back(std::move(b));
    }
    void addTable(Table table)
    {
        Block b;
        b.kind = Block::TableBlock;
        b.table = std::move(table);
        m_blocks.push_back(std::move(b));
    }
    void addCustom(Block::Kind kind, double height, Painter paint)
    {
        Block b;
        b.kind = kind;
        b.height = height;
        b.paint = std::move(paint);
        m_blocks.push_back(std::move(b));
    }

    QString criterionName(GoverningCriterion c) const { return t.criterionNames[int(c)]; }
    QString kN(double v) const { return KiloNewtonText(v, r.locale); }

    // The title block: the project's fields in a framed grid, and a line for
    // each signature.
    void titleBlock()
    {
        const QString dateText =
            r.info.date.isEmpty() ? r.locale.toString(r.date, QLocale::ShortFormat) : r.info.date;
        const std::vector<std::pair<QString, QString>> fields = {
            {t.project, projectTitle()},
            {t.client, r.info.client},
            {t.jobNumber, r.info.jobNumber},
            {t.revision, r.info.revision},
            {t.siteAddress, r.info.siteAddress},
            {t.date, dateText},
            {t.engineer, r.info.engineer},
            {t.checker, r.info.checker},
            {t.creaRegistration, r.info.creaRegistration},
            {t.artNumber, r.info.artNumber},
        };
        const QFont label = m_fonts.small;
        const QFont value = m_fonts.body;
        const double labelH = QFontMetricsF(label, m_device).height();
        // Each value wraps within half the width, less half a label line of padding on each side.
        const double valueW = m_width / 2 - labelH;
        std::vector<double> rowHeights;
        // Steps by pairs and reads fields[i + 1], so the field count must stay even.
        for (size_t i = 0; i < fields.size(); i += 2) {
            double h = 0;
            for (size_t j = i; j < i + 2; ++j)
                h = std::max(h, QFontMetricsF(value, m_device)
                                    .boundingRect(QRectF(0, 0, valueW, 1e6), Qt::TextWordWrap,
                                                  fields[j].second.isEmpty() ? QStringLiteral("x")
                                                                             : fields[j].second)
                                    .height());
            // Each row holds the label (with 1.5 lines for it and its spacing) plus the taller of
            // its two values.
            rowHeights.push_back(labelH * 1.5 + h);
        }
        double total = 0;
        for (double h : rowHeights)
            total += h;
        // Four label lines below the grid hold the signature lines and their captions.
        const double signH = 4 * labelH;
        const QString signature = t.signature;
        const QString engineer = t.engineer;
        const QString checker = t.checker;
        // Copies the fields, heights and fonts, but reaches t through the captured this, so the
        // builder must still exist when this block is painted.
        addCustom(Block::Custom, total + signH, [=, this](QPainter& p, const QRectF& area) {
            double y = area.top();
            p.setPen(QPen(QColor(120, 120, 120), 0));
            p.drawRect(QRectF(area.left(), area.top(), area.width(), total));
            for (size_t row = 0; row < rowHeights.size(); ++row) {
                for (int col = 0; col < 2; ++col) {
                    const auto& [name, text] = fields[row * 2 + size_t(col)];
                    const QRectF cell(area.left() + col * area.width() / 2, y, area.width() / 2,
                                      rowHeights[row]);
                    p.setPen(QPen(QColor(120, 120, 120), 0));
                    p.drawRect(cell);
                    p.setFont(label);
                    p.setPen(QColor(90, 90, 90));
                    p.drawText(cell.adjusted(labelH / 2, labelH / 4, -labelH / 2, 0),
                               Qt::AlignLeft | Qt::AlignTop, name);
                    p.setFont(value);
                    p.setPen(Qt::black);
                    p.drawText(cell.adjusted(labelH / 2, labelH * 1.25, -labelH / 2, 0),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                }
                y += rowHeights[row];
            }
            // Signature lines.
            p.setFont(label);
            // The signature lines sit 2.6 label lines below the grid, with their captions just
            // beneath.
            const double lineY = area.top() + total + 2.6 * labelH;
            for (int col = 0; col < 2; ++col) {
                const double x0 = area.left() + col * area.width() / 2 + labelH;
                // Each line starts one label height into its half and stops two label heights
                // short of the next half.
                const double x1 = x0 + area.width() / 2 - 3 * labelH;
                p.setPen(QPen(Qt::black, 0));
                p.drawLine(QPointF(x0, lineY), QPointF(x1, lineY));
                p.setPen(QColor(90, 90, 90));
                p.drawText(QRectF(x0, lineY + labelH * 0.1, x1 - x0, labelH),
                           Qt::AlignLeft | Qt::AlignTop,
                           t.nameAndDate.arg(signature, col == 0 ? engineer : checker));
            }
        });
    }

    // The chosen methods that gave a row in some borehole (or the site).
    MethodSet computedMethods() const
    {
        MethodSet computed;
        for (const ReportBorehole& b : r.boreholes)
            for (const ResultRow& row : b.rows)
                computed.insert(row.method);
        if (r.site)
            for (const SiteRow& row : r.site->rows)
                computed.insert(row.method);
        return computed;
    }

    // Why each chosen method gave no row, once per method: the pile's gaps,
    // and any other reason every borehole gave for it.
    QStringList notComputedLines() const
    {
        return MethodGapTexts(notComputedGaps(), r.pile.type, t.catalogue);
    }
    // Keeps one gap per method, the first found, and only for methods that computed nowhere. The
    // pile's gaps are read before the boreholes', so a pile reason wins over a borehole's.
    // SoilNotCovered gaps are left out.
    std::vector<MethodGap> notComputedGaps() const
    {
        const MethodSet computed = computedMethods();
        std::vector<MethodGap> gaps;
        const auto add = [&](const MethodGap& gap) {
            if (gap.reason != GapReason::SoilNotCovered && !computed.contains(gap.method) &&
                std::none_of(gaps.begin(), gaps.end(),
                             [&gap](const MethodGap& seen) { return seen.method == gap.method; }))
                gaps.push_back(gap);
        };
        for (const MethodGap& gap : r.pileGaps)
            add(gap);
        for (const ReportBorehole& b : r.boreholes)
            for (const MethodGap& gap : b.gaps)
                add(gap);
        return gaps;
    }

    void titlePage()
    {
        add(Block::Title, t.documentTitle);
        titleBlock();
        add(Block::Heading, t.summary);
        // Only the methods that computed are the report's methods; the
        // others are named once, with their reason.
        // With no row at all, the chosen methods less those the pile rules out.
        Settings shown = r.settings;
        // With some rows, the settings show exactly the computed methods. With none, they show the
        // chosen methods less those the pile's gaps rule out.
        if (const MethodSet computed = computedMethods(); !computed.isEmpty())
            shown.methods = computed;
        else
            for (const MethodGap& gap : r.pileGaps)
                shown.methods.remove(gap.method);
        QStringList settings = SettingsLines(r.pile, shown, r.locale, t.catalogue);
        // The methods that gave no row are named here once, so boreholeSection can skip them.
        settings << notComputedLines();
        add(Block::Paragraph, settings.join(u'\n'));
        // Without a target there is no summary table, only a sentence saying no length is
        // recommended.
        if (!r.target) {
            add(Block::Paragraph, t.noTarget);
        } else {
            add(Block::Paragraph, t.targetLine.arg(DecimalText(*r.target, r.locale)) + u'\n' +
                                      t.holdLine.arg(r.hold));
            summaryTable();
        }
        if (const QString legend = BoredLimitLegend(r.pile, r.settings, t.catalogue);
            !legend.isEmpty())
            add(Block::Small, legend);
        add(Block::Subheading, t.warnings);
        // One block per warning, so that a long list runs onto the next page.
        const QStringList warnings = warningLines();
        if (warnings.isEmpty())
            add(Block::Paragraph, t.noWarnings);
        for (const QString& warning : warnings)
            add(Block::Line, warning);
    }

    // The first depth the target is reached, the recommended length, and the governing load at
    // that length; each is empty when not found.
    struct Answer {
        std::optional<int> first, recommended;
        std::optional<DepthGoverning> at;
    };

    // Works on any range whose elements have tipDepth, load, method and criterion, such as a
    // borehole's governing curve or the site's. Dereferences r.target, so callers must check the
    // target is set first.
    template <typename Points> Answer answer(const Points& points) const
    {
        Answer a;
        std::vector<DepthLoad> loads;
        for (const auto& g : points)
            loads.push_back({g.tipDepth, g.load});
        const TargetReach reach = ReachOfTarget(loads, *r.target, r.hold);
        a.first = reach.first;
        a.recommended = reach.recommended;
        // a.at takes the point at the recommended depth; if several points share that depth, the
        // last one is kept.
        if (reach.recommended)
            for (const auto& g : points)
                if (g.tipDepth == *reach.recommended)
                    a.at = DepthGoverning{g.tipDepth, g.load, g.method, g.criterion};
        return a;
    }

    QStringList answerCells(const QString& name, const Answer& a) const
    {
        // An absent depth reads "not reached".
        const auto depth = [&](std::optional<int> d) {
            return d ? QString::number(*d) : t.notReached;
        };
        QStringList cells{name, depth(a.first), depth(a.recommended)};
        if (a.at)
            cells << kN(a.at->load) << MethodName(a.at->method) << criterionName(a.at->criterion);
        else
            cells << QString() << QString() << QString();
        return cells;
    }

    void summaryTable()
    {
        Table table;
        table.columns = {{t.borehole, 2.2, Qt::AlignLeft},
                         {t.firstReached, 1.3},
                         {t.recommended, 1.5},
                         {t.governingLoad, 1.6},
                         {t.method, 1.8, Qt::AlignLeft},
                         {t.criterion, 2.0, Qt::AlignLeft, true}};
        for (const ReportBorehole& b : r.boreholes) {
            table.rows.push_back(
                answerCells(b.borehole.name, answer(GoverningOverMethods(b.rows))));
            // strong runs parallel to rows, one flag per row; only the site row is marked.
            table.strong.push_back(false);
        }
        // The site row appears only when the site has governing values.
        if (r.site && !r.site->governing.empty()) {
            table.rows.push_back(
                answerCells(t.siteRow.arg(r.siteBoreholes), answer(r.site->governing)));
            table.strong.push_back(true);
        }
        addTable(std::move(table));
    }

    // The summary's warnings, grouped by kind: the layer flags with their
    // depth ranges (LayerFlagWarnings), and each other warning once with
    // every borehole (and the site) it applies to.
    QStringList warningLines() const
    {
        // Warnings come in this order: safety factor, left-out boreholes, missing site values,
        // layer flags, then the shared warnings.
        QStringList lines;
        if (const QString fs = SafetyFactorWarning(r.settings.fs, r.locale, t.catalogue);
            !fs.isEmpty())
            lines << fs;
        for (const LeftOutBorehole& b : r.leftOut)
            lines << t.leftOutWarning.arg(b.name,
                                          LeftOutText(b, r.pile, r.locale, t.catalogue) + u'.');
        if (!r.site || r.site->governing.empty())
            lines << t.siteMissing.arg(siteReason());
        std::vector<const Borehole*> boreholes;
        for (const ReportBorehole& b : r.boreholes)
            boreholes.push_back(&b.borehole);
        lines << LayerFlagWarnings(boreholes, t.catalogue);

        // What several boreholes share, said once with their names.
        std::vector<std::pair<QString, QStringList>> shared; // what, who: in order
        // Groups identical warning texts, keeping the order in which each text first appeared. Two
        // boreholes with the same criterion warning give one line naming both, then the text.
        const auto note = [&shared](const QString& who, const QString& what) {
            auto it = std::find_if(shared.begin(), shared.end(),
                                   [&what](const auto& entry) { return entry.first == what; });
            if (it == shared.end())
                shared.push_back({what, {who}});
            else
                it->second << who;
        };
        const auto answerNotes = [&](const QString& who, const Answer& a) {
            // A criterion other than the global factor governing at the recommended length is
            // worth a warning.
            if (a.at && a.at->criterion != GoverningCriterion::GlobalFactor)
                note(who, t.criterionWarning.arg(criterionName(a.at->criterion),
                                                 MethodName(a.at->method)));
            // Warns when the target is first reached at one depth but the load drops below it
            // again, so a deeper length is recommended, for example first 8 m and recommended 11
            // m.
            if (a.first && a.recommended && *a.first != *a.recommended)
                note(who, t.reachDiffers.arg(QString::number(*a.first),
                                             QString::number(*a.recommended)));
        };
        for (const ReportBorehole& b : r.boreholes) {
            if (!b.errorText.isEmpty())
                note(b.borehole.name, b.errorText);
            if (!b.inputProblem.isEmpty())
                note(b.borehole.name, b.inputProblem);
            if (r.target)
                answerNotes(b.borehole.name, answer(GoverningOverMethods(b.rows)));
        }
        if (r.target && r.site && !r.site->governing.empty())
            answerNotes(t.siteRow.arg(r.siteBoreholes), answer(r.site->governing));
        for (const auto& [what, who] : shared)
            lines << t.namedWarning.arg(who.join(u", "_s), what);
        // The bullet is prepended to every line, including those from LayerFlagWarnings.
        for (QString& line : lines)
            line.prepend(u"• "_s);
        return lines;
    }

    QString siteReason() const
    {
        // Zero site boreholes means nothing could be computed. Otherwise the computation ran and
        // gave no values.
        return r.siteBoreholes == 0 ? t.noBoreholeComputed : t.siteGaveNoValues;
    }

    void siteSection()
    {
        m_blocks.push_back(Block{Block::Break, {}, {}, {}, 0});
        add(Block::Heading, t.siteHeading);
        if (!r.site || r.site->rows.empty()) {
            add(Block::Paragraph, t.siteMissing.arg(siteReason()));
            return;
        }
        add(Block::Paragraph,
            t.siteIntro.arg(QString::number(r.siteBoreholes), DecimalText(kGammaM, r.locale)));
        // One table per method in table order. A method with no site rows gets neither heading nor
        // table.
        for (const MethodRow& method : MethodTable) {
            Table table;
            table.columns = {{t.tip, 0.9},
                             {t.n, 0.6},
                             {t.rMean, 1.2},
                             {t.rMin, 1.2},
                             {t.xi1, 0.8},
                             {t.xi2, 0.8},
                             {t.rk, 1.2},
                             {t.pa, 1.2},
                             {t.rd, 1.2},
                             {t.governing, 1.2},
                             {t.criterion, 1.9, Qt::AlignLeft, true}};
            for (const SiteRow& row : r.site->rows) {
                if (row.method != method.method)
                    continue;
                table.rows.push_back({QString::number(row.tipDepth), QString::number(row.n),
                                      kN(row.Rmean), kN(row.Rmin),
                                      numberText(row.xi.xi1, r.locale, 2),
                                      numberText(row.xi.xi2, r.locale, 2), kN(row.Rk),
                                      kN(row.criteria.Pa), kN(row.Rd), kN(row.governing.allowable),
                                      criterionName(row.governing.criterion)});
            }
            if (table.rows.empty())
                continue;
            add(Block::Subheading, MethodName(method.method));
            addTable(std::move(table));
        }
        add(Block::Subheading, t.siteChart);
        const ProjectReport* report = &r;
        const ReportTexts* texts = &t;
        const QFont font = m_fonts.small;
        // The chart is three quarters of the body width tall. It captures pointers, so the report
        // and texts must exist when it is painted.
        addCustom(Block::Chart, m_width * 0.75,
                  [report, texts, font](QPainter& p, const QRectF& a) {
                      p.setFont(font);
                      PaintSiteChart(p, a, *report, *texts);
                  });
    }

    void boreholeSection(const ReportBorehole& b)
    {
        m_blocks.push_back(Block{Block::Break, {}, {}, {}, 0});
        const QString& name = b.borehole.name;
        add(Block::Heading, t.boreholeHeading.arg(name));
        if (const QStringList site = SiteLines(b.borehole.site, r.locale, t.catalogue);
            !site.isEmpty())
            add(Block::Paragraph, site.join(u'\n'));
        if (!b.inputProblem.isEmpty())
            add(Block::Paragraph, b.inputProblem);

        // The log as read and as used, one row per metre: the description
        // the log gives, the soil the methods use, N, and how each was read
        // (its flags' marks, worded in a legend under the table; a file's
        // notice is the summary's, once).
        unsigned used = 0;
        // File-notice flags are masked out of the legend and the marks, because the summary states
        // them once.
        for (const Layer& layer : b.borehole.layers)
            used |= layer.flags & ~kFileNoticeFlags;
        Table log;
        log.columns = {{t.depth, 0.8},
                       {t.description, 4.2, Qt::AlignLeft},
                       {t.soil, 3.2, Qt::AlignLeft},
                       {t.nBlows, 0.9},
                       {t.flags, 2.4, Qt::AlignLeft}};
        // One row per layer, numbered from 1 as the depth in metres.
        for (size_t i = 0; i < b.borehole.layers.size(); ++i) {
            const Layer& layer = b.borehole.layers[i];
            log.rows.push_back(
                {QString::number(i + 1), layer.soilText, LayerSoilText(layer, t.catalogue),
                 LayerNText(layer, r.locale, t.catalogue),
                 LayerFlagMarks(layer.flags & ~kFileNoticeFlags, t.catalogue).join(u", "_s)});
        }
        add(Block::Subheading, t.log.arg(name));
        addTable(std::move(log));
        if (used) {
            const QStringList marks = LayerFlagMarks(used, t.catalogue);
            const QStringList sentences = LayerFlagSentences(used, t.catalogue);
            QStringList lines;
            // Marks and sentences are paired by position, stopping at the shorter list.
            for (qsizetype i = 0; i < marks.size() && i < sentences.size(); ++i)
                lines << t.flagLegend.arg(marks[i], sentences[i]);
            add(Block::Small, lines.join(u'\n'));
        }

        // A borehole with an error shows its log and the error text, but no result tables or
        // chart.
        if (!b.errorText.isEmpty()) {
            add(Block::Paragraph, b.errorText);
            return;
        }
        // Each warning the rows carry gets a letter; a row's governing load
        // carries the letters of its warnings.
        unsigned warned = 0;
        for (const ResultRow& row : b.rows)
            warned |= row.warnings;
        // Letters go in the table's order, only to warnings that occur in this borehole. If only
        // the second and fourth table warnings occur, they become a and b.
        std::vector<std::pair<unsigned, QChar>> warningNotes;
        for (const RowWarningRow& row : RowWarningTable)
            if (warned & row.warning)
                warningNotes.emplace_back(unsigned(row.warning),
                                          QChar(u'a' + char16_t(warningNotes.size())));
        const auto warningMarks = [&warningNotes](unsigned warnings) {
            QStringList letters;
            for (const auto& [warning, letter] : warningNotes)
                if (warnings & warning)
                    letters << QString(letter);
            // Gives " [a,b]" for a row with both warnings, and nothing for a row with none.
            return letters.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(letters.join(u','));
        };
        // A criterion with no value at a tip shows a dash.
        const auto optional = [this](const std::optional<double>& v) {
            return v ? kN(*v) : QStringLiteral("–");
        };
        // The methods the pile has no row for are said once, in the
        // summary.
        const std::vector<MethodGap> notComputed = notComputedGaps();
        for (const MethodRow& method : MethodTable) {
            const bool saidOnce = std::any_of(
                notComputed.begin(), notComputed.end(),
                [&method](const MethodGap& gap) { return gap.method == method.method; });
            std::vector<const ResultRow*> rows;
            for (const ResultRow& row : b.rows)
                if (row.method == method.method)
                    rows.push_back(&row);
            // A criterion's column only where some row has its value.
            const auto some = [&rows](std::optional<double> ResultRow::*value) {
                return std::any_of(rows.begin(), rows.end(), [value](const ResultRow* row) {
                    return (row->*value).has_value();
                });
            };
            const bool partial = some(&ResultRow::PaPartial);
            const bool bored = some(&ResultRow::PaBoredLimit);
            const bool structural = some(&ResultRow::PaStructural);
            Table table;
            table.columns = {{t.tip, 0.8}, {t.soilAtTip, 2.6, Qt::AlignLeft},
                             {t.rl, 1.1},  {t.rp, 1.1},
                             {t.r, 1.1},   {t.paGlobal, 1.1}};
            if (partial)
                table.columns.push_back({t.paPartial, 1.2});
            if (bored)
                table.columns.push_back({t.paBored, 1.1});
            if (structural)
                table.columns.push_back({t.paStructural, 1.2});
            table.columns.push_back({t.governing, 1.3});
            table.columns.push_back({t.criterion, 1.8, Qt::AlignLeft, true});
            for (const ResultRow* row : rows) {
                const GoverningLoad g = Governing(*row);
                // The tip at depth d rests in layer d - 1, since layer 0 spans the first metre; a
                // tip of 12 m reads layers[11]. A depth outside the log leaves the cell empty.
                const QString soil =
                    row->tipDepth >= 1 && size_t(row->tipDepth) <= b.borehole.layers.size()
                        ? LayerSoilText(b.borehole.layers[size_t(row->tipDepth - 1)], t.catalogue)
                        : QString();
                QStringList cells{QString::number(row->tipDepth),
                                  soil,
                                  kN(row->Rl),
                                  kN(row->Rp),
                                  kN(row->R),
                                  kN(row->Pa)};
                if (partial)
                    cells << optional(row->PaPartial);
                if (bored)
                    cells << optional(row->PaBoredLimit);
                if (structural)
                    cells << optional(row->PaStructural);
                // The governing load carries the letters of the row's warnings, explained in the
                // legend below the tables.
                cells << kN(g.allowable) + warningMarks(row->warnings)
                      << criterionName(g.criterion);
                table.rows.push_back(cells);
            }
            // What the method did not compute, and why: instead of its table
            // when it gave no row, under it when some tips have none.
            std::vector<MethodGap> gaps;
            std::copy_if(b.gaps.begin(), b.gaps.end(), std::back_inserter(gaps),
                         [&method](const MethodGap& gap) { return gap.method == method.method; });
            const QStringList reasons = MethodGapTexts(gaps, r.pile.type, t.catalogue);
            if (table.rows.empty()) {
                // A method with no rows is skipped if the summary already gives its reason, or if
                // it has no reason and was not chosen.
                if (saidOnce || (reasons.isEmpty() && !r.settings.methods.contains(method.method)))
                    continue;
                add(Block::Subheading, t.methodHeading.arg(name, MethodName(method.method)));
                // Otherwise it gets a heading and its reasons in place of a table, or a plain
                // statement that it gave no row.
                add(Block::Paragraph, reasons.isEmpty() ? t.noRows.arg(MethodName(method.method))
                                                        : reasons.join(u'\n'));
                continue;
            }
            add(Block::Subheading, t.results.arg(name, MethodName(method.method)));
            addTable(std::move(table));
            // Reasons printed under a table explain the tips the method did not compute.
            if (!reasons.isEmpty())
                add(Block::Paragraph, reasons.join(u'\n'));
        }
        if (!warningNotes.empty()) {
            QStringList lines;
            for (const auto& [warning, letter] : warningNotes)
                lines << QStringLiteral("[%1] %2").arg(
                    QString(letter), RowWarningSentences(warning, t.catalogue).value(0));
            add(Block::Small, lines.join(u'\n'));
        }
        if (b.rows.empty())
            return;
        add(Block::Subheading, t.chart.arg(name));
        const std::vector<ResultRow>* rows = &b.rows;
        const ProjectReport* report = &r;
        const Catalogue* catalogue = &t.catalogue;
        const QFont font = m_fonts.small;
        // The chart captures pointers to the rows and the report, so both must exist when it is
        // painted.
        addCustom(Block::Chart, m_width * 0.7,
                  [rows, report, catalogue, font](QPainter& p, const QRectF& a) {
                      p.setFont(font);
                      PaintCapacityChart(p, a, *rows, report->settings, report->target,
                                         report->locale, ChartColors(), *catalogue, report->hold);
                  });
        if (r.target)
            add(Block::Paragraph,
                TargetSentence(b.rows, r.settings, *r.target, r.locale, r.hold, t.catalogue) +
                    u'.');
    }

    void planSection(bool pageBreak)
    {
        // Dereferences r.plan, so this is only called when a plan is present; build checks that
        // first.
        const PlanSectionInput input{&*r.plan, r.settings, r.locale, &t.catalogue,
                                     &m_fonts, m_device,   m_body};
        std::vector<Block> blocks = PlanSectionBlocks(input, pageBreak);
        std::move(blocks.begin(), blocks.end(), std::back_inserter(m_blocks));
    }

    void sourcesSection()
    {
        add(Block::Heading, t.conventions);
        add(Block::Paragraph, t.symbols);
        for (const QString& para : ConventionLines(t.catalogue))
            add(Block::Paragraph, para);
        add(Block::Subheading, t.sources);
        // In the report's language's style: ABNT NBR 6023 in Portuguese,
        // author-year otherwise.
        const bool abnt = r.locale.language() == QLocale::Portuguese;
        const auto source = [&](const SourceRow& s) {
            add(Block::Small,
                SourceReference(s, abnt) + u" — "_s +
                    t.catalogue.translate("tarvik::depth::Sources", s.usedFor.data()) + u'.');
        };
        std::for_each(Sources.begin(), Sources.end(), source);
        // Sources that only the plan uses are listed only when the report includes a plan.
        if (r.plan)
            std::for_each(PlanSources.begin(), PlanSources.end(), source);
    }

    const ProjectReport& r;
    const ReportTexts& t;
    Fonts m_fonts;
    QPaintDevice* m_device;
    double m_width;
    QSizeF m_body;
    std::vector<Block> m_blocks;
};

} // namespace

QByteArray ProjectReportPdf(const ProjectReport& report)
{
    ReportTexts texts = ReportTextsFor(Catalogue(report.locale));
    // A plan-only report takes the plan's title both as its document title and in every page
    // header.
    if (report.planOnly && report.plan)
        texts.documentTitle = PlanReportTitle(texts.catalogue);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    // The inner scope ends the writer and painter before the buffer is closed and the bytes
    // returned.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 14, 18, 14), QPageLayout::Millimeter);
        // 300 dpi sets the device units that every font metric, block height and drawing scale is
        // computed in.
        writer.setResolution(300);
        const QString title = report.info.name.isEmpty() ? report.projectName : report.info.name;
        writer.setTitle(texts.documentTitle + u": "_s + title);
        writer.setCreator(QStringLiteral("Tarvik"));

        QPainter painter(&writer);
        const Fonts fonts = ReportFonts();
        // The page's printable area, after margins, in device units; block positions are measured
        // from its top-left corner.
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        const QRectF full(0, 0, page.width(), page.height());
        const double line = QFontMetricsF(fonts.small, &writer).height();
        // 2.2 small-font lines are reserved at the top and at the foot for the running header and
        // footer.
        const QRectF body = full.adjusted(0, 2.2 * line, 0, -2.2 * line);

        ReportBuilder builder(report, texts, fonts, &writer, body.size());
        const std::vector<Block> blocks = builder.build();
        // All pages are laid out before any is painted, so the total page count is known for "Page
        // i of n".
        const std::vector<std::vector<Placed>> pages = Paginate(blocks, fonts, &writer, body);

        QString header = builder.projectTitle();
        if (!report.info.jobNumber.isEmpty())
            header = texts.runningHeader.arg(header, report.info.jobNumber);
        const QString revision = report.info.revision.isEmpty()
                                     ? QString()
                                     : texts.revision + u' ' + report.info.revision;
        for (size_t i = 0; i < pages.size(); ++i) {
            // Every page but the first starts with newPage, since the writer already begins on a
            // page.
            if (i > 0)
                writer.newPage();
            painter.setFont(fonts.small);
            painter.setPen(QColor(60, 60, 60));
            const QRectF top(full.left(), full.top(), full.width(), line);
            painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, header);
            painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, texts.documentTitle);
            painter.setPen(QPen(QColor(150, 150, 150), 0));
            // The header rule sits 1.3 lines from the top; the footer rule sits 0.3 lines above
            // the footer text.
            painter.drawLine(QPointF(full.left(), 1.3 * line), QPointF(full.right(), 1.3 * line));
            const QRectF bottom(full.left(), full.bottom() - line, full.width(), line);
            painter.drawLine(QPointF(full.left(), bottom.top() - 0.3 * line),
                             QPointF(full.right(), bottom.top() - 0.3 * line));
            painter.setPen(QColor(60, 60, 60));
            painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, revision);
            painter.drawText(
                bottom, Qt::AlignRight | Qt::AlignVCenter,
                texts.pageOfPages.arg(QString::number(i + 1), QString::number(pages.size())));
            for (const Placed& placed : pages[i]) {
                // Saving and restoring around each block keeps one block's pen and font changes
                // from reaching the next.
                painter.save();
                placed.paint(painter, placed.rect);
                painter.restore();
            }
        }
        painter.end();
    }
    buffer.close();
    return pdf;
}

ProjectReport ReportOfEvaluation(const ProjectEvaluation& evaluation, const QString& projectName,
                                 const ProjectInfo& info, const QLocale& locale,
                                 std::optional<int> only, const PlanEvaluation* plan)
{
    const Catalogue catalogue(locale);
    ProjectReport report;
    report.projectName = projectName;
    report.info = info;
    report.pile = evaluation.setup.pile;
    report.settings = evaluation.setup.settings;
    report.target = evaluation.setup.target;
    report.hold = evaluation.setup.holdDepth;
    report.locale = locale;
    report.pileGaps = evaluation.pileGaps;
    for (std::size_t i = 0; i < evaluation.boreholes.size(); ++i) {
        // When only is set, every other borehole is left out entirely, not even listed as left
        // out. The site values are still copied whole below.
        if (only && std::size_t(*only) != i)
            continue;
        const BoreholeEvaluation& b = evaluation.boreholes[i];
        // A borehole that cannot be reported goes to leftOut with its reason, and no section is
        // made for it.
        if (std::optional<LeftOutBorehole> out = b.leftOut()) {
            report.leftOut.push_back(std::move(*out));
            continue;
        }
        ReportBorehole entry;
        entry.borehole = b.borehole;
        entry.rows = b.result.rows;
        entry.gaps = b.result.gaps;
        // When reading stopped at a cell, the borehole still gets its results from the layers
        // above, with a sentence saying where reading stopped.
        if (b.stoppedAt)
            entry.inputProblem =
                catalogue
                    .translate("tarvik::depth::ProjectReport",
                               "The results come from the layers above the first cell that does "
                               "not read (%1).")
                    .arg(CellIssueText(*b.stoppedAt, catalogue));
        report.boreholes.push_back(std::move(entry));
    }
    report.site = evaluation.site.result;
    report.siteBoreholes = int(evaluation.site.boreholes.size());
    report.siteCurves = evaluation.site.curves;
    if (plan)
        report.plan = *plan;
    return report;
}

// Makes a report with only a plan: no pile, boreholes, site or target. The planOnly flag makes
// ReportBuilder and ProjectReportPdf use the plan-only layout and title.
ProjectReport PlanReportOf(const PlanEvaluation& plan, const Settings& settings,
                           const QString& projectName, const ProjectInfo& info,
                           const QLocale& locale)
{
    ProjectReport report;
    report.projectName = projectName;
    report.info = info;
    report.settings = settings;
    report.locale = locale;
    report.plan = plan;
    report.planOnly = true;
    return report;
}

bool WriteProjectReportPdf(const ProjectReport& report, const QString& path, QString* errorText)
{
    // Composed in memory, then written whole: a failed write leaves any
    // earlier file as it was.
    const QByteArray pdf = ProjectReportPdf(report);
    QString reason;
    if (!WriteWholeFile(path, pdf, &reason)) {
        if (errorText)
            // Said to the user of the window or the command line, in their
            // language.
            *errorText = Catalogue::installed()
                             .translate("tarvik::depth::ProjectReport", "Could not write %1: %2")
                             .arg(QFileInfo(path).absoluteFilePath(), reason);
        return false;
    }
    return true;
}

} // namespace tarvik::depth
