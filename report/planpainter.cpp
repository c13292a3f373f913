// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/planpainter.h"

#include "report/depthreport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvik::depth {
namespace {

// Returns null when the result's column index is negative or past the end of plan.columns, and
// callers skip such results. The negative test comes before the cast to size_t, so a negative
// index cannot wrap round into a large one.
const PlanColumn* ColumnOf(const PlanEvaluation& plan, const PlanColumnResult& result)
{
    if (result.column < 0 || std::size_t(result.column) >= plan.columns.size())
        return nullptr;
    return &plan.columns[std::size_t(result.column)];
}

// Like ColumnOf, but for the group's candidate index into plan.candidates. Null means the group's
// piles have no size or shape to draw.
const PlanCandidate* CandidateOf(const PlanEvaluation& plan, const PlanGroup& group)
{
    if (group.candidate < 0 || std::size_t(group.candidate) >= plan.candidates.size())
        return nullptr;
    return &plan.candidates[std::size_t(group.candidate)];
}

bool Finite(double value)
{
    // Rejects NaN and both infinities. Every coordinate, size and cap dimension passes through
    // this before it is drawn or measured.
    return std::isfinite(value);
}

// The rectangle of w by h metres centred on (x, y), in the plan's terms
// (top() the least y).
QRectF Centred(double x, double y, double w, double h)
{
    // For example, Centred(2, 3, 1, 0.5) has its left at 1.5 and its top at 2.75, with width 1 and
    // height 0.5.
    return QRectF(x - w / 2, y - h / 2, w, h);
}

// The cap of a group, when it has one that can be drawn.
std::optional<QRectF> CapOf(const PlanColumn& column, const PlanGroup& group)
{
    // A cap with a non-finite or non-positive side counts as no cap. A drawable cap is centred on
    // the column's position, not on its piles.
    if (!Finite(group.capX) || !Finite(group.capY) || group.capX <= 0 || group.capY <= 0)
        return std::nullopt;
    return Centred(column.x, column.y, group.capX, group.capY);
}

// The 1, 2 or 5 times a power of ten at or above (up) or at or below value.
double RoundStep(double value, bool up)
{
    // Anything not positive and finite gives 1. For example, with value 0.37 the power is 0.1:
    // rounding up tries 0.1 and 0.2, then stops at 0.5; rounding down tries 1 and 0.5, then stops
    // at 0.2. The 1e-9 tolerance keeps a value that is already round, such as 2, at 2 both ways
    // despite floating error.
    if (!(value > 0) || !Finite(value))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    if (up) {
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (value <= m * power * (1 + 1e-9))
                return m * power;
        return 10 * power;
    }
    for (double m : {10.0, 5.0, 2.0, 1.0})
        if (m * power <= value * (1 + 1e-9))
            return m * power;
    return power;
}

// Sizes of the drawing in device units, from the painter's line height.
struct Metrics {
    double line; // the font's line height
    double pen;  // of caps, piles and markers
    double arm;  // the least marker arm
    double gap;  // between a cap and its labels
};

Metrics MetricsOf(const QPainter& painter)
{
    // The height is measured against the painter's device, so a printer's resolution yields its
    // own units.
    const double line = QFontMetricsF(painter.font(), painter.device()).height();
    // For a line of 20 units this gives a pen of 1.2, an arm of 7 and a gap of 12. The pen never
    // drops below one device unit.
    return {line, std::max(1.0, 0.06 * line), 0.35 * line, 0.6 * line};
}

// "3 × Ø 0.30 m", "2 × 0.25 × 0.25 m".
QString GroupLabel(const PlanGroup& group, const PlanCandidate& candidate, const Catalogue& c)
{
    // Both numbers follow the catalogue's locale, and the size always has two decimals, so 0.3
    // becomes "0.30".
    const QString count = c.locale().toString(qsizetype(group.piles.size()));
    const QString size = c.locale().toString(candidate.size, 'f', 2);
    // The square string uses %2 twice so the side appears twice. Any shape other than Square is
    // labelled as round.
    return candidate.shape == SectionShape::Square
               ? c.translate("tarvik::depth::PlanPainter", "%1 × %2 × %2 m",
                             "piles × a square pile's side")
                     .arg(count, size)
               : c.translate("tarvik::depth::PlanPainter", "%1 × Ø %2 m",
                             "piles × a round pile's diameter")
                     .arg(count, size);
}

void PaintPiles(QPainter& painter, const PlanEvaluation& plan, const PlanColumn& column,
                const PlanGroup& group, const QTransform& t, const Metrics& m,
                const PlanColors& colors)
{
    const PlanCandidate* candidate = CandidateOf(plan, group);
    // Without a usable candidate, no piles are drawn. The caller still draws the cap.
    if (!candidate || !Finite(candidate->size) || candidate->size <= 0)
        return;
    // The fill is the pile colour made translucent, while the outline stays opaque.
    QColor fill = colors.pile;
    fill.setAlpha(150);
    painter.setPen(QPen(colors.pile, m.pen));
    painter.setBrush(fill);
    // Pile positions are offsets from the column's position. A pile with a non-finite offset is
    // skipped alone and the others are still drawn.
    for (const PlanPile& pile : group.piles) {
        if (!Finite(pile.x) || !Finite(pile.y))
            continue;
        const QRectF shape = t.mapRect(
            Centred(column.x + pile.x, column.y + pile.y, candidate->size, candidate->size));
        if (candidate->shape == SectionShape::Square)
            painter.drawRect(shape);
        else
            painter.drawEllipse(shape);
    }
    // The brush is cleared because later drawing sets only the pen and would otherwise fill the
    // cap and selection shapes.
    painter.setBrush(Qt::NoBrush);
}

void PaintMarker(QPainter& painter, QPointF at, double arm, const QColor& color, double pen)
{
    // The marker is two strokes of 2·arm crossing at the point.
    painter.setPen(QPen(color, pen));
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
}

// The selected column: its cap (or its marker) framed in the selection's
// colour, under everything else.
void PaintSelection(QPainter& painter, const QRectF& around, const Metrics& m,
                    const PlanColors& colors)
{
    QColor fill = colors.selection;
    fill.setAlpha(60);
    // The frame is padded by 0.3 line on every side with a pen of at least 2 units. PaintColumn
    // calls this before the cap, so the cap and piles are drawn over it.
    painter.setPen(QPen(colors.selection, std::max(2.0, 0.15 * m.line)));
    painter.setBrush(fill);
    painter.drawRect(around.adjusted(-0.3 * m.line, -0.3 * m.line, 0.3 * m.line, 0.3 * m.line));
    painter.setBrush(Qt::NoBrush);
}

// A column's cap and piles, or its marker alone, as drawn: where its labels
// go around, and what other labels keep clear of.
struct Drawn {
    // Points into plan.results, so it lives only as long as the plan. PaintPlan builds and uses
    // these within one call.
    const PlanColumnResult* result;
    QPointF at;    // the column's position
    QRectF around; // its cap and marker
};

// Paints a column's cap, piles and marker (under them its selection); nullopt
// for a column that cannot be drawn.
std::optional<Drawn> PaintColumn(QPainter& painter, const PlanEvaluation& plan,
                                 const PlanColumnResult& result, const QTransform& t,
                                 const Metrics& m, const PlanPaintOptions& options)
{
    const PlanColumn* column = ColumnOf(plan, result);
    if (!column || !Finite(column->x) || !Finite(column->y))
        return std::nullopt;
    const PlanColors& colors = options.colors;
    const QPointF at = t.map(QPointF(column->x, column->y));
    // This is the marker's metre arm at the current scale, but never under the Metrics minimum, so
    // it stays visible when zoomed out. At 50 units/m and a line of 20, the arm is max(10, 7) =
    // 10.
    const double arm = std::max(kPlanMarkerArm * PlanScale(t), m.arm);
    QRectF around(at - QPointF(arm, arm), at + QPointF(arm, arm));
    // Only a column carried by a group can have a cap. `around` starts as the marker's square and
    // grows to cover the cap's device rectangle.
    const std::optional<QRectF> cap =
        result.chosen ? CapOf(*column, *result.chosen) : std::optional<QRectF>();
    if (cap)
        around = around.united(t.mapRect(*cap));
    // The selection is matched on the column index, not the result's position, and it is painted
    // first so that it lies under everything else.
    if (options.selected && *options.selected == result.column)
        PaintSelection(painter, around, m, colors);
    if (cap) {
        painter.setPen(QPen(colors.ink, m.pen));
        painter.drawRect(t.mapRect(*cap));
        PaintPiles(painter, plan, *column, *result.chosen, t, m, colors);
    }
    // A column no group carries gets the unplaced colour and a doubled pen, making it stand out.
    PaintMarker(painter, at, arm, result.chosen ? colors.ink : colors.unplaced,
                result.chosen ? m.pen : 2 * m.pen);
    // Returned even without a cap, in which case labels are placed around the marker alone.
    return Drawn{&result, at, around};
}

// Where a block of labels of size goes beside what is drawn of its column:
// to the right, the left, below or above, the first place clear of every
// cap and of the labels placed before (and inside the frame, when there is
// one); nullopt when none is.
std::optional<QRectF> LabelPlace(const Drawn& drawn, const QSizeF& size, const Metrics& m,
                                 const std::vector<Drawn>& columns,
                                 const std::vector<QRectF>& labels, const QRectF& frame)
{
    const QRectF& r = drawn.around;
    const double w = size.width(), h = size.height();
    // The candidates in order are right, left, below and above. The side places are centred
    // vertically on the column's position, not on `around`. The places below and above use only
    // half the gap.
    const QRectF places[] = {
        QRectF(r.right() + m.gap, drawn.at.y() - h / 2, w, h),
        QRectF(r.left() - m.gap - w, drawn.at.y() - h / 2, w, h),
        QRectF(drawn.at.x() - w / 2, r.bottom() + m.gap / 2, w, h),
        QRectF(drawn.at.x() - w / 2, r.top() - m.gap / 2 - h, w, h),
    };
    for (const QRectF& place : places) {
        // An invalid frame skips the frame test. The column's own `around` is among the columns
        // tested, but each place lies at least half a gap outside it.
        const bool clear =
            (!frame.isValid() || frame.contains(place)) &&
            std::none_of(columns.begin(), columns.end(),
                         [&place](const Drawn& other) { return other.around.intersects(place); }) &&
            std::none_of(labels.begin(), labels.end(),
                         [&place](const QRectF& label) { return label.intersects(place); });
        if (clear)
            return place;
    }
    return std::nullopt;
}

// Each column's labels where they are clear of the caps and of each other;
// where the whole block is not, its name alone, to the right if nowhere else.
void PaintLabels(QPainter& painter, const PlanEvaluation& plan, const std::vector<Drawn>& columns,
                 const Metrics& m, const PlanPaintOptions& options)
{
    const QFontMetricsF fm(painter.font(), painter.device());
    // These are the labels already placed, in the order of the columns, so an earlier column has
    // first pick of the places.
    std::vector<QRectF> placed;
    for (const Drawn& drawn : columns) {
        QStringList lines = PlanColumnLabels(plan, *drawn.result, options);
        if (lines.isEmpty())
            continue;
        // The width is that of the widest line, and the height is the line height times the number
        // of lines.
        const auto sizeOf = [&](const QStringList& texts) {
            double w = 0;
            for (const QString& text : texts)
                w = std::max(w, fm.horizontalAdvance(text));
            return QSizeF(w, m.line * double(texts.size()));
        };
        std::optional<QRectF> place =
            LabelPlace(drawn, sizeOf(lines), m, columns, placed, options.frame);
        // Shortening to the first line, the name, happens only when names are on. When they are
        // off, the block is kept whole.
        if (!place && lines.size() > 1 && options.names) {
            lines = lines.mid(0, 1);
            place = LabelPlace(drawn, sizeOf(lines), m, columns, placed, options.frame);
        }
        // When nowhere is clear, the block goes to the right regardless of overlaps and the frame.
        // It is still recorded, so later labels avoid it.
        if (!place) {
            const QSizeF size = sizeOf(lines);
            place = QRectF(drawn.around.right() + m.gap, drawn.at.y() - size.height() / 2,
                           size.width(), size.height());
        }
        placed.push_back(*place);
        painter.setPen(drawn.result->chosen ? options.colors.ink : options.colors.unplaced);
        // The first baseline is the box's top plus the font's ascent, and each following line sits
        // one line height lower.
        double y = place->top() + fm.ascent();
        for (const QString& text : lines) {
            painter.drawText(QPointF(place->left(), y), text);
            y += m.line;
        }
    }
}

// A locale's numbers without grouping: coordinates read as they are typed.
QLocale Ungrouped(QLocale locale)
{
    // For example, 12345.5 reads "12345.5", with no group separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

int DecimalsOf(double step)
{
    // Steps of 1 or more get no decimals. A step of 0.5 gets ceil(0.301) = 1 decimal and 0.05 gets
    // 2. For 0.1, the 1e-9 keeps ceil(1 − ε) at 1 rather than 2.
    return step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
}

// The multiples of step between from and to.
std::vector<double> Ticks(double from, double to, double step)
{
    std::vector<double> ticks;
    // Returns nothing for an empty or inverted range, a step that is not positive, or more than
    // 1000 ticks.
    if (!(to > from) || !(step > 0) || (to - from) / step > 1000)
        return ticks;
    // The ticks start at the first multiple at or above `from`. The tolerance admits a last tick
    // equal to `to` despite rounding, and near-zero values become exactly 0, so no "-0.0" appears.
    // For −0.3 to 1.1 with step 0.5, this gives 0, 0.5 and 1.
    for (double v = std::ceil(from / step) * step; v <= to + step * 1e-9; v += step)
        ticks.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return ticks;
}

// Ticks of x along the bottom edge and of y along the left edge, labelled
// inside the frame, and a faint grid; the step is the least 1, 2 or 5 times
// a power of ten whose labels do not touch.
void PaintCoordinates(QPainter& painter, const QTransform& t, const QRectF& frame, const Metrics& m,
                      const PlanPaintOptions& options)
{
    const double scale = PlanScale(t);
    // A degenerate transform draws no coordinates.
    if (!(scale > 0))
        return;
    // The frame is mapped back into metres. Because of the y flip, metres.top() is the least y.
    const QRectF metres = t.inverted().mapRect(frame);
    const QLocale locale = Ungrouped(options.catalogue.locale());
    const QFontMetricsF fm(painter.font(), painter.device());
    const auto label = [&](double v, double step) {
        return locale.toString(v, 'f', DecimalsOf(step));
    };
    const auto stepFor = [&](double from, double to) {
        // The search starts at the round step at or above four line heights in metres, then grows
        // until the labels of the range's two ends fit with 1.5 lines to spare, for at most 30
        // tries. For example, with a line of 20 and 100 units/m it starts at 1 m (100 units); a
        // label 80 wide needs 110, so the step grows to 2 m.
        double step = RoundStep(m.line * 4 / scale, true);
        for (int i = 0; i < 30; ++i) {
            const double widest = std::max(fm.horizontalAdvance(label(from, step)),
                                           fm.horizontalAdvance(label(to, step)));
            if (step * scale >= widest + 1.5 * m.line)
                break;
            // Multiplying by 1.01 pushes RoundStep on to the next round step instead of returning
            // the same one.
            step = RoundStep(step * 1.01, true);
        }
        return step;
    };
    const double tick = 0.5 * m.line;
    QColor faint = options.colors.grid;
    faint.setAlpha(70);

    const double xStep = stepFor(metres.left(), metres.right());
    for (double x : Ticks(metres.left(), metres.right(), xStep)) {
        const double dx = t.map(QPointF(x, 0)).x();
        // A pen of width 0 is cosmetic, one device pixel wide whatever the transform. The grid
        // line spans the frame's full height, and the tick rises half a line from the bottom edge.
        painter.setPen(QPen(faint, 0));
        painter.drawLine(QPointF(dx, frame.top()), QPointF(dx, frame.bottom()));
        painter.setPen(QPen(options.colors.grid, 0));
        painter.drawLine(QPointF(dx, frame.bottom()), QPointF(dx, frame.bottom() - tick));
        const QString text = label(x, xStep);
        const double half = fm.horizontalAdvance(text) / 2;
        // Only the label is skipped here, and its grid line and tick stay.
        if (dx - half < frame.left() + 1.5 * m.line || dx + half > frame.right())
            continue; // not across the y labels nor out of the frame
        painter.setPen(options.colors.ink);
        // The text is centred in a box 10 lines wide whose bottom sits 0.1 line above the tick's
        // top.
        painter.drawText(
            QRectF(dx - 5 * m.line, frame.bottom() - tick - 1.1 * m.line, 10 * m.line, m.line),
            Qt::AlignCenter, text);
    }
    const double yStep = stepFor(metres.top(), metres.bottom());
    for (double y : Ticks(metres.top(), metres.bottom(), yStep)) {
        const double dy = t.map(QPointF(0, y)).y();
        painter.setPen(QPen(faint, 0));
        painter.drawLine(QPointF(frame.left(), dy), QPointF(frame.right(), dy));
        painter.setPen(QPen(options.colors.grid, 0));
        painter.drawLine(QPointF(frame.left(), dy), QPointF(frame.left() + tick, dy));
        const QString text = label(y, yStep);
        const double half = fm.horizontalAdvance(text) / 2;
        // The y labels are rotated, so the text's width runs along y. They are kept out of the
        // bottom 1.5 lines, where the x labels stand.
        if (dy - half < frame.top() || dy + half > frame.bottom() - 1.5 * m.line)
            continue; // not across the x labels nor out of the frame
        painter.setPen(options.colors.ink);
        // After translating to the label's place and rotating by −90°, the text reads bottom to
        // top, centred on dy. Restoring the painter undoes both steps.
        painter.save();
        painter.translate(frame.left() + tick + 0.1 * m.line, dy);
        painter.rotate(-90);
        painter.drawText(QRectF(-5 * m.line, 0, 10 * m.line, m.line), Qt::AlignCenter, text);
        painter.restore();
    }
}

// A bar of a round length about a fifth of the frame's width, in
// alternating segments, "0" under its left end and its length under its
// right, above the x labels in the lower right corner.
void PaintScaleBar(QPainter& painter, const QTransform& t, const QRectF& frame, const Metrics& m,
                   const PlanPaintOptions& options)
{
    const double scale = PlanScale(t);
    if (!(scale > 0))
        return;
    // The length is a fifth of the frame's width in metres, rounded down. For a frame of 800 units
    // at 40 units/m that is 4 m, which rounds down to 2 m.
    const double length = PlanScaleBarLength(frame.width() / 5 / scale);
    const double mantissa = length / std::pow(10.0, std::floor(std::log10(length)));
    // A 2 gives 4 segments, so 2 m is split into 0.5 m pieces. A 1 or a 5 gives 5 segments.
    const int segments = std::lround(mantissa) == 2 ? 4 : 5;
    const Catalogue& c = options.catalogue;
    const QLocale locale = Ungrouped(c.locale());
    const QFontMetricsF fm(painter.font(), painter.device());
    const QString end = c.translate("tarvik::depth::PlanPainter", "%1 m")
                            .arg(locale.toString(length, 'f', DecimalsOf(length)));
    const double endWidth = fm.horizontalAdvance(end);
    const double width = length * scale;
    // The bar's right end is inset from the frame by half the end label plus a line, and by at
    // least 1.5 lines.
    const double right = frame.right() - std::max(1.5 * m.line, endWidth / 2 + m.line);
    // The bar stands 3.2 lines above the frame's bottom, above the x coordinate labels.
    const double bottom = frame.bottom() - 3.2 * m.line;
    const QRectF bar(right - width, bottom - 0.35 * m.line, width, 0.35 * m.line);
    // A background patch under the bar and both its labels hides the grid, shapes and labels
    // beneath it.
    painter.fillRect(QRectF(bar.left() - m.line, bar.top() - 0.4 * m.line,
                            bar.width() + m.line + endWidth / 2 + m.line, 1.9 * m.line),
                     options.colors.background);
    painter.setPen(QPen(options.colors.ink, 0));
    // The segments alternate between ink and background from the left, and each is outlined.
    for (int i = 0; i < segments; ++i) {
        const QRectF segment(bar.left() + bar.width() * i / segments, bar.top(),
                             bar.width() / segments, bar.height());
        painter.fillRect(segment, i % 2 == 0 ? options.colors.ink : options.colors.background);
        painter.drawRect(segment);
    }
    painter.drawText(
        QRectF(bar.left() - 2 * m.line, bar.bottom() + 0.1 * m.line, 4 * m.line, m.line),
        Qt::AlignCenter, locale.toString(0));
    painter.drawText(QRectF(bar.right() - endWidth / 2 - m.line, bar.bottom() + 0.1 * m.line,
                            endWidth + 2 * m.line, m.line),
                     Qt::AlignCenter, end);
}

} // namespace

QRectF PlanExtent(const PlanEvaluation& plan)
{
    // The bounds start inverted so the first rectangle taken sets them all. If none is taken, left
    // stays above right.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    const auto take = [&](const QRectF& r) {
        left = std::min(left, r.left());
        right = std::max(right, r.right());
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    };
    for (const PlanColumnResult& result : plan.results) {
        const PlanColumn* column = ColumnOf(plan, result);
        if (!column || !Finite(column->x) || !Finite(column->y))
            continue;
        // The marker counts at its metre size, not at the device minimum PaintColumn may enlarge
        // it to.
        take(Centred(column->x, column->y, 2 * kPlanMarkerArm, 2 * kPlanMarkerArm));
        if (!result.chosen)
            continue;
        if (const std::optional<QRectF> cap = CapOf(*column, *result.chosen))
            take(*cap);
        const PlanCandidate* candidate = CandidateOf(plan, *result.chosen);
        // Without a usable candidate size, piles count as points at their centres.
        const double size = candidate && Finite(candidate->size) ? candidate->size : 0;
        for (const PlanPile& pile : result.chosen->piles)
            if (Finite(pile.x) && Finite(pile.y))
                take(Centred(column->x + pile.x, column->y + pile.y, size, size));
    }
    if (left > right)
        return QRectF();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QTransform PlanTransform(QPointF centre, double scale, QPointF at)
{
    // x' = at.x + s (x - cx); y' = at.y - s (y - cy).
    return QTransform(scale, 0, 0, -scale, at.x() - scale * centre.x(),
                      at.y() + scale * centre.y());
}

double PlanScale(const QTransform& metresToDevice)
{
    // This is the length of the matrix's first column, so a rotation leaves it unchanged.
    // PlanTransform followed by a zoom gives scale·zoom.
    return std::hypot(metresToDevice.m11(), metresToDevice.m12());
}

QTransform PlanFitTransform(const QRectF& extent, const QRectF& area, double margin)
{
    const double side = std::max({extent.width(), extent.height(), 0.0});
    const double w =
        extent.width() > 0 && extent.height() > 0 ? extent.width() : std::max(side, 1.0);
    const double h =
        extent.width() > 0 && extent.height() > 0 ? extent.height() : std::max(side, 1.0);
    // Room is at least 1 unit, so a margin larger than the area still yields a positive scale.
    const double roomX = std::max(area.width() - 2 * margin, 1.0);
    const double roomY = std::max(area.height() - 2 * margin, 1.0);
    // The lesser scale fits both directions, and the other direction is centred with room to
    // spare.
    const double scale = std::min(roomX / w, roomY / h);
    return PlanTransform(extent.center(), scale, area.center());
}

QTransform PlanFitTransform(const PlanEvaluation& plan, const QRectF& area, double margin)
{
    return PlanFitTransform(PlanExtent(plan), area, margin);
}

PlanColors PlanColorsFor(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    // The base counts as dark below half lightness. The pile and unplaced colours then take the
    // dark or light variant of the first MethodColors entry and of TargetColor respectively.
    const bool dark = base.lightnessF() < 0.5;
    PlanColors colors;
    colors.ink = palette.color(QPalette::Text);
    colors.background = base;
    colors.pile = QColor::fromRgba(dark ? MethodColors[0].dark : MethodColors[0].light);
    colors.unplaced = QColor::fromRgba(dark ? TargetColor.dark : TargetColor.light);
    colors.selection = palette.color(QPalette::Highlight);
    colors.grid = palette.color(QPalette::Mid);
    return colors;
}

double PlanScaleBarLength(double span)
{
    // Rounds down, so the bar is never longer than the span.
    return RoundStep(span, false);
}

void PaintPlan(QPainter& painter, const PlanEvaluation& plan, const QTransform& metresToDevice,
               const PlanPaintOptions& options)
{
    // The save and restore bracket the clip, the render hint and every pen and brush set below.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Metrics m = MetricsOf(painter);
    const bool framed = options.frame.isValid();
    // The clip is set before anything is drawn, so coordinates, columns and labels stay inside the
    // frame. Coordinates come first and lie under the columns.
    if (framed) {
        painter.setClipRect(options.frame);
        if (options.coordinates)
            PaintCoordinates(painter, metresToDevice, options.frame, m, options);
    }
    // All columns are painted before any label, so labels lie on top and each one can avoid every
    // cap.
    std::vector<Drawn> drawn;
    for (const PlanColumnResult& result : plan.results)
        if (const std::optional<Drawn> column =
                PaintColumn(painter, plan, result, metresToDevice, m, options))
            drawn.push_back(*column);
    PaintLabels(painter, plan, drawn, m, options);
    if (framed) {
        // The scale bar comes after the labels, and its background patch covers any label beneath
        // it. Clipping is turned off before the frame's outline so its pen is not cut.
        if (options.scaleBar)
            PaintScaleBar(painter, metresToDevice, options.frame, m, options);
        painter.setClipping(false);
        painter.setPen(QPen(options.colors.grid, 0));
        painter.drawRect(options.frame);
    }
    painter.restore();
}

QStringList PlanColumnLabels(const PlanEvaluation& plan, const PlanColumnResult& result,
                             const PlanPaintOptions& options)
{
    QStringList lines;
    const PlanColumn* column = ColumnOf(plan, result);
    // Returns an empty list for an out-of-range column index, and PaintLabels skips such a column.
    if (!column)
        return lines;
    if (options.names)
        lines << column->name;
    if (!options.groupLabels)
        return lines;
    const Catalogue& c = options.catalogue;
    if (!result.chosen) {
        lines << c.translate("tarvik::depth::PlanPainter", "no pile group");
        return lines;
    }
    // A group without a usable candidate loses its group line but can still show its tip.
    if (const PlanCandidate* candidate = CandidateOf(plan, *result.chosen))
        lines << GroupLabel(*result.chosen, *candidate, c);
    if (result.chosen->tipDepth)
        lines << c.translate("tarvik::depth::PlanPainter", "tip %1 m")
                     .arg(c.locale().toString(*result.chosen->tipDepth));
    return lines;
}

std::optional<int> PlanColumnAt(const PlanEvaluation& plan, QPointF metres, double toleranceMetres)
{
    std::optional<int> found;
    double nearest = std::numeric_limits<double>::max();
    for (const PlanColumnResult& result : plan.results) {
        const PlanColumn* column = ColumnOf(plan, result);
        if (!column)
            continue;
        const double distance = std::hypot(metres.x() - column->x, metres.y() - column->y);
        // A point is a hit if it lies within tolerance of the position or inside the cap's
        // rectangle, edges included.
        bool hit = distance <= toleranceMetres;
        if (!hit && result.chosen)
            if (const std::optional<QRectF> cap = CapOf(*column, *result.chosen))
                hit = std::abs(metres.x() - column->x) <= cap->width() / 2 &&
                      std::abs(metres.y() - column->y) <= cap->height() / 2;
        // Among hits the nearest position wins. On a tie, the strict comparison keeps the first in
        // results order. The result is the column index, not the position in results.
        if (hit && distance < nearest) {
            nearest = distance;
            found = result.column;
        }
    }
    return found;
}

} // namespace tarvik::depth
