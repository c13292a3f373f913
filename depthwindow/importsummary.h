// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/soilmapping.h"
#include "depthwindow/depthprompts.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;

namespace tarvik::depth {

// The choices a soil text can be mapped to: the soils, no resistance and the
// end of the log, in that order.
QList<SoilChoice> SoilChoices();

// The import summary as one dialog built in code: what was read, the
// errors and warnings, a chooser for each text that needs a mapping (first
// item: leave it unmapped), and, when the user chooses among several, the
// boreholes to import as a list of checks (all checked at first). Import
// (enabled while a borehole is checked) imports, Cancel imports nothing.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT

  public:
    ImportSummaryDialog(const ImportSummary& summary, QWidget* parent = nullptr);

    // The chooser of the index-th unmapped text.
    QComboBox* chooser(int index) const { return m_choosers.value(index); }
    // The boreholes offered, each with its check; nullptr when there is no
    // choice.
    QListWidget* boreholeList() const { return m_boreholes; }
    // The mapping of every text given a choice, and the boreholes checked.
    ImportChoice chosen() const;

  private:
    QWidget* createBoreholeList(const ImportSummary& summary);
    QWidget* createSoilChoosers();
    QWidget* createSheetChooser(const ImportSummary& summary);

    QStringList m_texts;
    QStringList m_offered;
    QList<QComboBox*> m_choosers;
    QComboBox* m_sheet = nullptr; // a spreadsheet's sheets, when it has several
    QListWidget* m_boreholes = nullptr;
    QPushButton* m_import = nullptr;
};

} // namespace tarvik::depth
