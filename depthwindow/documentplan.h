// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/plan.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tarvik::depth {

class DepthDocument;

// The foundation plan of a DepthDocument: its columns, candidate piles and
// settings (what the project file holds as Project::plan), their undoable
// edits on the document's undo stack, the column selected in the Plan tab,
// and the plan the engine makes of them over the document's boreholes, pile
// settings and site. The plan is made when first asked for after a change:
// the candidates' capacities are prepared again (taking those of unchanged
// candidates over unchanged boreholes and settings) only when the candidates,
// the plan's settings or anything the site depends on changes; an edit of
// the columns solves again the columns it changed.
//
// The inputs are always ones a project file holds: every column named, each
// name once, every number finite; every candidate's size and structural load
// above 0, its price 0 or more, each pile, shape and size once. An edit that
// would break that is refused with why, and nothing changes.
class DocumentPlan : public QObject {
    Q_OBJECT

  public:
    explicit DocumentPlan(DepthDocument& document);

    const ProjectPlan& inputs() const { return m_inputs; }
    const std::vector<PlanColumn>& columns() const { return m_inputs.columns; }
    const std::vector<PlanCandidate>& candidates() const { return m_inputs.candidates; }
    const PlanSettings& settings() const { return m_inputs.settings; }

    // Undoable: the count rows from first replaced by rows (an edited cell,
    // rows added or removed, a pasted block), one undo step named undoText.
    // Returns why it is refused (nothing changes), or empty.
    QString replaceColumns(int first, int count, std::vector<PlanColumn> rows,
                           const QString& undoText);
    QString replaceCandidates(int first, int count, std::vector<PlanCandidate> rows,
                              const QString& undoText);
    // Undoable; consecutive edits of one field (the keystrokes of a number)
    // merge into one step. The settings' ranges are the controls'.
    void setSettings(const PlanSettings& settings, int field = 0);

    // Applied by the undo commands.
    void applyColumns(int first, int count, const std::vector<PlanColumn>& rows);
    void applyCandidates(int first, int count, const std::vector<PlanCandidate>& rows);
    void applySettings(const PlanSettings& settings);
    // Not undoable: the plan of a project opened or new.
    void reset(const ProjectPlan& plan);

    // A name for a new column: the columns' naming pattern carried on
    // (P4 after P3), P1 for the first.
    QString nextColumnName() const;

    // A setting of the Plan tab that is half typed (its accessible name), or
    // empty: no plan is shown while one is, with why it does not read when
    // given. Not part of the project.
    void setPendingInput(const QString& what, const QString& why = QString());

    // The plan of the inputs: its error and message when none can be made.
    // A view keeps the one it shows until it shows the next.
    std::shared_ptr<const PlanOutcome> outcome() const;

    // The column selected in the Plan tab (an index into columns(), -1:
    // none); every view of the plan shows it. Not part of the project.
    int selectedColumn() const { return m_selected; }
    void setSelectedColumn(int column);

  signals:
    // count rows from first were replaced by inserted rows.
    void columnsAboutToBeReplaced(int first, int count, int inserted);
    void columnsReplaced(int first, int count, int inserted);
    void candidatesAboutToBeReplaced(int first, int count, int inserted);
    void candidatesReplaced(int first, int count, int inserted);
    void settingsChanged();
    void aboutToBeReset();
    void wasReset();
    // The plan may differ now: its views ask for outcome() again.
    void changed();
    void selectedColumnChanged(int column);

  private:
    QString columnsProblem(int first, int count, const std::vector<PlanColumn>& rows) const;
    QString candidatesProblem(int first, int count, const std::vector<PlanCandidate>& rows) const;
    void invalidatePreparation();
    void invalidateOutcome();
    PlanOutcome makeOutcome() const;

    DepthDocument& m_document;
    ProjectPlan m_inputs;
    int m_selected = -1;
    bool m_replacing = false; // the columns are being replaced
    QString m_pendingInput;
    QString m_pendingWhy;

    // The preparation of the candidates and settings (stale: made again when
    // next asked for, from the last one made).
    mutable PlanPreparation m_preparation;
    mutable bool m_preparationStale = true;
    mutable std::shared_ptr<const PreparedPlan> m_previous;
    mutable std::shared_ptr<const PlanOutcome> m_outcome; // null: stale
    // The last plan solved, and the preparation it was solved on (null:
    // none to take results from).
    mutable std::shared_ptr<const PlanOutcome> m_solved;
    mutable std::shared_ptr<const PreparedPlan> m_solvedOn;
};

} // namespace tarvik::depth
