// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/plan.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <memory>

namespace tarvik::depth {

// The plan's schedule: one row per column, in the columns' order, with its
// group (pile, piles, layout, tip, length, the most and least loaded pile,
// the allowable load of one pile, utilisation = max / allowable, cost), or,
// for a column no candidate carries, why each candidate's largest layout
// cannot (PlanCheckText). The nearest borehole and its distance are shown
// for a plan by the nearest borehole. It shows the plan it was last given.
class PlanScheduleModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        NameColumn,
        BoreholeColumn,
        DistanceColumn,
        PileColumn,
        PilesColumn,
        LayoutColumn,
        TipColumn,
        LengthColumn,
        MaxColumn,
        MinColumn,
        AllowableColumn,
        UtilisationColumn,
        CostColumn,
        ColumnCount
    };

    explicit PlanScheduleModel(QObject* parent = nullptr);

    // The plan shown (null or one with an error: no rows).
    void setPlan(std::shared_ptr<const PlanOutcome> outcome, const QLocale& locale);
    const PlanEvaluation* plan() const;
    // Whether a column applies to the plan shown: the borehole and distance
    // to a plan by the nearest borehole, the cost to a priced one.
    bool shows(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void retranslate();

    // "precast, circle 0.30 m: a pile takes 12 kN in tension" for each of
    // a result's refusals.
    static QStringList refusalTexts(const PlanEvaluation& plan, const PlanColumnResult& result,
                                    const QLocale& locale);
    // An amount in cents in the locale's decimals: "1234,50".
    static QString costText(qint64 cents, const QLocale& locale);

  private:
    QVariant display(const PlanColumnResult& result, int column) const;

    std::shared_ptr<const PlanOutcome> m_outcome;
    QLocale m_locale;
};

} // namespace tarvik::depth
