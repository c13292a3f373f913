// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/retranslator.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QTableView;
class QToolButton;

namespace tarvik {
class MessageService;
} // namespace tarvik

namespace tarvik::depth {

class BoreholeListModel;
class DepthDocument;

// The boreholes of a document as a list, one row each (fast for thousands of
// them), with a button for the New Borehole action below it. Choosing a row
// makes that borehole the document's current one; the list follows the
// document.
class BoreholeNavigator : public QWidget {
    Q_OBJECT

  public:
    BoreholeNavigator(DepthDocument& document, QAction* newBorehole, QWidget* parent = nullptr);

    // The list, then the button.
    QList<QWidget*> tabChain() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showCurrent();

    DepthDocument& m_document;
    Retranslator m_texts;
    bool m_updating = false; // the list is being set from the document
    BoreholeListModel* m_list = nullptr;
    QListView* m_view = nullptr;
    QToolButton* m_newButton = nullptr;
};

// The document's current borehole: its name (a blank or taken name is
// refused with a message), its site as its file gave it, and its layers as a
// table, with buttons for the actions that add and remove layers below. It
// follows the document, and hands what is being typed to its own borehole
// before the document changes.
class BoreholePage : public QWidget {
    Q_OBJECT

  public:
    BoreholePage(DepthDocument& document, MessageService& messages,
                 const QList<QAction*>& layerActions, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    // The name, the table, then the buttons.
    QList<QWidget*> tabChain() const;

    // Hands what is being typed in a cell or the name to its borehole.
    void commitEdits();
    // Edits of the table: a layer added at the bottom and made current, the
    // bottom layer removed, the selected cells emptied.
    void appendLayer();
    void removeLastLayer();
    void clearSelection();
    // The selected cells as tab-separated text; nullopt when none are.
    std::optional<QString> selectionText() const;
    // Soil and N columns (or depth, soil and N) pasted from a spreadsheet at
    // the current cell; cells that do not read are told in a message.
    void paste(const QString& text);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QTableView* createTable();
    void showCurrent();
    void fitColumns();
    void nameEdited();

    DepthDocument& m_document;
    MessageService& m_messages;
    Retranslator m_texts;
    bool m_updating = false; // the widgets are being set from the document
    QLineEdit* m_name = nullptr;
    QLabel* m_site = nullptr;
    QCheckBox* m_descriptions = nullptr;
    QTableView* m_table = nullptr;
    QList<QToolButton*> m_buttons;
};

} // namespace tarvik::depth
