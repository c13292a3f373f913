// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/planreport.h"

#include "engine/files/planschedule.h"
#include "report/depthtext.h"
#include "report/planpainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvik::depth {
namespace {

using namespace Qt::StringLiterals;
using namespace reportlayout;

// The drawing's frame inside its block: room for the y labels on the left,
// the x labels and the scale bar at the foot, the column's labels on the
// right (in line heights of the drawing's font, and the widest label).
struct DrawingMargins {
    // Each margin is a count of the drawing font's line heights, multiplied in PaintDrawing; the
    // right margin also gets the widest column label's advance added there, so its own count only
    // needs to leave a gap beside that label.
    double left = 2.5, top = 1.5, right = 1.5, bottom = 5.5;
};

// Builds the plan section's blocks in one pass over a PlanEvaluation. The references it holds
// point into the caller's PlanSectionInput, so that input must outlive the object. build moves
// m_blocks out, so each object serves one build; PlanSectionBlocks makes a fresh temporary for
// every call.
class PlanSection {
  public:
    // Dereferences input.plan and input.catalogue at once, so both must be non-null when a section
    // is built.
    explicit PlanSection(const PlanSectionInput& input)
        : in(input), p(*input.plan), c(*input.catalogue), m_locale(input.locale)
    {
        // Every number this class formats goes through m_locale, including those passed to the
        // shared text helpers. Without grouping, 1234.5 prints as "1234.5" rather than with a
        // thousands separator.
        m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    }

    // The call order here is the order of the section's content in the report. pageBreak is set
    // when the section follows other report content.
    std::vector<Block> build(bool pageBreak)
    {
        if (pageBreak)
            pageBreakBlock();
        add(Block::Heading, c.translate("tarvik::depth::PlanReport", "Foundation plan"));
        settingsSection();
        candidatesTable();
        scheduleSection();
        totalsSection();
        drawingPage();
        columnsSection();
        return std::move(m_blocks);
    }

  private:
    void add(Block::Kind kind, const QString& text)
    {
        Block b;
        b.kind = kind;
        b.text = text;
        m_blocks.push_back(std::move(b));
    }
    // Each line is its own Line block with a bullet, so pagination can break a long list between
    // lines instead of moving it whole.
    void addLines(const QStringList& lines)
    {
        for (const QString& line : lines)
            add(Block::Line, u"• "_s + line);
    }
    void addTable(Table table)
    {
        Block b;
        b.kind = Block::TableBlock;
        b.table = std::move(table);
        m_blocks.push_back(std::move(b));
    }
    void pageBreakBlock()
    {
        Block b;
        b.kind = Block::Break;
        m_blocks.push_back(std::move(b));
    }

    // Numbers in the report's locale, without grouping, never "-0.00".
    QString fixed(double value, int decimals) const
    {
        // unit is half of the last shown digit, so a value that would round to zero prints as
        // plain zero. With two decimals, unit is 0.005 and -0.004 prints "0.00", not "-0.00".
        const double unit = std::pow(10.0, -decimals) / 2;
        return m_locale.toString(std::abs(value) < unit ? 0.0 : value, 'f', decimals);
    }
    QString metres(double value) const { return fixed(value, 2); }
    QString kN(double value) const { return KiloNewtonText(value, m_locale); }
    QString shortest(double value) const { return DecimalText(value, m_locale); }
    // Works on whole cents so no floating rounding enters the price. The sign is taken off first
    // and put back before the whole part. For example, -1205 gives whole 12 and cents "05" (padded
    // to two digits), so the text is the locale's minus sign, then "12", the decimal point and
    // "05".
    QString cost(qint64 cents) const
    {
        const qint64 whole = std::abs(cents) / 100;
        const QString text = m_locale.toString(whole) + m_locale.decimalPoint() +
                             QString::number(std::abs(cents) % 100).rightJustified(2, u'0');
        return cents < 0 ? m_locale.negativeSign() + text : text;
    }

