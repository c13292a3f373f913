// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/retranslator.h"
#include "engine/planinputs.h"

#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace tarvik::depth {

class DepthDocument;

// The plan's settings as a form: each control hands its value to the
// document (one undo step per field typed in), and the document's signal
// sets the controls back. The controls' ranges are those a project file
// holds (a cap height or edge distance of 0 is one not given yet); a number
// half typed shows no plan until it reads (DocumentPlan::setPendingInput).
class PlanSettingsForm : public QWidget {
    Q_OBJECT

  public:
    explicit PlanSettingsForm(DepthDocument& document, QWidget* parent = nullptr);

    QList<QWidget*> tabChain() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void edited(QObject* field);
    void showSettings();
    void updatePending();
    // A price typed: nullopt and *why empty when blank (none); *why set when
    // it does not read as 0 or more.
    std::optional<double> price(const QLineEdit* edit, QString* why) const;

    DepthDocument& m_document;
    Retranslator m_texts;
    bool m_updating = false;
    QDoubleSpinBox* m_cutOff = nullptr;
    QDoubleSpinBox* m_capHeight = nullptr;
    QDoubleSpinBox* m_edge = nullptr;
    QCheckBox* m_capWeight = nullptr;
    QLineEdit* m_capPrice = nullptr;
    QLineEdit* m_pileCost = nullptr;
    QComboBox* m_basis = nullptr;
    QSpinBox* m_hold = nullptr;
    QDoubleSpinBox* m_efficiency = nullptr;
    QList<QDoubleSpinBox*> m_spacing; // in PileCatalogue's order
};

} // namespace tarvik::depth
