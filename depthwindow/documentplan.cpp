// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/documentplan.h"

#include "depthwindow/depthcommands.h"
#include "depthwindow/depthdocument.h"
#include "engine/boreholenames.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tarvik::depth {
namespace {

// rows in place of the count rows from first.
template <typename Row>
void Replace(std::vector<Row>& all, int first, int count, const std::vector<Row>& rows)
{
    // Erasing and then inserting at the same position handles rows that are shorter, longer or
    // equal in length. For example, 5 rows with first 1, count 2 and 3 new rows give 6 rows. first
    // and first + count must lie within all: replaceColumns and replaceCandidates clamp them
    // before any command is made.
    const auto at = all.begin() + first;
    all.erase(at, at + count);
    all.insert(all.begin() + first, rows.begin(), rows.end());
}

// A copy of the count rows from first, under the same range precondition as Replace.
template <typename Row> std::vector<Row> Slice(const std::vector<Row>& all, int first, int count)
{
    return std::vector<Row>(all.begin() + first, all.begin() + first + count);
}

// Each of the seven numbers is checked, so a NaN or infinity in any one of them refuses the
// column.
bool Finite(const PlanColumn& c)
{
    return std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.N) && std::isfinite(c.Mx) &&
           std::isfinite(c.My) && std::isfinite(c.Hx) && std::isfinite(c.Hy);
}

} // namespace

DocumentPlan::DocumentPlan(DepthDocument& document) : QObject(&document), m_document(document)
{
    // The capacities follow the boreholes, the methods and their settings,
    // the soil mapping and the site's boreholes, and the language the
    // messages are in: whatever the site follows.
    connect(&document, &DepthDocument::siteChanged, this, &DocumentPlan::invalidatePreparation);
}

// Names are gathered only from the columns outside the replaced range. A row may therefore keep
// the name of the row it replaces: with P1, P2, P3 and first 1, count 1, a new row named P2 meets
// only {P1, P3}. Each new row's name is added as it passes, so two new rows with one name are
// refused too. The first problem found is returned.
QString DocumentPlan::columnsProblem(int first, int count,
                                     const std::vector<PlanColumn>& rows) const
{
    QSet<QString> names;
    names.reserve(qsizetype(columns().size()));
    for (int i = 0; i < int(columns().size()); ++i)
        if (i < first || i >= first + count)
            names.insert(columns()[std::size_t(i)].name);
    for (const PlanColumn& column : rows) {
        // Emptiness is tested on the trimmed name, but the duplicate test below compares names
        // exactly as typed.
        if (column.name.trimmed().isEmpty())
            return tr("Every column needs a name.");
        if (names.contains(column.name))
            return tr("There is a column %1 already: give each column a name of its own.")
                .arg(column.name);
        names.insert(column.name);
        if (!Finite(column))
            return tr("Column %1: every number must be finite.").arg(column.name);
    }
    return QString();
}

// Same scheme as columnsProblem, with pointers instead of names. They point into candidates() and
// rows, neither of which changes during the call. The size is compared with ==, so only exactly
// equal sizes count as duplicates.
QString DocumentPlan::candidatesProblem(int first, int count,
                                        const std::vector<PlanCandidate>& rows) const
{
    const QLocale locale = m_document.locale();
    std::vector<const PlanCandidate*> others;
    for (int i = 0; i < int(candidates().size()); ++i)
        if (i < first || i >= first + count)
            others.push_back(&candidates()[std::size_t(i)]);
    for (const PlanCandidate& candidate : rows) {
        // The label is made with the document's locale, so the message shows numbers as the user
        // types them.
        const QString label = PlanCandidateLabel(candidate, locale);
        if (candidate.shape != SectionShape::Circle && candidate.shape != SectionShape::Square)
            return tr("A candidate pile is a circle or a square.");
        if (!(candidate.size > 0 && std::isfinite(candidate.size)))
            return tr("The size of a candidate pile must be above 0 m.");
        if (!(candidate.structuralLoad > 0 && std::isfinite(candidate.structuralLoad)))
            return tr("%1: the structural working load must be above 0 kN (from the producer's "
                      "catalogue or the structural design); none is assumed.")
                .arg(label);
        if (candidate.pricePerMetre &&
            !(*candidate.pricePerMetre >= 0 && std::isfinite(*candidate.pricePerMetre)))
            return tr("%1: the price per metre must be 0 or more, or empty for none.").arg(label);
        for (const PlanCandidate* other : others)
            if (other->type == candidate.type && other->shape == candidate.shape &&
                other->size == candidate.size)
                return tr("%1 is a candidate already: give each pile, shape and size once.")
                    .arg(label);
        others.push_back(&candidate);
    }
    return QString();
}