    // g.candidate is an index into p.candidates; at() throws std::out_of_range if it lies outside.
    const PlanCandidate& candidateOf(const PlanGroup& g) const
    {
        return p.candidates.at(std::size_t(g.candidate));
    }
    QString label(const PlanCandidate& candidate) const
    {
        return PlanCandidateLabel(candidate, m_locale, c);
    }
    // The singular has its own string because translations may word it apart. Every other count,
    // zero included, takes the plural form.
    QString piles(qsizetype n) const
    {
        return n == 1
                   ? c.translate("tarvik::depth::PlanReport", "1 pile")
                   : c.translate("tarvik::depth::PlanReport", "%1 piles").arg(m_locale.toString(n));
    }
    // "Precast concrete, circle 0.30 m, 3 piles (3-triangle)".
    QString groupText(const PlanGroup& g) const
    {
        return c
            .translate("tarvik::depth::PlanReport", "%1, %2 (%3)",
                       "a pile group: candidate, piles and layout")
            .arg(label(candidateOf(g)), piles(qsizetype(g.piles.size())),
                 QString::fromLatin1(PlanLayoutKey(g)));
    }

    // Three labelled lists follow each other: values the engineer set, values taken from rules,
    // and how capacity by depth was computed for the candidates.
    void settingsSection()
    {
        add(Block::Subheading,
            c.translate("tarvik::depth::PlanReport", "Settings and assumptions"));
        add(Block::Paragraph, c.translate("tarvik::depth::PlanReport",
                                          "The engineer's settings (no published rule gives these "
                                          "values; the engineer chose them):"));
        addLines(engineerLines());
        add(Block::Paragraph, c.translate("tarvik::depth::PlanReport", "From published rules:"));
        addLines(ruleLines());
        add(Block::Paragraph,
            c.translate("tarvik::depth::PlanReport", "Capacity by depth of each candidate:"));
        addLines(basisLines());
    }

    QStringList engineerLines() const
    {
        const PlanSettings& s = p.settings;
        QStringList lines;
        lines << c.translate(
                      "tarvik::depth::PlanReport",
                      "Cut-off: %1 m below ground, the caps' base; a pile's length is its tip "
                      "depth less the cut-off")
                     .arg(shortest(s.cutOff))
              << c.translate("tarvik::depth::PlanReport", "Cap height: %1 m")
                     .arg(shortest(s.capHeight))
              << c.translate("tarvik::depth::PlanReport",
                             "Edge distance: %1 m, from a pile's axis to the cap's face")
                     .arg(shortest(s.edgeDistance))
              << c.translate(
                      "tarvik::depth::PlanReport",
                      "Group efficiency η: %1, multiplies each pile's governing allowable load")
                     .arg(shortest(s.efficiency))
              << c.translate(
                      "tarvik::depth::PlanReport",
                      "Hold depth: %1 m: a tip carries a pile's load when every tip from it down "
                      "to this depth below does")
                     .arg(s.holdDepth);
        // Exactly one of this line and the cap-weight line in ruleLines appears, chosen by the
        // same flag.
        if (!s.capWeight)
            lines << c.translate("tarvik::depth::PlanReport",
                                 "Cap weight: left out of each column's load");
        for (const PlanCandidate& candidate : p.candidates) {
            // spacingFactors is indexed by pile type, and at() throws if the type has no entry.
            const double factor = s.spacingFactors.at(std::size_t(candidate.type));
            const double least = SpacingFactorMinimum(candidate.type);
            // A line is written only when the engineer's factor exceeds the type's minimum; a
            // factor equal to the minimum is not called out.
            if (factor > least)
                lines << c.translate("tarvik::depth::PlanReport",
                                     "Spacing of %1: %2 D, raised above the %3 D minimum")
                             .arg(label(candidate), shortest(factor), shortest(least));
        }
        if (p.priced)
            lines << c.translate(
                "tarvik::depth::PlanReport",
                "Prices: each candidate's price per metre (in the table of candidate "
                "piles)");
        if (s.capPrice)
            lines << c.translate("tarvik::depth::PlanReport", "Cap concrete: %1 per m³")
                         .arg(shortest(*s.capPrice));
        if (s.pileCost)
            lines << c.translate("tarvik::depth::PlanReport", "Fixed cost per pile: %1")
                         .arg(shortest(*s.pileCost));
        // The closing line names how each column's group is chosen, and it depends only on whether
        // the plan is priced.
        lines << (p.priced
                      ? c.translate("tarvik::depth::PlanReport",
                                    "Each column takes the cheapest group that carries it.")
                      : c.translate("tarvik::depth::PlanReport",
                                    "No price is given: each column takes the group of least total "
                                    "pile length, then of least cap concrete."));
        return lines;
    }

