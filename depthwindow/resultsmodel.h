// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/capacity.h"
#include "engine/governing.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

namespace tarvik::depth {

// The results per tip depth: the tip's soil and N, then a group of columns
// for each method that computes (a method the engine gives no row for the
// pile, IsPileGap, has none): its governing allowable load and the criterion
// that governs, then its details: Rl, Rp, R and the allowable load by each
// criterion that applies (R/FS, the method's partial factors, 1.25·Rl for a
// bored pile, the structural working load: engine/governing.h), the
// governing one in bold; in kN. The header gives each column's group, the
// method's name, under GroupedHeader::kGroupRole. With a target load, the row
// of the recommended length (the shallowest tip at which every method's
// governing allowable load reaches it and keeps it down to the hold depth
// below) is highlighted, and the first row that reaches it, when shallower,
// more faintly.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum class Quantity {
        Tip,
        Soil,
        N,
        Governing, // the governing allowable load
        Governs,   // its criterion
        Rl,
        Rp,
        R,
        Pa,
        PaPartial,
        PaBoredLimit,
        PaStructural,
    };
    struct Column {
        Quantity quantity;
        Method method = Method::AokiVelloso; // for the resistances
    };

    explicit ResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setLocale(const QLocale& locale);
    // The headers and cells in the installed language.
    void retranslate();
    // New results for a borehole's readable layers (empty rows: nothing to
    // show), with the result's gaps: a method with a pile gap has no columns.
    void setResults(const Borehole& borehole, const Settings& settings,
                    const std::vector<ResultRow>& rows, const std::vector<MethodGap>& gaps = {});
    // The pile type the 1.25·Rl column's tooltip names.
    void setPileType(PileType type) { m_pileType = type; }
    // Whether a column is one of the details (Rl, Rp, R and each criterion's
    // allowable load) rather than the governing view.
    bool isDetail(int column) const;
    // The methods that have columns, in MethodTable order.
    const std::vector<Method>& methods() const { return m_methods; }
    // The target load (nullopt: none) with the hold depth of the recommended
    // length.
    void setTarget(std::optional<double> target, int hold = kDefaultHoldDepth);
    // The highlighted row of the recommended length and the first row that
    // reaches the target (-1: none).
    int targetRow() const { return m_targetRow; }
    int firstTargetRow() const { return m_firstTargetRow; }

    const std::vector<Column>& columns() const { return m_columns; }
    // The value of a resistance cell, if the row has one.
    std::optional<double> value(int row, int column) const;

    // Tab-separated text of the rows and columns given, with a header line
    // (a method's columns named with the method).
    QString copy(const QList<int>& rows, const QList<int>& columns) const;

    // The rule of the 1.25·Rl criterion in one sentence, for a legend or a
    // tooltip: NBR 6122's limit of bored piles, and that it applies to type.
    static QString boredLimitRule(PileType type);

  private:
    const ResultRow* find(int row, Method method) const;
    void updateTargetRow();

    QLocale m_locale;
    std::vector<Column> m_columns;
    std::vector<Layer> m_layers;
    std::optional<double> m_nCap; // the cap a method shown applies to every N it reads
    int m_rowCount = 0;
    std::vector<ResultRow> m_rows;
    // Each method's row index by depth, by MethodIndex: m_index[method][depth - 1]
    std::vector<std::vector<int>> m_index = std::vector<std::vector<int>>(MethodTable.size());
    std::vector<Method> m_methods; // shown
    std::optional<double> m_target;
    int m_hold = kDefaultHoldDepth;
    int m_targetRow = -1;
    int m_firstTargetRow = -1;
    PileType m_pileType = PileType::Cfa;
};

} // namespace tarvik::depth
