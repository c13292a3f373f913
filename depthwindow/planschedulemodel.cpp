// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/planschedulemodel.h"

#include "engine/files/planschedule.h"
#include "report/depthtext.h"

#include <QApplication>
#include <QStyle>

namespace tarvik::depth {

// Shows a plan outcome's per-column results as a read-only table, one row per result and one
// column per Column value. setPlan swaps in the new outcome; when the row count and locale are
// unchanged it signals only the rows that differ, otherwise it resets the model. plan() is null
// unless the outcome is ok, and rowCount, shows and data all go through it, so a failed outcome
// shows no rows. The borehole and distance columns count as shown only under the nearest basis,
// and cost only for a priced plan. Rows without a chosen group fill only the name, borehole,
// distance and pile cells, the pile cell giving the refusals.
PlanScheduleModel::PlanScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

namespace {

// Two absent groups are the same, one absent and one present differ, and two present groups are
// compared field by field.
bool SameGroup(const std::optional<PlanGroup>& a, const std::optional<PlanGroup>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->candidate == b->candidate && a->layout == b->layout &&
           a->orientation == b->orientation && a->tipDepth == b->tipDepth &&
           a->length == b->length && a->loadMax == b->loadMax && a->loadMin == b->loadMin &&
           a->allowable == b->allowable && a->costCents == b->costCents;
}

// Whether a row shows the same in both plans (as far as the schedule shows
// it: a column's refusals follow from its group and candidates).
bool SameRow(const PlanEvaluation& a, const PlanEvaluation& b, std::size_t row)
{
    // Names are compared through each result's column index, so a renamed column makes its row
    // differ. Refusals are compared only by their count. Because both chosen groups must be
    // present, a row with no chosen group never counts as the same and is always signalled again.
    const PlanColumnResult& ra = a.results[row];
    const PlanColumnResult& rb = b.results[row];
    return a.columns[std::size_t(ra.column)].name == b.columns[std::size_t(rb.column)].name &&
           SameGroup(ra.chosen, rb.chosen) && ra.borehole == rb.borehole &&
           ra.distance == rb.distance && ra.tooManyPiles == rb.tooManyPiles &&
           ra.overlaps == rb.overlaps && ra.refusals.size() == rb.refusals.size() && ra.chosen &&
           rb.chosen;
}

} // namespace

void PlanScheduleModel::setPlan(std::shared_ptr<const PlanOutcome> outcome, const QLocale& locale)
{
    // The old row count and the old shown state of the cost and borehole columns are taken before
    // the swap, so a change in them can be detected afterwards.
    const int before = rowCount();
    const bool priced = shows(CostColumn), nearest = shows(BoreholeColumn);
    // A null or failed outcome leaves no rows.
    const std::size_t after = outcome && outcome->ok() ? outcome->plan.results.size() : 0;
    // The same rows: the cells of those that differ change, and the view
    // keeps its place. Candidates or settings that differ may change every
    // row's words.
    if (before == int(after) && locale == m_locale) {
        // Example: five rows before and after, with rows 0, 1 and 4 the same, leaves first = 2 and
        // last = 3, so only rows 2 to 3 are signalled. When the candidates, settings or pricing
        // differ, the range stays 0 to before - 1 and every row is signalled. With no rows on
        // either side, last is -1 and nothing is emitted.
        const PlanEvaluation* old = plan();
        const PlanEvaluation* next = after > 0 ? &outcome->plan : nullptr;
        int first = 0, last = before - 1;
        if (old && next && old->candidates == next->candidates && old->settings == next->settings &&
            old->priced == next->priced) {
            while (first <= last && SameRow(*old, *next, std::size_t(first)))
                ++first;
            while (last >= first && SameRow(*old, *next, std::size_t(last)))
                --last;
        }
        m_outcome = std::move(outcome);
        if (first <= last)
            emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
        // The plan's basis or pricing can change which columns count as shown even when no cell
        // differs.
        if (priced != shows(CostColumn) || nearest != shows(BoreholeColumn))
            emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
        return;
    }
    // A different row count or locale resets the model, because every number is formatted with
    // m_locale.
    beginResetModel();
    m_outcome = std::move(outcome);
    m_locale = locale;
    endResetModel();
}

const PlanEvaluation* PlanScheduleModel::plan() const
{
    return m_outcome && m_outcome->ok() ? &m_outcome->plan : nullptr;
}

bool PlanScheduleModel::shows(int column) const
{
    // Without a plan, the borehole, distance and cost columns count as hidden and all others as
    // shown.
    const PlanEvaluation* shown = plan();
    switch (Column(column)) {
    case BoreholeColumn:
    case DistanceColumn:
        return shown && shown->settings.basis == PlanBasis::Nearest;
    case CostColumn:
        return shown && shown->priced;
    default:
        return true;
    }
}

int PlanScheduleModel::rowCount(const QModelIndex& parent) const
{
    const PlanEvaluation* shown = plan();
    return parent.isValid() || !shown ? 0 : int(shown->results.size());
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PlanScheduleModel::costText(qint64 cents, const QLocale& locale)
{
    // Whole cents as the CSV writes them, the locale's separator.
    return QString::fromLatin1(PlanCostText(cents)).replace(u'.', locale.decimalPoint());
}

QStringList PlanScheduleModel::refusalTexts(const PlanEvaluation& plan,
                                            const PlanColumnResult& result, const QLocale& locale)
{
    // One text per refused group: the candidate's label, its pile count through the %n plural, and
    // the check text saying why it failed.
    QStringList texts;
    for (const PlanGroup& refusal : result.refusals)
        texts << tr("%1 (%n pile(s)): %2", nullptr, int(refusal.piles.size()))
                     .arg(PlanCandidateLabel(plan.candidates.at(std::size_t(refusal.candidate)),
                                             locale),
                          PlanCheckText(plan, refusal, locale));
    return texts;
}

QVariant PlanScheduleModel::display(const PlanColumnResult& result, int column) const
{
    // Callers reach this only for a row below rowCount(), which is zero without a plan, so plan()
    // is non-null here.
    const PlanEvaluation& shown = *plan();
    switch (Column(column)) {
    case NameColumn:
        return shown.columns.at(std::size_t(result.column)).name;
    case BoreholeColumn:
        return result.borehole;
    case DistanceColumn:
        return m_locale.toString(result.distance, 'f', 2);
    default:
        break;
    }
    // With no chosen group, every cell except the name, borehole, distance and pile cells is
    // blank.
    if (!result.chosen) {
        if (column != PileColumn)
            return {};
        const QStringList why = refusalTexts(shown, result, m_locale);
        return why.isEmpty()
                   ? tr("No candidate carries it.")
                   : tr("No candidate carries it: %1.").arg(why.join(QStringLiteral("; ")));
    }
    const PlanGroup& g = *result.chosen;
    switch (Column(column)) {
    case PileColumn:
        return PlanCandidateLabel(shown.candidates.at(std::size_t(g.candidate)), m_locale);
    case PilesColumn:
        return int(g.piles.size());
    case LayoutColumn:
        return QString::fromLatin1(PlanLayoutKey(g));
    case TipColumn:
        // A group without a tip depth leaves the cell empty rather than showing zero.
        return g.tipDepth ? QVariant(*g.tipDepth) : QVariant();
    case LengthColumn:
        return m_locale.toString(g.length, 'f', 2);
    case MaxColumn:
        return KiloNewtonText(g.loadMax, m_locale);
    case MinColumn:
        return KiloNewtonText(g.loadMin, m_locale);
    case AllowableColumn:
        return KiloNewtonText(g.allowable, m_locale);
    case UtilisationColumn:
        // Example: a maximum load of 450 against an allowable of 500 gives "0.90". A non-positive
        // allowable leaves the cell blank instead of dividing by it.
        return g.allowable > 0 ? m_locale.toString(g.loadMax / g.allowable, 'f', 2) : QString();
    case CostColumn:
        return shown.priced ? costText(g.costCents, m_locale) : QString();
    default:
        return {};
    }
}

QVariant PlanScheduleModel::data(const QModelIndex& index, int role) const
{
    // The row check also guards the dereference of plan() below.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PlanColumnResult& result = plan()->results[std::size_t(index.row())];
    const int column = index.column();
    // A row is flagged when it has no candidate, too many piles in one cap, or a cap overlap. The
    // flag puts a warning icon on the name cell and a tooltip that lists each reason on its own
    // line.
    const bool flagged = !result.chosen || result.tooManyPiles || !result.overlaps.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return display(result, column);
    case Qt::TextAlignmentRole:
        // Text columns are left-aligned and numeric columns right-aligned.
        return column == NameColumn || column == BoreholeColumn || column == PileColumn ||
                       column == LayoutColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DecorationRole:
        if (column == NameColumn && flagged)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::ToolTipRole:
        // The refusal text can be long, so the tooltip repeats it in full.
        if (column == PileColumn && !result.chosen)
            return display(result, column);
        if (column == NameColumn && flagged) {
            QStringList notes;
            if (!result.chosen)
                notes << tr("No candidate carries this column.");
            if (result.tooManyPiles)
                notes << tr("More piles in one cap than the %1 advised.").arg(kAdvisedMaxPiles);
            if (!result.overlaps.isEmpty())
                notes << tr("Its cap overlaps that of %1.")
                             .arg(result.overlaps.join(QStringLiteral(", ")));
            return notes.join(u'\n');
        }
        return {};
    default:
        return {};
    }
}

QVariant PlanScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal display texts are given here; other roles and the vertical header come
    // from the base class. The names are returned whether or not shows() reports the column.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (Column(section)) {
    case NameColumn:
        return tr("Column");
    case BoreholeColumn:
        return tr("Borehole");
    case DistanceColumn:
        return tr("Distance (m)");
    case PileColumn:
        return tr("Pile");
    case PilesColumn:
        return tr("n", "piles in the group");
    case LayoutColumn:
        return tr("Layout");
    case TipColumn:
        return tr("Tip (m)");
    case LengthColumn:
        return tr("Length (m)");
    case MaxColumn:
        return tr("Max (kN)", "the most loaded pile's load");
    case MinColumn:
        return tr("Min (kN)", "the least loaded pile's load");
    case AllowableColumn:
        return tr("Allowable (kN)");
    case UtilisationColumn:
        return tr("Max / allowable");
    case CostColumn:
        return tr("Cost");
    case ColumnCount:
        break;
    }
    return {};
}

void PlanScheduleModel::retranslate()
{
    // Every header and cell is signalled so that views read the tr() texts again in the installed
    // language. The cells are signalled only when there are rows.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

} // namespace tarvik::depth