    QStringList ruleLines() const
    {
        QStringList lines;
        // The numbers come from the engine's constants rather than being written into the text, so
        // the report follows any change to them.
        lines << c.translate(
                      "tarvik::depth::PlanReport",
                      "Spacing between pile axes at least %1 D for driven precast and steel piles, "
                      "%2 D for piles cast in place, never under %3 m: NBR 6122 as Alva (2007) "
                      "reproduces it")
                     .arg(shortest(kSpacingDriven), shortest(kSpacingCastInPlace),
                          metres(kMinimumSpacing));
        if (p.settings.capWeight)
            lines << c.translate(
                          "tarvik::depth::PlanReport",
                          "Cap weight: %1 kN/m³ × the cap's volume, added to each column's load "
                          "(reinforced concrete, NBR 6118:2014, item 8.2.2)")
                         .arg(shortest(kConcreteUnitWeight));
        lines << c.translate(
                     "tarvik::depth::PlanReport",
                     "Layouts of 1 to 6 piles as the USP PEF0522 course notes and Alva (2007) "
                     "draw them; no reachable source gives layouts of 7 to 9 piles (a hexagon "
                     "around a centre pile, grids of 2 × 4 and 3 × 3)")
              << c.translate("tarvik::depth::PlanReport",
                             "Caps of more than %1 piles are flagged (USP PEF0522 course notes)")
                     .arg(kAdvisedMaxPiles)
              << c.translate(
                     "tarvik::depth::PlanReport",
                     "Pile loads under a rigid cap: Pi = (N + W)/n + My·xi/Σx² + Mx·yi/Σy²; a "
                     "pile in tension is not accepted (no uplift rule is applied); horizontal "
                     "loads per pile are reported, not checked");
        return lines;
    }

    QStringList basisLines() const
    {
        // The bored-limit flag tells MethodSettingsLines whether any candidate's type is subject
        // to that limit.
        QStringList lines = MethodSettingsLines(in.settings, boredLimit(), m_locale, c);
        if (p.settings.basis == PlanBasis::Site)
            lines << c.translate(
                          "tarvik::depth::PlanReport",
                          "Basis: the site's characteristic values (NBR 6122) over the boreholes "
                          "%1")
                         .arg(p.siteBoreholes.join(u", "_s));
        else
            lines << c.translate(
                          "tarvik::depth::PlanReport",
                          "Basis: each column's nearest borehole, of %1; the schedule names it "
                          "with its distance")
                         .arg(p.nearestBoreholes.join(u", "_s));
        for (const LeftOutBorehole& out : p.leftOut)
            lines << c.translate("tarvik::depth::PlanReport", "Borehole %1 is left out: %2")
                         .arg(out.name, LeftOutText(out, Pile(), m_locale, c));
        for (const PlanEvaluation::CandidateGap& gap : p.candidateGaps)
            lines << c.translate("tarvik::depth::PlanReport",
                                 "%1: no method chosen computes for it: %2")
                         .arg(label(p.candidates.at(std::size_t(gap.candidate))),
                              PlanCandidateGapText(p, gap, c));
        return lines;
    }

    // Whether a candidate is of a type the bored limit applies to.
    bool boredLimit() const
    {
        return std::any_of(p.candidates.begin(), p.candidates.end(),
                           [](const PlanCandidate& x) { return PileTypeInfo(x.type).boredLimit; });
    }