QString DocumentPlan::replaceColumns(int first, int count, std::vector<PlanColumn> rows,
                                     const QString& undoText)
{
    // first is kept within [0, size] and count within what remains after it. With 3 columns, first
    // 5 and count 2 become first 3 and count 0, which is an append at the end; a negative count
    // becomes 0.
    first = std::clamp(first, 0, int(columns().size()));
    count = std::clamp(count, 0, int(columns().size()) - first);
    std::vector<PlanColumn> before = Slice(columns(), first, count);
    // An edit that changes nothing pushes no command, so it leaves no empty undo step. This
    // comparison comes before validation.
    if (before == rows)
        return QString();
    if (const QString problem = columnsProblem(first, count, rows); !problem.isEmpty())
        return problem;
    // The command gets both the replaced rows and the new ones, at the clamped first, so it can
    // put either back.
    m_document.undoStack().push(
        new PlanColumnsCommand(*this, first, std::move(before), std::move(rows), undoText));
    return QString();
}

QString DocumentPlan::replaceCandidates(int first, int count, std::vector<PlanCandidate> rows,
                                        const QString& undoText)
{
    first = std::clamp(first, 0, int(candidates().size()));
    count = std::clamp(count, 0, int(candidates().size()) - first);
    std::vector<PlanCandidate> before = Slice(candidates(), first, count);
    if (before == rows)
        return QString();
    if (const QString problem = candidatesProblem(first, count, rows); !problem.isEmpty())
        return problem;
    m_document.undoStack().push(
        new PlanCandidatesCommand(*this, first, std::move(before), std::move(rows), undoText));
    return QString();
}

void DocumentPlan::setSettings(const PlanSettings& settings, int field)
{
    if (settings == m_inputs.settings)
        return;
    // The current settings go in as the old value. field is passed through to the command, which
    // uses it for merging.
    m_document.undoStack().push(new PlanSettingsCommand(*this, m_inputs.settings, settings, field,
                                                        tr("Change the plan's settings")));
}

// Called by the commands, with ranges already clamped.
void DocumentPlan::applyColumns(int first, int count, const std::vector<PlanColumn>& rows)
{
    const int inserted = int(rows.size());
    // The views' current rows move as rows go: the selection is the
    // document's to move.
    m_replacing = true;
    emit columnsAboutToBeReplaced(first, count, inserted);
    Replace(m_inputs.columns, first, count, rows);
    emit columnsReplaced(first, count, inserted);
    m_replacing = false;
    // The selection follows its column; a column removed takes it along.
    int selected = m_selected;
    // Example: with first 1, count 2 and 1 row inserted, a selection at 4 moves to 3. A selection
    // at 2 lies past the one inserted row and becomes -1. A selection at 1 stays, on the row that
    // replaced it.
    if (selected >= first + count)
        selected += inserted - count;
    else if (selected >= first && selected - first >= inserted)
        selected = -1;
    setSelectedColumn(selected);
    // Columns do not feed the preparation, so only the outcome is made again.
    invalidateOutcome();
}

void DocumentPlan::applyCandidates(int first, int count, const std::vector<PlanCandidate>& rows)
{
    const int inserted = int(rows.size());
    emit candidatesAboutToBeReplaced(first, count, inserted);
    Replace(m_inputs.candidates, first, count, rows);
    emit candidatesReplaced(first, count, inserted);
    // Candidates are part of what is prepared, so the preparation is made again, not just the
    // outcome.
    invalidatePreparation();
}

void DocumentPlan::applySettings(const PlanSettings& settings)
{
    m_inputs.settings = settings;
    emit settingsChanged();
    invalidatePreparation();
}

