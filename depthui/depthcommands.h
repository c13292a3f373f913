// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthui/depthdocument.h"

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
class PanelCommand : public QUndoCommand {
  public:
    PanelCommand(DepthDocument& document, PanelState before, PanelState after, int field,
                 const QString& text);
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override { m_document.applyPanel(m_after); }
    void undo() override { m_document.applyPanel(m_before); }

  private:
    DepthDocument& m_document;
    PanelState m_before;
    PanelState m_after;
    int m_field;
};

// A change of the project's soil mapping.
class SoilMapCommand : public QUndoCommand {
  public:
    SoilMapCommand(DepthDocument& document, SoilMap before, SoilMap after, const QString& text,
                   QUndoCommand* parent = nullptr)
        : QUndoCommand(text, parent), m_document(document), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }
    void redo() override { m_document.applySoilMap(m_after); }
    void undo() override { m_document.applySoilMap(m_before); }

  private:
    DepthDocument& m_document;
    SoilMap m_before;
    SoilMap m_after;
};

} // namespace tarvik::depth