    void candidatesTable()
    {
        add(Block::Subheading, c.translate("tarvik::depth::PlanReport", "Candidate piles"));
        Table table;
        // The first column is left-aligned; the numeric columns use the table's default alignment.
        table.columns = {
            {c.translate("tarvik::depth::PlanReport", "Pile"), 4, Qt::AlignLeft},
            {c.translate("tarvik::depth::PlanReport", "Structural working load (kN)"), 1.8},
            {c.translate("tarvik::depth::PlanReport", "Spacing (m)"), 1.4}};
        if (p.priced)
            table.columns.push_back({c.translate("tarvik::depth::PlanReport", "Price per m"), 1.4});
        for (const PlanCandidate& candidate : p.candidates) {
            // The spacing cell shows both the distance and the factor it comes from, for example
            // "0.90 (3 D)".
            QStringList cells{
                label(candidate), kN(candidate.structuralLoad),
                c.translate("tarvik::depth::PlanReport", "%1 (%2 D)")
                    .arg(metres(PlanSpacing(p.settings, candidate)),
                         shortest(p.settings.spacingFactors.at(std::size_t(candidate.type))))};
            if (p.priced)
                cells << (candidate.pricePerMetre ? fixed(*candidate.pricePerMetre, 2) : QString());
            table.rows.push_back(cells);
        }
        addTable(std::move(table));
    }

    void scheduleSection()
    {
        // Only under the nearest-borehole basis does each column carry its own borehole and
        // distance. Those two columns are inserted right after the column name, and each row below
        // adds its cells in the same order.
        const bool nearest = p.settings.basis == PlanBasis::Nearest;
        add(Block::Subheading, c.translate("tarvik::depth::PlanReport", "Schedule"));
        Table table;
        table.columns.push_back(
            {c.translate("tarvik::depth::PlanReport", "Column"), 1.0, Qt::AlignLeft});
        if (nearest) {
            table.columns.push_back(
                {c.translate("tarvik::depth::PlanReport", "Borehole"), 1.2, Qt::AlignLeft});
            table.columns.push_back(
                {c.translate("tarvik::depth::PlanReport", "Distance (m)"), 1.1});
        }
        table.columns.insert(
            table.columns.end(),
            {{c.translate("tarvik::depth::PlanReport", "Pile"), 3.8, Qt::AlignLeft},
             {c.translate("tarvik::depth::PlanReport", "Piles"), 0.8},
             {c.translate("tarvik::depth::PlanReport", "Layout"), 1.5, Qt::AlignLeft},
             {c.translate("tarvik::depth::PlanReport", "Tip (m)"), 0.8},
             {c.translate("tarvik::depth::PlanReport", "Length (m)"), 1.0},
             {c.translate("tarvik::depth::PlanReport", "Max (kN)", "the most loaded pile's load"),
              1.1},
             {c.translate("tarvik::depth::PlanReport", "Min (kN)", "the least loaded pile's load"),
              1.1},
             {c.translate("tarvik::depth::PlanReport", "Allowable (kN)"), 1.2}});
        if (p.priced)
            table.columns.push_back({c.translate("tarvik::depth::PlanReport", "Cost"), 1.3});
        for (const PlanColumnResult& result : p.results) {
            QStringList cells{columnName(result)};
            if (nearest)
                cells << result.borehole << metres(result.distance);
            // A column with no group gets its name, its borehole cells if any, and the words "no
            // group". The row ends there, with no cells for the remaining columns.
            if (!result.chosen) {
                table.rows.push_back(cells << c.translate("tarvik::depth::PlanReport", "no group"));
                continue;
            }
            const PlanGroup& g = *result.chosen;
            // The tip cell stays empty when the group has no tip depth.
            cells << label(candidateOf(g)) << m_locale.toString(qsizetype(g.piles.size()))
                  << QString::fromLatin1(PlanLayoutKey(g))
                  << (g.tipDepth ? m_locale.toString(*g.tipDepth) : QString()) << metres(g.length)
                  << kN(g.loadMax) << kN(g.loadMin) << kN(g.allowable);
            if (p.priced)
                cells << cost(g.costCents);
            table.rows.push_back(cells);
        }
        addTable(std::move(table));
    }

    QString columnName(const PlanColumnResult& result) const
    {
        return p.columns.at(std::size_t(result.column)).name;
    }

