// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/retranslator.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTableView;

namespace tarvik::depth {

class CapacityChartView;
class DepthDocument;
class PilePanel;
class ResultsModel;

// The results of a document's current borehole: a message line (why there
// are none, or few), the sentence of where the target load is reached, then
// the chart above the table of loads per tip depth, with the reason of each
// method left out of it above it and a toggle of its details. It follows the document,
// and the pile panel while a target load is half typed.
class ResultsPanel : public QWidget {
    Q_OBJECT

  public:
    ResultsPanel(DepthDocument& document, const PilePanel& pilePanel, QWidget* parent = nullptr);

    QTableView* table() const { return m_view; }
    // Shows the details of each method (Rl, Rp, R and each criterion's
    // allowable load) besides its governing load and criterion.
    QCheckBox* detailsToggle() const { return m_details; }
    // The selected cells of the table, or every cell when none is, as
    // tab-separated text under their headers.
    QString selectionText() const;

  protected:
    // The installed language and the locale of the numbers.
    void changeEvent(QEvent* event) override;

  private:
    QWidget* createTableBox();
    void showResults();
    void showDetails();

    DepthDocument& m_document;
    const PilePanel& m_pilePanel;
    Retranslator m_texts;
    QLabel* m_message = nullptr;
    QLabel* m_target = nullptr;
    QLabel* m_notes = nullptr; // the methods left out and the 1.25·Rl rule
    QCheckBox* m_details = nullptr;
    CapacityChartView* m_chart = nullptr;
    ResultsModel* m_results = nullptr;
    QTableView* m_view = nullptr;
};

} // namespace tarvik::depth
