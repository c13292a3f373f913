// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/retranslator.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tarvik {
class MessageService;
} // namespace tarvik

namespace tarvik::depth {

class DepthDocument;
class PlanCandidatesModel;
class PlanColumnsModel;
class PlanDrawing;
class PlanScheduleModel;
class PlanSettingsForm;

// The Plan tab: the building's columns, the candidate piles and the plan's
// settings (the inputs, edited in the document); the plan made of them (a
// summary, the drawing to scale, the schedule with its totals, and the
// selected column's details: its piles, cap, horizontal loads and runner-up).
// A plan that cannot be made shows why, and no schedule. The plan is made
// again after a change while the tab is shown (once for a burst of
// changes), and when it is shown again. Choosing a column in a table or in
// the drawing chooses it in all of them.
class PlanView : public QWidget {
    Q_OBJECT

  public:
    PlanView(DepthDocument& document, MessageService& messages, QWidget* parent = nullptr);

    // What is shown, brought up to date first when the document changed.
    QString summary();
    QString totals();
    QString details();
    PlanScheduleModel* schedule();
    PlanDrawing* drawing();

    QTableView* columnsTable() const { return m_columnsView; }
    QTableView* candidatesTable() const { return m_candidatesView; }
    QTableView* scheduleTable() const { return m_scheduleView; }
    QTabWidget* inputs() const { return m_inputs; }
    QList<QWidget*> tabChain() const;

    // A block pasted into the columns or candidates table, whichever has the
    // focus (or was last shown), at its current cell: a message says why
    // nothing was pasted, or what was left out.
    void paste(const QString& text);
    // The selected cells of the table with the focus as tab-separated text;
    // nullopt when none are.
    std::optional<QString> selectionText() const;
    // Whether a table of the tab has the focus.
    bool hasTableFocus() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QWidget* createInputs();
    QWidget* createDrawing();
    QWidget* createSchedule();
    QWidget* tableTab(QTableView* table, QPushButton* add, QPushButton* remove);
    void documentChanged();
    void refreshIfStale();
    void refresh();
    void showSelection();
    void select(int column);
    void fitColumns();
    QString summaryText() const;
    QString totalsText() const;
    QString detailsText() const;

    DepthDocument& m_document;
    MessageService& m_messages;
    Retranslator m_texts;
    bool m_stale = true;
    bool m_scheduled = false;
    bool m_selecting = false; // the tables are being set from the document
    QLabel* m_summary = nullptr;
    QTabWidget* m_inputs = nullptr;
    PlanColumnsModel* m_columns = nullptr;
    PlanCandidatesModel* m_candidates = nullptr;
    QTableView* m_columnsView = nullptr;
    QTableView* m_candidatesView = nullptr;
    QPushButton* m_addColumn = nullptr;
    QPushButton* m_removeColumns = nullptr;
    QPushButton* m_addCandidate = nullptr;
    QPushButton* m_removeCandidates = nullptr;
    PlanSettingsForm* m_settings = nullptr;
    PlanDrawing* m_drawing = nullptr;
    QPushButton* m_fit = nullptr;
    PlanScheduleModel* m_schedule = nullptr;
    QTableView* m_scheduleView = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_details = nullptr;
};

} // namespace tarvik::depth
