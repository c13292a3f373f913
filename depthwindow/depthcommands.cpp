// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/depthcommands.h"

#include "depthwindow/boreholemodel.h"

namespace tarvik::depth {

// m_owned starts as adding: the models of an add are not in the document until redo, while those
// of a removal still belong to it.
BoreholeListCommand::BoreholeListCommand(DepthDocument& document, int index,
                                         QList<BoreholeModel*> models, bool adding,
                                         const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), m_document(document), m_index(index), m_models(std::move(models)),
      m_adding(adding), m_owned(adding)
{
}

// Deletes the models only while they are out of the document, that is, after an undone add or a
// removal that was not undone.
BoreholeListCommand::~BoreholeListCommand()
{
    if (m_owned)
        qDeleteAll(m_models);
}

void BoreholeListCommand::redo()
{
    m_adding ? add() : take();
}

void BoreholeListCommand::undo()
{
    m_adding ? take() : add();
}

void BoreholeListCommand::add()
{
    m_document.insertBoreholes(m_index, m_models);
    m_owned = false;
}

void BoreholeListCommand::take()
{
    m_document.takeBoreholes(m_index, int(m_models.size()));
    m_owned = true;
}

PanelCommand::PanelCommand(DepthDocument& document, PanelState before, PanelState after, int field,
                           const QString& text)
    : ApplyCommand(document, std::move(before), std::move(after), text), m_field(field)
{
}

// QUndoStack offers only commands of the same id(), which makes the cast hold. Field 0 never
// merges; otherwise the command keeps its own before and takes the newer after, so typing 1, 12,
// 125 into one field undoes in one step to the value before the 1.
bool PanelCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const PanelCommand*>(other);
    if (m_field == 0 || next->m_field != m_field)
        return false;
    m_after = next->m_after;
    return true;
}

PlanSettingsCommand::PlanSettingsCommand(DocumentPlan& plan, PlanSettings before,
                                         PlanSettings after, int field, const QString& text)
    : ApplyCommand(plan, std::move(before), std::move(after), text), m_field(field)
{
}

bool PlanSettingsCommand::mergeWith(const QUndoCommand* other)
{
    // Same rule as PanelCommand::mergeWith, under id 2.
    const auto* next = static_cast<const PlanSettingsCommand*>(other);
    if (m_field == 0 || next->m_field != m_field)
        return false;
    m_after = next->m_after;
    return true;
}

} // namespace tarvik::depth
