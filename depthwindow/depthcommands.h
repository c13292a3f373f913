// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/applycommand.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/documentplan.h"

#include <QUndoCommand>

namespace tarvik::depth {

// Adds or removes consecutive boreholes of the document. While they are out
// of the document, the command owns them.
class BoreholeListCommand : public QUndoCommand {
  public:
    BoreholeListCommand(DepthDocument& document, int index, QList<BoreholeModel*> models,
                        bool adding, const QString& text, QUndoCommand* parent = nullptr);
    ~BoreholeListCommand() override;
    void redo() override;
    void undo() override;

  private:
    void add();
    void take();

    DepthDocument& m_document;
    int m_index;
    QList<BoreholeModel*> m_models;
    bool m_adding;
    bool m_owned;
};

// A change of the pile, the method settings or the target load. Consecutive
// changes of one field (the keystrokes of a number) merge into one.
class PanelCommand : public ApplyCommand<DepthDocument, PanelState, &DepthDocument::applyPanel> {
  public:
    PanelCommand(DepthDocument& document, PanelState before, PanelState after, int field,
                 const QString& text);
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    int m_field;
};

// A change of the project's soil mapping.
using SoilMapCommand = ApplyCommand<DepthDocument, SoilMap, &DepthDocument::applySoilMap>;

// A change of the project's properties (its name, client and title block).
using InfoCommand = ApplyCommand<DepthDocument, ProjectInfo, &DepthDocument::applyInfo>;

// Rows of the plan's columns or candidates replaced: an edited cell, rows
// added or removed, a pasted block. It keeps the rows it changes only.
template <typename Row, void (DocumentPlan::*Apply)(int, int, const std::vector<Row>&)>
class PlanRowsCommand : public QUndoCommand {
  public:
    PlanRowsCommand(DocumentPlan& plan, int first, std::vector<Row> before, std::vector<Row> after,
                    const QString& text)
        : QUndoCommand(text), m_plan(plan), m_first(first), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }
    void redo() override { (m_plan.*Apply)(m_first, int(m_before.size()), m_after); }
    void undo() override { (m_plan.*Apply)(m_first, int(m_after.size()), m_before); }

  private:
    DocumentPlan& m_plan;
    int m_first;
    std::vector<Row> m_before;
    std::vector<Row> m_after;
};
using PlanColumnsCommand = PlanRowsCommand<PlanColumn, &DocumentPlan::applyColumns>;
using PlanCandidatesCommand = PlanRowsCommand<PlanCandidate, &DocumentPlan::applyCandidates>;

// A change of the plan's settings; consecutive changes of one field merge.
class PlanSettingsCommand
    : public ApplyCommand<DocumentPlan, PlanSettings, &DocumentPlan::applySettings> {
  public:
    PlanSettingsCommand(DocumentPlan& plan, PlanSettings before, PlanSettings after, int field,
                        const QString& text);
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    int m_field;
};

} // namespace tarvik::depth