    void totalsSection()
    {
        const PlanTotals& t = p.totals;
        add(Block::Subheading, c.translate("tarvik::depth::PlanReport", "Totals"));
        QStringList lines;
        lines << c.translate("tarvik::depth::PlanReport", "Piles: %1")
                     .arg(m_locale.toString(t.piles));
        for (const PlanTotals::Metres& m : t.byCandidate)
            lines << c.translate("tarvik::depth::PlanReport", "%1: %2, %3 m")
                         .arg(label(p.candidates.at(std::size_t(m.candidate))), piles(m.piles),
                              metres(m.metres));
        lines << c.translate("tarvik::depth::PlanReport", "Pile concrete: %1 m³")
                     .arg(metres(t.pileConcrete))
              << c.translate("tarvik::depth::PlanReport", "Cap concrete: %1 m³")
                     .arg(metres(t.capConcrete));
        if (p.priced)
            lines << c.translate("tarvik::depth::PlanReport", "Cost: %1").arg(cost(t.costCents));
        if (t.unplaced > 0)
            lines << c.translate("tarvik::depth::PlanReport", "Columns without a group: %1")
                         .arg(m_locale.toString(t.unplaced));
        addLines(lines);
    }

    // The plan on a page of its own, its drawing as tall as the page leaves
    // under the heading.
    void drawingPage()
    {
        pageBreakBlock();
        const QString heading = c.translate("tarvik::depth::PlanReport", "Plan drawing");
        add(Block::Subheading, heading);
        const QFontMetricsF sub(in.fonts->subheading, in.device);
        const QFontMetricsF body(in.fonts->body, in.device);
        // Estimates the heading's height as 1.6 subheading lines, plus the heading wrapped to the
        // body width, plus 0.3 body lines. For example, with a 60-unit subheading line, a one-line
        // heading and a 50-unit body line, this gives 96 + 60 + 15 = 171.
        const double headingHeight =
            1.6 * sub.height() +
            sub.boundingRect(QRectF(0, 0, in.body.width(), 1e6), Qt::TextWordWrap, heading)
                .height() +
            0.3 * body.height();
        Block b;
        b.kind = Block::Custom;
        // Continuing that example with a 3000-unit body, the height is 3000 - 171 - 50 = 2779. The
        // floor of one body line keeps the height positive on a very short body.
        b.height = std::max(in.body.height() - headingHeight - body.height(), body.height());
        // The painter runs later, at paint time, after this object is gone. So it captures values
        // and the plan's address rather than this, and the PlanEvaluation must still exist when
        // the page is painted.
        const PlanEvaluation* plan = &p;
        const Catalogue catalogue = c;
        const QFont font = in.fonts->small;
        // %1 is filled only at paint time, once the scale chosen for the actual area is known.
        const QString caption = c.translate(
            "tarvik::depth::PlanReport", "Scale 1:%1 on A4. Coordinates in metres, as the columns "
                                         "give them; y up.");
        b.paint = [plan, catalogue, font, caption](QPainter& painter, const QRectF& area) {
            painter.setFont(font);
            PaintDrawing(painter, area, *plan, catalogue, caption);
        };
        m_blocks.push_back(std::move(b));
    }