// Not undoable and pushes nothing.
void DocumentPlan::reset(const ProjectPlan& plan)
{
    emit aboutToBeReset();
    m_inputs = plan;
    m_selected = -1;
    m_pendingInput.clear();
    m_pendingWhy.clear();
    // Dropping m_previous keeps the next preparation from taking capacities from the previous
    // project's.
    m_previous.reset();
    emit wasReset();
    // Emitted even when the selection was already -1, so views reset to the new plan start from no
    // selection.
    emit selectedColumnChanged(m_selected);
    invalidatePreparation();
}

QString DocumentPlan::nextColumnName() const
{
    // NextBoreholeName gets the column names only when there is at least one column.
    if (columns().empty())
        return QStringLiteral("P1");
    QStringList names;
    names.reserve(qsizetype(columns().size()));
    for (const PlanColumn& column : columns())
        names << column.name;
    return NextBoreholeName(names);
}

void DocumentPlan::setPendingInput(const QString& what, const QString& why)
{
    if (what == m_pendingInput && why == m_pendingWhy)
        return;
    m_pendingInput = what;
    // why is kept only alongside a non-empty what, so clearing the input clears both.
    m_pendingWhy = what.isEmpty() ? QString() : why;
    invalidateOutcome();
}

void DocumentPlan::setSelectedColumn(int column)
{
    if (m_replacing)
        return;
    // Any index outside columns() is taken as no selection.
    if (column < -1 || column >= int(columns().size()))
        column = -1;
    if (column == m_selected)
        return;
    m_selected = column;
    emit selectedColumnChanged(column);
}

void DocumentPlan::invalidatePreparation()
{
    m_preparationStale = true;
    invalidateOutcome();
}

void DocumentPlan::invalidateOutcome()
{
    // The plan made last is kept for its columns' results (m_solvedOn).
    if (m_outcome && m_outcome->ok())
        m_solved = m_outcome;
    m_outcome.reset();
    // Emitted on every invalidation, even when no outcome had been made since the last one.
    emit changed();
}

std::shared_ptr<const PlanOutcome> DocumentPlan::outcome() const
{
    // The outcome is made lazily in a const method through the mutable cache. Views hold the
    // shared pointer, so an older outcome stays valid while a new one is made.
    if (!m_outcome)
        m_outcome = std::make_shared<const PlanOutcome>(makeOutcome());
    return m_outcome;
}

PlanOutcome DocumentPlan::makeOutcome() const
{
    PlanOutcome outcome;
    const QString panel = m_document.pendingInput();
    // The order is: a half-typed number in the document's panel or in the Plan tab, then the
    // preparation, then the solve. Each can stop with its own error.
    if (!panel.isEmpty() || !m_pendingInput.isEmpty()) {
        // No plan of a number the user does not see.
        outcome.error = PlanError::BadSettings;
        // The Plan tab's input is named in preference to the panel's. The two-part message with
        // why is used only when the Plan tab gave both what and why.
        outcome.message = m_pendingWhy.isEmpty() || m_pendingInput.isEmpty()
                              ? tr("No plan: %1 does not read as a number yet.")
                                    .arg(m_pendingInput.isEmpty() ? panel : m_pendingInput)
                              : tr("No plan: %1: %2.").arg(m_pendingInput, m_pendingWhy);
        // With m_solvedOn null, the next solve takes no results from m_solved.
        m_solvedOn.reset();
        return outcome;
    }
    if (m_preparationStale) {
        m_preparation =
            PreparePlan(m_document.project(), candidates(), settings(), {}, m_previous.get());
        m_preparationStale = false;
        if (m_preparation.ok())
            m_previous = m_preparation.prepared;
    }
    if (!m_preparation.ok()) {
        outcome.error = m_preparation.error;
        outcome.message = m_preparation.message;
        m_solvedOn.reset();
        return outcome;
    }
    // The columns this plan holds unchanged keep their results when it was
    // solved on the same preparation.
    const std::shared_ptr<const PreparedPlan>& prepared = m_preparation.prepared;
    // Earlier results are reused only when the last good plan was solved on this very preparation
    // object, compared by pointer.
    outcome = m_solved && m_solvedOn == prepared ? SolvePlan(*prepared, columns(), m_solved->plan)
                                                 : SolvePlan(*prepared, columns());
    // A failed solve records no preparation, so the solve after it starts afresh.
    m_solvedOn = outcome.ok() ? prepared : nullptr;
    return outcome;
}

} // namespace tarvik::depth