    static void PaintDrawing(QPainter& painter, const QRectF& area, const PlanEvaluation& plan,
                             const Catalogue& catalogue, const QString& caption)
    {
        const double line = QFontMetricsF(painter.font(), painter.device()).height();
        // Keeps 1.6 lines free below the frame for the caption line.
        const QRectF frame = area.adjusted(0, 0, 0, -1.6 * line);
        PlanPaintOptions options;
        options.catalogue = catalogue;
        options.frame = frame;
        options.scaleBar = true;
        options.coordinates = true;
        const DrawingMargins margins;
        double labels = 0;
        const QFontMetricsF fm(painter.font(), painter.device());
        // The widest label over every column's labels sets how much room the right side needs, so
        // the drawing is scaled to leave space for it.
        for (const PlanColumnResult& result : plan.results)
            for (const QString& text : PlanColumnLabels(plan, result, options))
                labels = std::max(labels, fm.horizontalAdvance(text));
        const QRectF room =
            frame.adjusted(margins.left * line, margins.top * line,
                           -(margins.right * line + labels), -margins.bottom * line);
        // Device dots per metre of paper, since one inch is 0.0254 m. At 300 dpi that is about
        // 11811.
        const double dotsPerMetre = painter.device()->logicalDpiX() / 0.0254;
        const QRectF extent = PlanExtent(plan);
        const double scale = PlanDrawingScale(extent, room.size(), dotsPerMetre);
        // The transform centres the plan's extent in the room, at dotsPerMetre / scale device
        // units per plan metre; at 1:200 and 300 dpi that is about 59 units per metre.
        const QTransform t = PlanTransform(extent.center(), dotsPerMetre / scale, room.center());
        PaintPlan(painter, plan, t, options);
        painter.setPen(Qt::black);
        QLocale locale = catalogue.locale();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        painter.drawText(QRectF(area.left(), frame.bottom() + 0.3 * line, area.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         caption.arg(locale.toString(scale, 'f', scale < 10 ? 1 : 0)));
    }

    void columnsSection()
    {
        pageBreakBlock();
        add(Block::Heading, c.translate("tarvik::depth::PlanReport", "Columns"));
        for (const PlanColumnResult& result : p.results)
            columnDetail(result);
    }

    // A column with no group lists, instead of group details, each refused group with the checks
    // it fails, then returns. Otherwise it lists the group, tip, cap and cost lines, then the
    // piles table and the notes.
    void columnDetail(const PlanColumnResult& result)
    {
        const PlanColumn& column = p.columns.at(std::size_t(result.column));
        add(Block::Subheading,
            c.translate("tarvik::depth::PlanReport", "Column %1").arg(column.name));
        QStringList lines;
        lines << c.translate("tarvik::depth::PlanReport", "Position: x %1 m, y %2 m")
                     .arg(shortest(column.x), shortest(column.y))
              << c.translate("tarvik::depth::PlanReport",
                             "Loads: N %1 kN, Mx %2 kN·m, My %3 kN·m, Hx %4 kN, Hy %5 kN")
                     .arg(shortest(column.N), shortest(column.Mx), shortest(column.My),
                          shortest(column.Hx), shortest(column.Hy));
        if (p.settings.basis == PlanBasis::Nearest)
            lines << c.translate("tarvik::depth::PlanReport", "Nearest borehole: %1, %2 m away")
                         .arg(result.borehole, metres(result.distance));
        if (!result.chosen) {
            add(Block::Paragraph, lines.join(u'\n'));
            add(Block::Paragraph, c.translate("tarvik::depth::PlanReport",
                                              "No candidate carries this column. Each candidate's "
                                              "largest layout, and what it fails:"));
            QStringList refusals;
            for (const PlanGroup& refusal : result.refusals)
                refusals << groupText(refusal) + u": "_s + PlanCheckText(p, refusal, m_locale, c);
            addLines(refusals);
            return;
        }
        const PlanGroup& g = *result.chosen;
        lines << c.translate("tarvik::depth::PlanReport", "Group: %1, spacing %2 m")
                     .arg(groupText(g), metres(g.spacing));
        // The tip line is left out when the group has no tip depth.
        if (g.tipDepth)
            lines << c.translate("tarvik::depth::PlanReport",
                                 "Tip at %1 m, length %2 m; allowable load of a pile %3 kN (%4)")
                         .arg(m_locale.toString(*g.tipDepth), metres(g.length), kN(g.allowable),
                              GoverningCriterionWord(g.criterion, c));
        // Cap volume keeps three decimals, while the cap's sides use two.
        lines << c.translate("tarvik::depth::PlanReport", "Cap: %1 × %2 × %3 m, %4 m³")
                     .arg(metres(g.capX), metres(g.capY), metres(p.settings.capHeight),
                          fixed(g.capVolume, 3))
              << (p.settings.capWeight
                      ? c.translate("tarvik::depth::PlanReport", "Cap weight: %1 kN, added to N")
                            .arg(kN(g.capWeight))
                      : c.translate("tarvik::depth::PlanReport", "Cap weight: left out"));
        if (p.priced)
            lines << c.translate("tarvik::depth::PlanReport", "Cost: %1").arg(cost(g.costCents));
        add(Block::Paragraph, lines.join(u'\n'));
        pilesTable(g);
        addLines(notes(result));
    }

    // Piles are numbered from 1 in the group's order. Coordinates are relative to the column and
    // keep three decimals.
    void pilesTable(const PlanGroup& g)
    {
        Table table;
        table.columns = {{c.translate("tarvik::depth::PlanReport", "Pile"), 0.6},
                         {c.translate("tarvik::depth::PlanReport", "x from the column (m)"), 1.4},
                         {c.translate("tarvik::depth::PlanReport", "y from the column (m)"), 1.4},
                         {c.translate("tarvik::depth::PlanReport", "Load (kN)"), 1.2}};
        for (std::size_t i = 0; i < g.piles.size(); ++i)
            table.rows.push_back({m_locale.toString(qsizetype(i + 1)), fixed(g.piles[i].x, 3),
                                  fixed(g.piles[i].y, 3), kN(g.piles[i].load)});
        addTable(std::move(table));
    }

    // The runner-up and why it lost, and the flags.
    QStringList notes(const PlanColumnResult& result) const
    {
        // Dereferences result.chosen, so this must only be called for a column with a chosen
        // group; columnDetail returns before calling it otherwise.
        const PlanGroup& g = *result.chosen;
        QStringList notes;
        if (result.runnerUp)
            notes << c.translate("tarvik::depth::PlanReport", "Runner-up: %1: %2")
                         .arg(groupText(*result.runnerUp),
                              PlanRunnerUpText(p, g, *result.runnerUp, m_locale, c));
        if (result.tooManyPiles)
            notes << c.translate(
                          "tarvik::depth::PlanReport",
                          "%1 in one cap, more than the %2 advised (USP PEF0522 course notes)")
                         .arg(piles(qsizetype(g.piles.size())))
                         .arg(kAdvisedMaxPiles);
        if (!result.overlaps.isEmpty())
            notes << c.translate("tarvik::depth::PlanReport",
                                 "Its cap overlaps that of %1: a combined cap is not designed")
                         .arg(result.overlaps.join(u", "_s));
        // The horizontal-load note appears only when either component is nonzero.
        if (g.Hx != 0 || g.Hy != 0)
            notes << c.translate("tarvik::depth::PlanReport",
                                 "Horizontal load per pile: Hx %1 kN, Hy %2 kN, not checked")
                         .arg(kN(g.Hx), kN(g.Hy));
        return notes;
    }

    const PlanSectionInput& in;
    const PlanEvaluation& p;
    const Catalogue& c;
    QLocale m_locale;
    std::vector<Block> m_blocks;
};

} // namespace

// The temporary PlanSection ends here, but the drawing block it returns still refers to
// input.plan.
std::vector<Block> PlanSectionBlocks(const PlanSectionInput& input, bool pageBreak)
{
    return PlanSection(input).build(pageBreak);
}

QString PlanReportTitle(const Catalogue& catalogue)
{
    return catalogue.translate("tarvik::depth::PlanReport", "Foundation plan: design report");
}

double PlanDrawingScale(const QRectF& extent, const QSizeF& room, double dotsPerMetre)
{
    // Each side is floored at 0.01 m, so a plan whose columns lie on one point or one line does
    // not divide by zero.
    const double w = std::max(extent.width(), 0.01);
    const double h = std::max(extent.height(), 0.01);
    const double fit = std::min(room.width() / w, room.height() / h); // dots per metre
    // Returns 1:1 when the room has no size or the resolution is unknown. The negated comparisons
    // also catch NaN.
    if (!(fit > 0) || !(dotsPerMetre > 0))
        return 1;
    // The scale that exactly fits. For a 20 m by 10 m extent in a 2000 by 2000 room at 300 dpi,
    // fit is min(100, 200) = 100, and least is 11811 / 100, about 118.
    const double least = dotsPerMetre / fit; // N in 1:N that just fits
    // With least about 118, power is 100, so the candidate scales are 100, 200, 250, 500 and 1000.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= least * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

} // namespace tarvik::depth
